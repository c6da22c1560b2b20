# Shared by scripts/test and scripts/run: packages, build and a private Wine prefix.
# Everything here is idempotent and stays inside the checkout's build folder.

ROOT=$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)
BUILD="$ROOT/build"

PACKAGES=(cmake make g++-mingw-w64-x86-64 googletest wine wine64 fonts-wine xvfb xauth
          fonts-nanum locales imagemagick xdotool
          # The field reader's native check and fuzzer (llvm: names functions in their reports).
          g++ clang libclang-rt-14-dev llvm)

log() { printf '== %s\n' "$*" >&2; }

install_packages() {
  local missing=()
  for p in "${PACKAGES[@]}"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
  done
  if ((${#missing[@]})); then
    log "installing ${missing[*]}"
    export DEBIAN_FRONTEND=noninteractive
    apt-get update -qq
    apt-get install -y -qq --no-install-recommends "${missing[@]}" >/dev/null
  fi
  # Tests and the program run with the Korean ANSI code page (949), as on Korean Windows.
  if ! locale -a 2>/dev/null | grep -qix 'ko_KR.utf8'; then
    log "generating the ko_KR.UTF-8 locale"
    sed -i 's/^# *\(ko_KR.UTF-8 UTF-8\)/\1/' /etc/locale.gen
    grep -q '^ko_KR.UTF-8 UTF-8' /etc/locale.gen || echo 'ko_KR.UTF-8 UTF-8' >>/etc/locale.gen
    locale-gen >/dev/null
  fi
}

build_all() {
  log "building in $BUILD"
  cmake -S "$ROOT" -B "$BUILD" -DCMAKE_TOOLCHAIN_FILE="$ROOT/cmake/mingw-w64-x86_64.cmake" \
        -DCMAKE_BUILD_TYPE=Release >/dev/null
  cmake --build "$BUILD" -j "$(nproc)" -- --no-print-directory
}

wine_env() {  # wine_env PREFIX
  export WINEPREFIX="$1" WINEARCH=win64 WINEDEBUG=-all
  export WINEDLLOVERRIDES="mscoree,mshtml=;winemenubuilder.exe=d"
  export LC_ALL=ko_KR.UTF-8
}

# make_prefix PREFIX DRIVES_DIR: a prefix with only C: and these drives, each a folder of
# DRIVES_DIR: D: fixed, E: and G: removable, F: removable without a medium (its folder is
# missing), H: CD-ROM, N: network; and the network share \\corvane\share (folder share/).
make_prefix() {
  local prefix=$1 drives=$2
  wine_env "$prefix"
  if [ ! -f "$prefix/.corvane-ready" ] || [ ! -f "$prefix/system.reg" ]; then
    log "creating the Wine prefix $prefix"
    rm -rf "$prefix"
    wineboot -i >/dev/null 2>&1
    wineserver -w
    # wineboot links these to $HOME; nothing of the prefix may reach outside it.
    local user_dir
    for user_dir in "$prefix"/drive_c/users/*/; do
      for d in Desktop Documents Downloads Music Pictures Videos Templates; do
        if [ -L "$user_dir$d" ]; then rm -f "$user_dir$d"; mkdir -p "$user_dir$d"; fi
      done
    done
    # Wine's own faces, without Tahoma Bold (with it, bold captions lose the Korean link).
    mkdir -p "$prefix/drive_c/windows/Fonts"
    find /usr/share/wine/fonts -name '*.ttf' ! -name 'tahomabd.ttf' -exec cp -f {} "$prefix/drive_c/windows/Fonts/" \;
    import_registry "$prefix"
    touch "$prefix/.corvane-ready"
  fi
  map_drives "$prefix" "$drives"
  wineserver -k 2>/dev/null || true  # drive types are read when the server starts
}

import_registry() {
  local reg="$1/corvane-settings.reg"
  cat <<'REG' | iconv -f UTF-8 -t UTF-16 >"$reg"
Windows Registry Editor Version 5.00

[HKEY_LOCAL_MACHINE\Software\Wine\Drives]
"c:"="hd"
"d:"="hd"
"e:"="floppy"
"f:"="floppy"
"g:"="floppy"
"h:"="cdrom"
"n:"="network"

[HKEY_LOCAL_MACHINE\Software\Microsoft\Windows NT\CurrentVersion\FontSubstitutes]
"Gulim"="NanumGothic"
"굴림"="NanumGothic"
"GulimChe"="NanumGothicCoding"
"Malgun Gothic"="NanumGothic"
"맑은 고딕"="NanumGothic"

[HKEY_CURRENT_USER\Software\Wine]
"ShowDotFiles"="Y"

[HKEY_CURRENT_USER\Software\Wine\X11 Driver]
"Managed"="N"

[HKEY_CURRENT_USER\Software\Wine\WineDbg]
"ShowCrashDialog"=dword:00000000
REG
  wine regedit /S "$(winepath_of "$reg")" >/dev/null 2>&1
  wineserver -w
}

winepath_of() { printf 'C:\\%s' "$(basename "$1")"; cp -f "$1" "$WINEPREFIX/drive_c/"; }

map_drives() {
  local prefix=$1 drives=$2 dev="$1/dosdevices"
  rm -f "$dev/z:"  # maps / (the whole machine)
  mkdir -p "$drives"/{d,e,g,h,n,share}
  rm -rf "$drives/f-no-medium"
  mkdir -p "$dev/unc/corvane"  # Wine's unc folder: \\server\share
  ln -sfn "$drives/share" "$dev/unc/corvane/share"
  local pair letter folder
  for pair in d:d e:e g:g h:h n:n f:f-no-medium; do
    letter=${pair%%:*} folder=${pair#*:}
    ln -sfn "$drives/$folder" "$dev/$letter:"
  done
}

#!/usr/bin/env bash
# The real program on the virtual display, started with English stored in Option.ini: the
# main window in English from the start, a button's hover picture coming and going with the
# pointer, the About window over the main window with both pages, and the language window.
# Leaves main-english.png, about-window.png, licence-page.png and language-window.png in
# $CORVANE_ARTIFACTS.
# Usage: ui_screenshot.sh Corvane.exe resources/pictures
set -euo pipefail
exe=$(realpath "$1") pictures=$(realpath "$2")
: "${WINEPREFIX:?run through scripts/test}" "${DISPLAY:?needs a display}"
artifacts=${CORVANE_ARTIFACTS:-$(mktemp -d)}
work=$(mktemp -d)
program=
cleanup() {
  [ -n "$program" ] && kill "$program" 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT

source "$(dirname "$0")/../support/screenshot.sh"

folder="$WINEPREFIX/drive_c/CorvaneUiShot"
rm -rf "$folder" && mkdir -p "$folder" && cp "$exe" "$folder/Corvane.exe"
printf '[Language]\r\nType=English\r\n' >"$folder/Option.ini"
cd "$folder"
wine 'C:\CorvaneUiShot\Corvane.exe' >/dev/null 2>&1 &
program=$!

gone() {
  for _ in $(seq 50); do
    xdotool search --onlyvisible --name "^$1\$" >/dev/null 2>&1 || return 0
    sleep 0.1
  done
  return 1
}
# shoot FILE WxH+X+Y: the screen region, as it is now.
shoot() {
  import -window root "$work/root.png"
  convert "$work/root.png" -crop "$2" +repage "$1"
}

main=$(find_window 'Corvane™ 2\.0') || fail "no main window"
xdotool mousemove 0 0
sleep 1
eval "$(xdotool getwindowgeometry --shell "$main")"
MX=$X MY=$Y
shot="$artifacts/main-english.png"
shoot "$shot" "587x403+$MX+$MY"
# English from the start: tabs, the scan page's title and start button.
same "$shot" 142x77+126+39 "$pictures/scan_en_normal.bmp"
same "$shot" 142x77+279+39 "$pictures/protect_en_normal.bmp"
same "$shot" 142x77+432+39 "$pictures/hidden_en_normal.bmp"
same "$shot" 63x12+36+141 "$pictures/title_scan_en.bmp"
same "$shot" 116x51+240+303 "$pictures/scanstart_en_normal.bmp"

# The pointer over a tab shows its hover picture; off it, the normal one comes back.
xdotool mousemove $((MX + 200)) $((MY + 80))
sleep 0.5
shoot "$work/hover.png" "587x403+$MX+$MY"
same "$work/hover.png" 142x77+126+39 "$pictures/scan_en_hover.bmp"
xdotool mousemove $((MX + 200)) $((MY + 25))
sleep 1
shoot "$work/left.png" "587x403+$MX+$MY"
same "$work/left.png" 142x77+126+39 "$pictures/scan_en_normal.bmp"

# The About window, centred on the main window, on the English about page.
xdotool mousemove $((MX + 416)) $((MY + 17)) click 1
about=$(find_window 'About Corvane™') || fail "no About window"
xdotool mousemove $((MX + 5)) $((MY + 395))
sleep 1
eval "$(xdotool getwindowgeometry --shell "$about")"
[ "$WIDTH" = 448 ] && [ "$HEIGHT" = 271 ] || fail "About window is ${WIDTH}x${HEIGHT}"
[ "$X" = $((MX + 69)) ] && [ "$Y" = $((MY + 66)) ] || fail "About window at $X,$Y"
AX=$X AY=$Y
shoot "$artifacts/about-window.png" "587x403+$MX+$MY"
shot="$work/about.png"
shoot "$shot" "448x271+$AX+$AY"
same "$shot" 265x209+15+15 "$pictures/page_about_en.bmp"  # the link area lets the address show
same "$shot" 35x11+381+33 "$pictures/about_normal.bmp"
same "$shot" 40x11+381+54 "$pictures/licence_normal.bmp"
same "$shot" 14x14+426+6 "$pictures/close_normal.bmp"

# The licence page; the box around the page buttons stays above it.
xdotool mousemove $((AX + 400)) $((AY + 59)) click 1
xdotool mousemove $((AX + 5)) $((AY + 260))
sleep 1
shot="$artifacts/licence-page.png"
shoot "$shot" "448x271+$AX+$AY"
same "$shot" 357x192+15+15 "$pictures/page_licence_en.bmp" 0+0
same "$shot" 35x11+381+33 "$pictures/about_normal.bmp"
pixel=$(convert "$shot" -format '%[pixel:p{372,50}]' info:)
case "$pixel" in *196,196,196*|*"gray(196)"*|*grey77*) ;; *) fail "box pixel is $pixel" ;; esac
# Inside the box, between its left line and the page buttons, the page draws nothing: its
# heading rule and its text stop short of the box.
white=$(convert "$shot" -crop 8x44+373+28 +repage -format '%[fx:minima == 1]' info:)
[ "$white" = 1 ] || fail "the licence page draws under the box"

# The close box closes it, and the main window answers again: the language window opens.
xdotool mousemove $((AX + 432)) $((AY + 12)) click 1
gone 'About Corvane™' || fail "About window still open"
xdotool mousemove $((MX + 480)) $((MY + 18)) click 1
lang=$(find_window 'Corvane™ Language') || fail "no language window"
xdotool mousemove $((MX + 5)) $((MY + 395))
sleep 1
eval "$(xdotool getwindowgeometry --shell "$lang")"
[ "$WIDTH" = 216 ] && [ "$HEIGHT" = 126 ] || fail "language window is ${WIDTH}x${HEIGHT}"
shoot "$artifacts/language-window.png" "216x126+$X+$Y"
same "$artifacts/language-window.png" 117x14+12+12 "$pictures/lang_title.bmp"
same "$artifacts/language-window.png" 32x13+171+102 "$pictures/apply_en_normal.bmp"
# Applying (English stays chosen) closes it; then the main window's close box ends the program.
xdotool mousemove $((X + 185)) $((Y + 108)) click 1
gone 'Corvane™ Language' || fail "language window still open"
xdotool mousemove $((MX + 571)) $((MY + 16)) click 1
for _ in $(seq 100); do kill -0 "$program" 2>/dev/null || break; sleep 0.1; done
kill -0 "$program" 2>/dev/null && fail "still running after the close button"
wait "$program" || fail "exit status $?"
program=
grep -q '^Type=English' "$folder/Option.ini" || fail "Option.ini: $(cat "$folder/Option.ini")"
echo "windows as expected: $artifacts"

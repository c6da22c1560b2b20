#!/usr/bin/env bash
# Draws every picture of the program, the icon and a contact sheet from open fonts
# (Debian fonts-nanum), maker.conf and icon.svg. Needs ImageMagick 6 (/usr/bin/convert),
# rsvg-convert (librsvg2-bin) and python3. The output is byte-for-byte the same on every
# run, so the committed files only change when this script or its inputs do.
#   resources/pictures/*.bmp   24-bit bitmaps for pictures.rc
#   resources/corvane.ico      the program icon, nine images
#   resources/contact-sheet.png every picture with its name, for review
# Then check_pictures.sh checks the pictures; draw.sh fails when they do not pass.
set -euo pipefail
export LC_ALL=C.UTF-8 MAGICK_THREAD_LIMIT=1 SOURCE_DATE_EPOCH=0

HERE=$(cd "$(dirname "$0")" && pwd)
OUT=$HERE/pictures
IM=/usr/bin/convert
MONTAGE=/usr/bin/montage
REGULAR=/usr/share/fonts/truetype/nanum/NanumGothic.ttf
BOLD=/usr/share/fonts/truetype/nanum/NanumGothicBold.ttf
for tool in "$IM" "$MONTAGE" "$REGULAR" "$BOLD"; do
  [ -e "$tool" ] || { echo "draw.sh: missing $tool" >&2; exit 1; }
done
command -v rsvg-convert >/dev/null || { echo "draw.sh: missing rsvg-convert" >&2; exit 1; }

# The maker's details, one KEY=VALUE a line.
conf() { sed -n "s/^$1=//p" "$HERE/maker.conf" | head -n 1; }
WEB_ADDRESS=$(conf WEB_ADDRESS)
WEB_HOST=$(conf WEB_HOST)
EMAIL=$(conf EMAIL)
AUTHOR=$(conf AUTHOR)
RIGHTS=$(conf RIGHTS)

TMP=$(mktemp -d)
trap 'rm -rf "$TMP"' EXIT
mkdir -p "$OUT"
rm -f "$OUT"/*.bmp

# Colours.
INK=#3c3c3c          # dark-grey lettering of the text buttons
HOVER=#2f97dd        # light-blue lettering of the text buttons
TITLE=#222222        # bold part of the page titles
SOFT=#b0b0b0         # light-grey part of the page titles
FRAME=#b9b9b9        # grey frame of the page buttons
FRAME_HOVER=#6cb6ec  # light-blue frame of the page buttons
FACE=#ececec         # face of the start button
FACE_HOVER=#dcedfb   # its pale-blue hover face
LINK=#1a5fd0         # web address on the about page

# line OUT SEGMENT... : one line of text, each SEGMENT "font|size|colour|text", drawn on a
# shared baseline and cut to the lettering (transparent around it).
line() {
  local out=$1; shift
  local args=() x=0 seg font size colour text advance
  for seg in "$@"; do
    IFS='|' read -r font size colour text <<<"$seg"
    text=${text//%/%%}  # ImageMagick reads % as the start of an escape
    args+=(-font "$font" -pointsize "$size" -fill "$colour" -annotate "+$x+40" "$text")
    advance=$("$IM" -background none -font "$font" -pointsize "$size" label:"$text" -format %w info:)
    x=$((x + advance))
  done
  "$IM" -size $((x + 40))x64 xc:none "${args[@]}" -trim +repage "$out"
}

# fitted OUT MAXW MAXH SEGMENT... : like line, with every size lowered step by step until
# the lettering fits MAXW x MAXH: FIT_STEP points a step (1 unless set), FIT_DROP points at
# most (6 unless set).
fitted() {
  local out=$1 maxw=$2 maxh=$3; shift 3
  local segs=("$@") step=${FIT_STEP:-1} drop=0 w h i font size colour text
  while awk -v d="$drop" -v m="${FIT_DROP:-6}" 'BEGIN { exit !(d <= m) }'; do
    local now=()
    for i in "${!segs[@]}"; do
      IFS='|' read -r font size colour text <<<"${segs[$i]}"
      now+=("$font|$(awk -v s="$size" -v d="$drop" 'BEGIN { printf "%g", s - d }')|$colour|$text")
    done
    line "$out" "${now[@]}"
    read -r w h < <("$IM" "$out" -format '%w %h\n' info:)
    if ((w <= maxw && h <= maxh)); then return; fi
    drop=$(awk -v d="$drop" -v s="$step" 'BEGIN { printf "%g", d + s }')
  done
  echo "draw.sh: lettering does not fit ${maxw}x${maxh}: ${segs[*]}" >&2
  exit 1
}

# save NAME IMAGE-ARGS... : writes pictures/NAME.bmp as a 24-bit bitmap without metadata.
save() {
  local name=$1; shift
  "$IM" "$@" -background white -alpha remove -alpha off -strip -type TrueColor \
    "BMP3:$OUT/$name.bmp"
}

# The lettering of a text picture keeps one white pixel on every side: what reaches the
# edge looks cut off on the screen (check_pictures.sh holds every picture to it). Its size
# is lowered in quarter points, so that it stays as large as the picture allows.
TEXT_STEP=0.25

# lettering NAME W H DY PNG : a white WxH picture with the lettering PNG centred, DY lower.
lettering() {
  local name=$1 w=$2 h=$3 dy=$4 png=$5
  save "$name" -size "${w}x${h}" xc:white "$png" -gravity center -geometry "+0+$dy" -composite
}

# text_button NAME W H FONT SIZE TEXT : the normal (dark grey) and hover (light blue)
# pictures of a text button, NAME_normal and NAME_hover.
text_button() {
  local name=$1 w=$2 h=$3 font=$4 size=$5 text=$6
  FIT_STEP=$TEXT_STEP fitted "$TMP/$name-n.png" $((w - 2)) $((h - 2)) "$font|$size|$INK|$text"
  FIT_STEP=$TEXT_STEP fitted "$TMP/$name-h.png" $((w - 2)) $((h - 2)) "$font|$size|$HOVER|$text"
  lettering "${name}_normal" "$w" "$h" 0 "$TMP/$name-n.png"
  lettering "${name}_hover" "$w" "$h" 0 "$TMP/$name-h.png"
}

# title NAME W H SEGMENT... : a title line on white, one pixel from the left, centred in
# height.
title() {
  local name=$1 w=$2 h=$3; shift 3
  FIT_STEP=$TEXT_STEP fitted "$TMP/$name.png" $((w - 2)) $((h - 2)) "$@"
  save "$name" -size "${w}x${h}" xc:white "$TMP/$name.png" -gravity west -geometry +1+0 -composite
}

# ---------------------------------------------------------------- page buttons (142 x 77)
# page_button NAME BIG SMALL : NAME_{normal,hover,pressed}; BIG in the picture's language,
# SMALL at the lower right in the other one.
page_button() {
  local name=$1 big=$2 small=$3
  fitted "$TMP/$name-big.png" 124 24 "$BOLD|17|$TITLE|$big"
  fitted "$TMP/$name-small.png" 118 14 "$REGULAR|11|#8a8a8a|$small"
  local frame state colour dy
  for state in normal hover pressed; do
    case $state in
      normal) colour=$FRAME; dy=0 ;;
      hover) colour=$FRAME_HOVER; dy=0 ;;
      pressed) colour=$FRAME_HOVER; dy=1 ;;
    esac
    save "${name}_$state" -size 142x77 xc:white \
      -fill none -stroke "$colour" -strokewidth 2 -draw "roundrectangle 1,1 140,75 6,6" \
      -stroke none \
      "$TMP/$name-big.png" -gravity center -geometry "+0+$((dy - 8))" -composite \
      "$TMP/$name-small.png" -gravity southeast -geometry "+10+$((12 - dy))" -composite
  done
}
page_button scan_ko "드라이브 검사" "Drive Scan."
page_button scan_en "Drive Scan." "드라이브 검사"
page_button protect_ko "드라이브 보호" "Drive Protection."
page_button protect_en "Drive Protection." "드라이브 보호"
page_button hidden_ko "숨김파일 찾기" "Scan Hidden Files."
page_button hidden_en "Scan Hidden Files." "숨김파일 찾기"

# ---------------------------------------------------------------- start button (116 x 51)
start_button() {
  local name=$1 text=$2
  fitted "$TMP/$name.png" 100 20 "$BOLD|15|#333333|$text"
  local state face edge dy
  for state in normal hover pressed; do
    case $state in
      normal) face=$FACE; edge=#c4c4c4; dy=0 ;;
      hover) face=$FACE_HOVER; edge=$FRAME_HOVER; dy=0 ;;
      pressed) face=$FACE_HOVER; edge=$FRAME_HOVER; dy=1 ;;
    esac
    save "${name}_$state" -size 116x51 xc:white \
      -fill "$face" -stroke "$edge" -strokewidth 1 -draw "roundrectangle 0.5,0.5 115.5,50.5 5,5" \
      -stroke none "$TMP/$name.png" -gravity center -geometry "+0+$dy" -composite
  done
}
start_button scanstart_ko "검사 시작"
start_button scanstart_en "Scan Start"

# ---------------------------------------------------------------- close and minimize (14 x 14)
small_box() {  # small_box NAME DRAW
  save "$1" -size 14x14 xc:white -fill none -stroke '#a0a0a0' -strokewidth 1 \
    -draw "rectangle 0,0 13,13" "${@:2}"
}
small_box close_normal -stroke black -draw "line 4,4 9,9" -draw "line 9,4 4,9"
small_box close_pressed -stroke black -draw "line 4,5 9,10" -draw "line 9,5 4,10"
small_box minimize_normal -stroke none -fill '#707070' -draw "rectangle 4,9 9,10"
small_box minimize_pressed -stroke none -fill '#707070' -draw "rectangle 4,10 9,11"

# ---------------------------------------------------------------- text buttons
text_button about 35 11 "$REGULAR" 12 "About"
text_button language 54 12 "$REGULAR" 12 "Language"
text_button licence 40 11 "$REGULAR" 12 "Licence"
text_button refresh_ko 44 12 "$REGULAR" 12 "새로고침"
text_button refresh_en 40 11 "$REGULAR" 12 "Refresh"
text_button heal_ko 44 12 "$REGULAR" 12 "치료하기"
text_button heal_en 44 10 "$REGULAR" 12 "Remove"
text_button back_ko 44 12 "$REGULAR" 12 "이전으로"
text_button back_en 45 11 "$REGULAR" 12 "Previous"
text_button seton_ko 44 12 "$REGULAR" 12 "적용하기"
text_button apply_en 32 13 "$REGULAR" 12 "Apply"
text_button setopt_ko 74 12 "$REGULAR" 12 "드라이브_옵션"
text_button setopt_en 44 13 "$REGULAR" 12 "Options"
text_button proset_ko 21 12 "$REGULAR" 12 "닫기"
text_button hiddenstart_ko 43 12 "$REGULAR" 12 "검사하기"
text_button hiddenstart_en 26 10 "$REGULAR" 12 "Scan"
text_button unhidden_ko 45 12 "$REGULAR" 12 "숨김해제"
text_button unhidden_en 55 11 "$REGULAR" 12 "UnHidden"

# ---------------------------------------------------------------- page titles and notes
title title_scan_ko 143 12 "$BOLD|12|$TITLE|드라이브 검사 " "$REGULAR|12|$SOFT|Drive Scan."
title title_protect_ko 171 12 "$BOLD|12|$TITLE|드라이브 보호 " "$REGULAR|12|$SOFT|Drive Protection."
title title_hidden_ko 178 12 "$BOLD|12|$TITLE|숨김파일 찾기 " "$REGULAR|12|$SOFT|Scan Hidden Files."
title title_result_ko 221 12 "$BOLD|12|$TITLE|발견된 숨김파일 " "$REGULAR|12|$SOFT|Hidden Files Scan Result."
title title_scan_en 63 12 "$BOLD|12|$TITLE|Drive Scan."
title title_protect_en 92 12 "$BOLD|12|$TITLE|Drive Protection."
title title_hidden_en 102 12 "$BOLD|12|$TITLE|Scan Hidden Files."
title title_result_en 133 11 "$BOLD|12|$TITLE|Hidden Files Scan Result"
title title_drivetype_ko 153 12 "$BOLD|12|$TITLE|'드라이브 보호' 적용 대상 선택"
title title_drivetype_en 98 12 "$BOLD|12|$TITLE|Select Drive Type"
title note_hidden_ko 240 10 "$BOLD|10|#404040|★ 이동식 디스크(Removable Disk)의 숨김파일을 찾습니다."
title note_hidden_en 216 10 "$BOLD|10|#404040|★ To scan Hidden-Files in your Removable Disk."
title lang_title 117 14 "$BOLD|13|$TITLE|Interface Language"
FIT_STEP=$TEXT_STEP fitted "$TMP/loading.png" 48 11 "$REGULAR|12|$INK|Loading.."
lettering loading 50 13 0 "$TMP/loading.png"

# ---------------------------------------------------------------- the icon
# Each square size from the vector drawing; 48 once more with a 256-colour palette.
ICON_SIZES=(128 96 72 64 48 32 24 16)
# At 32 pixels and less the outlines and the USB symbol are drawn bolder, or they blur away.
sed 's/stroke-width="2.5"/stroke-width="5"/g; s/stroke-width="4"/stroke-width="7"/; s/r="6" stroke/r="8" stroke/' \
  "$HERE/icon.svg" >"$TMP/icon-small.svg"
for s in "${ICON_SIZES[@]}"; do
  svg=$HERE/icon.svg
  ((s > 32)) || svg=$TMP/icon-small.svg
  rsvg-convert -w "$s" -h "$s" "$svg" -o "$TMP/icon-raw-$s.png"
  "$IM" "$TMP/icon-raw-$s.png" -strip "RGBA:$TMP/icon-$s.rgba"
done
# The palette image: pixels at least half covered keep their colour (on white), the rest
# is left to the transparency mask.
"$IM" "$TMP/icon-raw-48.png" -background white -alpha remove -alpha off +dither -colors 256 \
  -strip "RGB:$TMP/icon-48p.rgb"
"$IM" "$TMP/icon-raw-48.png" -alpha extract -strip "GRAY:$TMP/icon-48p.mask"
python3 "$HERE/make_ico.py" "$TMP" "$HERE/corvane.ico" "${ICON_SIZES[@]}"

# ---------------------------------------------------------------- main window background
"$IM" -background none "$TMP/icon-raw-48.png" -colorspace Gray -modulate 115 "$TMP/drive-grey.png"
fitted "$TMP/bg-title.png" 110 16 "$BOLD|12|#6e6e6e|Corvane™ 2.0"
fitted "$TMP/bg-web.png" 260 12 "$REGULAR|11|#9a9a9a|$WEB_ADDRESS"
fitted "$TMP/bg-rights.png" 300 12 "$REGULAR|11|#9a9a9a|$RIGHTS"
save background -size 587x401 xc:white \
  -fill none -stroke '#d2d2d2' -strokewidth 1 -draw "roundrectangle 17.5,123.5 574.5,372.5 10,10" \
  -stroke none \
  "$TMP/drive-grey.png" -gravity northwest -geometry +39+34 -composite \
  "$TMP/bg-title.png" -gravity north -geometry "-230+88" -composite \
  "$TMP/bg-web.png" -gravity southwest -geometry +18+11 -composite \
  "$TMP/bg-rights.png" -gravity southeast -geometry +18+11 -composite

# ---------------------------------------------------------------- About window pages
# page NAME W H [ARGS...] : a white page with ARGS drawn first, then the pieces listed in
# PIECES, one "png x y" a line.
page() {
  local name=$1 w=$2 h=$3 args=() png x y
  shift 3
  while read -r png x y; do
    [ -n "$png" ] || continue
    args+=("$png" -gravity northwest -geometry "+$x+$y" -composite)
  done <<<"$PIECES"
  save "$name" -size "${w}x${h}" xc:white "$@" "${args[@]}"
}

about_page() {  # about_page LANG DESCRIPTION HEADING
  local lang=$1 p=$TMP/about-$1
  fitted "$p-head.png" 60 12 "$BOLD|12|$INK|About"
  fitted "$p-title.png" 180 16 "$BOLD|14|$TITLE|Corvane™ 2.0"
  fitted "$p-desc.png" 236 12 "$REGULAR|12|$INK|$2"
  fitted "$p-dev.png" 180 12 "$BOLD|12|$TITLE|$3"
  fitted "$p-author.png" 180 12 "$REGULAR|12|$INK|Author] " "$REGULAR|12|$INK|$AUTHOR"
  # The web-address line must stay within x 73..228, y 125..136, where the window lays its
  # link area: the whole address when it fits, else the host alone.
  local shown
  for shown in "$WEB_ADDRESS" "${WEB_ADDRESS#*://}" "$WEB_HOST"; do
    if (FIT_DROP=1 fitted "$p-blog.png" 155 11 "$REGULAR|12|$INK|Blog] " "$REGULAR|12|$LINK|$shown") 2>/dev/null; then
      break
    fi
  done
  [ -s "$p-blog.png" ] || { echo "draw.sh: the web address does not fit the about page" >&2; exit 1; }
  fitted "$p-mail.png" 180 12 "$REGULAR|12|$INK|Mail] " "$REGULAR|12|$INK|$EMAIL"
  fitted "$p-font.png" 255 11 "$REGULAR|10|#8a8a8a|Typeface: Nanum Gothic (SIL Open Font License)"
  fitted "$p-icon.png" 255 11 "$REGULAR|10|#8a8a8a|Icon: drawn by $AUTHOR"
  fitted "$p-rights.png" 255 11 "$REGULAR|10|#8a8a8a|$RIGHTS"
  PIECES="$p-head.png 4 3
$TMP/icon-raw-40.png 217 5
$p-title.png 18 24
$p-desc.png 24 50
$p-dev.png 18 83
$p-author.png 73 104
$p-blog.png 73 125
$p-mail.png 73 146
$p-font.png 4 169
$p-icon.png 4 181
$p-rights.png 4 195"
  page "page_about_$lang" 265 209
}
rsvg-convert -w 40 -h 40 "$HERE/icon.svg" -o "$TMP/icon-raw-40.png"
about_page ko "- Autorun 바이러스를 치료하고 예방합니다." "제작자 정보"
about_page en "- Protect your Drive from Autorun-Virus." "Developer Info."

# The About window's box around its page buttons stands above the page picture from page
# x 357 on (the box at 372 px in the window, the page at 15 px); a licence page is wider
# than that, so its own drawing ends at LICENCE_RIGHT, a few pixels short of the box.
LICENCE_RIGHT=350

# licence_page LANG W H HEADING TERM1..TERM5 : the five terms, numbered, wrapped to the page
# left of the box.
licence_page() {
  local lang=$1 w=$2 h=$3 heading=$4 p=$TMP/licence-$1 right=$LICENCE_RIGHT i
  shift 4
  fitted "$p-head.png" 200 14 "$BOLD|13|$TITLE|$heading"
  PIECES="$p-head.png 6 5"
  local y=30 term
  for i in 1 2 3 4 5; do
    line "$p-n$i.png" "$REGULAR|11|$INK|$i."
    "$IM" -background none -size $((right + 1 - 24))x -font "$REGULAR" -pointsize 11 -fill "$INK" \
      -interline-spacing -1 caption:"${!i//%/%%}" -trim +repage "$p-$i.png"
    PIECES+=$'\n'"$p-n$i.png 10 $((y + 1))"$'\n'"$p-$i.png 24 $y"
    y=$((y + $("$IM" "$p-$i.png" -format %h info:) + 8))
  done
  fitted "$p-rights.png" $((right + 1 - 6)) 11 "$REGULAR|10|#8a8a8a|$RIGHTS"
  if ((y > h - 20)); then echo "draw.sh: the licence terms overflow $lang" >&2; exit 1; fi
  PIECES+=$'\n'"$p-rights.png 6 $((h - 15))"
  page "page_licence_$lang" "$w" "$h" -stroke '#dcdcdc' -draw "line 6,23 $right,23" -stroke none
}

licence_page ko 370 191 "사용권 안내" \
  "이 프로그램은 프리웨어입니다. 누구나 무료로 사용하고, 복사하고, 배포할 수 있습니다." \
  "이 프로그램을 판매하거나 돈을 받고 배포할 수 없습니다." \
  "이 프로그램을 수정하거나 변경하여 배포할 수 없습니다." \
  "이 프로그램은 있는 그대로 제공되며, 어떠한 보증도 하지 않습니다." \
  "제작자는 이 프로그램의 사용으로 생긴 어떠한 손해에 대해서도 책임지지 않습니다."
licence_page en 372 192 "Licence" \
  "This program is freeware: anyone may use it, copy it and give it away, free of charge." \
  "The program may not be sold, nor given away for a fee." \
  "The program may not be changed, nor given away in a changed form." \
  "The program is provided as it is, without any warranty." \
  "The maker is not liable for any damage that comes from using the program."

# ---------------------------------------------------------------- contact sheet
# One band a kind of picture, each picture with its name; the small ones enlarged.
SHEET=()
band() {  # band OUT COLUMNS SCALE NAME...
  local out=$1 columns=$2 scale=$3 files=() name
  shift 3
  mkdir -p "$TMP/sheet"
  for name in "$@"; do
    "$IM" "$OUT/$name.bmp" -filter point -resize "$scale%" "$TMP/sheet/$name.png"
    files+=("$TMP/sheet/$name.png")
    SHEET+=("$name.bmp")
  done
  # Cells as large as the largest picture of the band, and wide enough for the names.
  local cell
  cell=$("$IM" "${files[@]}" -format '%w %h\n' info: |
    awk '{ if ($1 > w) w = $1; if ($2 > h) h = $2 } END { if (w < 150) w = 150; print w "x" h }')
  "$MONTAGE" -font "$REGULAR" -pointsize 11 -label '%t' -background '#e4e4e4' -fill black \
    -geometry "$cell>+8+6" -tile "${columns}x" "${files[@]}" "$out"
}
names() { (cd "$OUT" && for f in "$@"; do [ -e "$f.bmp" ] && echo "$f"; done); }
states() { local n; for n in "$@"; do echo "${n}_normal ${n}_hover ${n}_pressed"; done; }
band "$TMP/sheet-1.png" 1 100 background
band "$TMP/sheet-2.png" 2 100 page_about_ko page_about_en page_licence_ko page_licence_en
band "$TMP/sheet-3.png" 6 100 $(states scan_ko scan_en protect_ko protect_en hidden_ko hidden_en \
  scanstart_ko scanstart_en)
band "$TMP/sheet-4.png" 2 200 title_scan_ko title_scan_en title_protect_ko title_protect_en \
  title_hidden_ko title_hidden_en title_drivetype_ko title_drivetype_en title_result_ko \
  title_result_en note_hidden_ko note_hidden_en lang_title loading
band "$TMP/sheet-5.png" 6 300 $(names $(for n in about language licence refresh_ko refresh_en \
  heal_ko heal_en back_ko back_en seton_ko apply_en setopt_ko setopt_en proset_ko \
  hiddenstart_ko hiddenstart_en unhidden_ko unhidden_en; do
    echo "${n}_normal ${n}_hover ${n}_pressed"; done))
band "$TMP/sheet-6.png" 4 400 close_normal close_pressed minimize_normal minimize_pressed
"$IM" "$TMP"/sheet-[1-6].png -background '#e4e4e4' -gravity northwest -append -strip \
  -define png:exclude-chunks=date,time "PNG24:$HERE/contact-sheet.png"
# Every picture must be on the sheet once.
if [ "$(printf '%s\n' "${SHEET[@]}" | sort)" != "$(ls "$OUT")" ]; then
  echo "draw.sh: the contact sheet does not show every picture once" >&2
  exit 1
fi
# No lettering may touch its picture's edge, nor reach under the About window's box.
bash "$HERE/check_pictures.sh" "$OUT"
echo "draw.sh: ${#SHEET[@]} pictures, corvane.ico and contact-sheet.png written"

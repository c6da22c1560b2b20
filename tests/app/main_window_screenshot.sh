#!/usr/bin/env bash
# The real program on the virtual display: a 587 x 403 borderless window whose background is
# the background picture, the tab buttons showing their pictures, a drag by the background
# and the close button. Leaves main-window.png in $CORVANE_ARTIFACTS.
# Usage: main_window_screenshot.sh Corvane.exe resources/pictures
set -euo pipefail
exe=$(realpath "$1") pictures=$(realpath "$2")
: "${WINEPREFIX:?run through scripts/test}" "${DISPLAY:?needs a display}"
artifacts=${CORVANE_ARTIFACTS:-$(mktemp -d)}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

source "$(dirname "$0")/../support/screenshot.sh"

folder="$WINEPREFIX/drive_c/CorvaneShot"
rm -rf "$folder" && mkdir -p "$folder" && cp "$exe" "$folder/Corvane.exe"
cd "$folder"
wine 'C:\CorvaneShot\Corvane.exe' >/dev/null 2>&1 &
program=$!

window=$(find_window 'Corvane™ 2\.0') || fail "no main window"
sleep 1  # let it paint
eval "$(xdotool getwindowgeometry --shell "$window")"
[ "$WIDTH" = 587 ] && [ "$HEIGHT" = 403 ] || fail "window is ${WIDTH}x${HEIGHT}"
# Centred on the screen.
read -r screen_w screen_h < <(xdotool getdisplaygeometry)
[ "$X" = $(((screen_w - 587) / 2)) ] && [ "$Y" = $(((screen_h - 403) / 2)) ] || fail "window at $X,$Y"

import -window root "$work/root.png"
convert "$work/root.png" -crop "587x403+$X+$Y" +repage "$artifacts/main-window.png"
shot="$artifacts/main-window.png"

# The background around the controls: the product picture and title, the maker's lines.
same "$shot" 118x114+6+6 "$pictures/background.bmp" 6+6
same "$shot" 574x30+6+366 "$pictures/background.bmp" 6+366
# The tab buttons and the scan page's start button with their Korean normal pictures.
same "$shot" 142x77+126+39 "$pictures/scan_ko_normal.bmp"
same "$shot" 142x77+279+39 "$pictures/protect_ko_normal.bmp"
same "$shot" 142x77+432+39 "$pictures/hidden_ko_normal.bmp"
same "$shot" 116x51+240+303 "$pictures/scanstart_ko_normal.bmp"
# The outline of the window: grey, where the background is white.
pixel=$(convert "$shot" -format '%[pixel:p{1,200}]' info:)
case "$pixel" in *128,128,128*|*"gray(128)"*|*grey50*) ;; *) fail "outline pixel is $pixel" ;; esac

# A left press on the background moves the window with the mouse.
xdotool mousemove $((X + 300)) $((Y + 385)) mousedown 1 mousemove $((X + 340)) $((Y + 415)) sleep 0.3 mouseup 1
sleep 0.5
old_x=$X old_y=$Y
eval "$(xdotool getwindowgeometry --shell "$window")"
[ "$X" = $((old_x + 40)) ] && [ "$Y" = $((old_y + 30)) ] || fail "drag moved the window to $X,$Y"

# The close button ends the program.
xdotool mousemove $((X + 571)) $((Y + 16)) click 1
for _ in $(seq 100); do kill -0 "$program" 2>/dev/null || break; sleep 0.1; done
kill -0 "$program" 2>/dev/null && fail "still running after the close button"
wait "$program" || fail "exit status $?"
[ ! -e "$folder/Option.ini" ] || fail "Option.ini written"
echo "main window as expected: $shot"

#!/usr/bin/env bash
# Checks the drawn pictures (resources/pictures/*.bmp, or the folder given) for lettering
# that the windows would cut off:
#  - no lettering touches a picture's edge, nor the frame of a framed button: a ring of
#    pixels just inside the edge (or the frame) is one colour all round;
#  - the About window's pages keep their drawing off the box around its page buttons, which
#    stands above the page from page x 357 onward (the box's line at 372 px in the window,
#    the page at 15 px): from x 355 on, a page is plain white.
# Run by draw.sh after drawing and by the tests over the committed pictures. Needs
# ImageMagick 6 (/usr/bin/convert). Exits 1 and names every picture that fails.
# Usage: check_pictures.sh [PICTURES-FOLDER]
set -euo pipefail
export LC_ALL=C.UTF-8

DIR=${1:-$(cd "$(dirname "$0")" && pwd)/pictures}
IM=/usr/bin/convert
[ -x "$IM" ] || { echo "check_pictures.sh: missing $IM" >&2; exit 1; }
[ -d "$DIR" ] || { echo "check_pictures.sh: no folder $DIR" >&2; exit 1; }

# Every picture is named here, by the first pattern that matches it:
#   pattern   inset corner : the ring INSET pixels in from the edge, without CORNER pixels at
#                            each end of its sides (where a rounded frame curves), is one colour
#   pattern   -            : no lettering (a drawn symbol that may reach the edge)
RULES='
scan_*          3 7
protect_*       3 7
hidden_*        3 7
scanstart_*     2 5
close_*         -
minimize_*      -
*               0 0'
# From this column on, the About window's box stands above a page picture (see above).
BOX_CLEAR_FROM=355

failures=0
fail() { echo "check_pictures.sh: $*" >&2; failures=$((failures + 1)); }

# ring FILE W H INSET CORNER : prints the number of colours in the ring.
ring() {
  local f=$1 w=$2 h=$3 k=$4 c=$5
  local across=$((w - 2 * k - 2 * c)) down=$((h - 2 * k - 2 * c))
  "$IM" "$f" \
    \( -clone 0 -crop "${across}x1+$((k + c))+$k" \) \
    \( -clone 0 -crop "${across}x1+$((k + c))+$((h - 1 - k))" \) \
    \( -clone 0 -crop "1x${down}+$k+$((k + c))" -rotate 90 \) \
    \( -clone 0 -crop "1x${down}+$((w - 1 - k))+$((k + c))" -rotate 90 \) \
    -delete 0 +repage +append -unique-colors -format '%w' info:
}

count=0
for f in "$DIR"/*.bmp; do
  [ -e "$f" ] || { fail "no pictures in $DIR"; break; }
  name=$(basename "$f" .bmp)
  count=$((count + 1))
  read -r w h < <("$IM" "$f" -format '%w %h\n' info:)
  rule=
  while read -r pattern inset corner; do
    [ -n "$pattern" ] || continue
    # shellcheck disable=SC2053  # the pattern is a glob on purpose
    if [[ $name == $pattern ]]; then rule="$inset ${corner:-0}"; break; fi
  done <<<"$RULES"
  read -r inset corner <<<"$rule"
  if [ "$inset" != - ]; then
    if ((w - 2 * inset - 2 * corner < 1 || h - 2 * inset - 2 * corner < 1)); then
      fail "$name.bmp (${w}x${h}) is too small for its ring"
    elif [ "$(ring "$f" "$w" "$h" "$inset" "$corner")" != 1 ]; then
      if ((inset == 0)); then
        fail "$name.bmp: lettering touches the picture's edge (${w}x${h})"
      else
        fail "$name.bmp: lettering comes within $inset px of the edge, into the frame (${w}x${h})"
      fi
    fi
  fi
  if [[ $name == page_* ]] && ((w > BOX_CLEAR_FROM)); then
    white=$("$IM" "$f" -crop "$((w - BOX_CLEAR_FROM))x${h}+$BOX_CLEAR_FROM+0" +repage -format '%[fx:minima == 1]' info:)
    [ "$white" = 1 ] || fail "$name.bmp: drawing from x $BOX_CLEAR_FROM on, under the About window's page-button box"
  fi
done

if ((failures)); then
  echo "check_pictures.sh: $failures of $count pictures fail" >&2
  exit 1
fi
echo "check_pictures.sh: $count pictures keep their lettering inside"

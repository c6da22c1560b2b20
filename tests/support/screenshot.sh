# Shared by the shell tests that drive the real program on the virtual display. Sourced;
# the caller sets $work (a scratch folder).

fail() { echo "FAIL: $*" >&2; exit 1; }

# find_window NAME: the visible window of that exact title, waiting up to ten seconds.
find_window() {
  local id
  for _ in $(seq 100); do
    id=$(xdotool search --onlyvisible --name "^$1\$" 2>/dev/null | head -1) && [ -n "$id" ] && { echo "$id"; return; }
    sleep 0.1
  done
  return 1
}

# same SHOT REGION(WxH+X+Y within the shot) PICTURE [PICTURE-OFFSET]: no pixel differs.
same() {
  local shot=$1 region=$2 picture=$3 offset=${4:-}
  convert "$shot" -crop "$region" +repage "$work/a.png"
  if [ -n "$offset" ]; then
    convert "$picture" -crop "${region%%+*}+$offset" +repage "$work/b.png"
  else
    convert "$picture" +repage "$work/b.png"
  fi
  local differ
  differ=$(compare -metric AE "$work/a.png" "$work/b.png" null: 2>&1 || true)
  [ "$differ" = 0 ] || fail "$(basename "$shot") $region differs from $(basename "$picture") in $differ pixels"
}

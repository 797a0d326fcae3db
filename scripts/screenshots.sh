#!/usr/bin/env bash
# Remakes the README's screenshots in docs/: the game built for Linux, played under a
# virtual X display by simulated clicks. Run it after the art or the drawing changes.
# The shots in the middle of the countdown and of the flight are timed, so they can
# differ from run to run by a few pixels of the bar or the ball.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh screenshots
scripts/build.sh pokutara
game=$PWD/build/src/pokutara
docs=$PWD/docs
screen_width=800 screen_height=600

# Qt wants a private runtime folder, which a shell outside a desktop session may lack.
runtime=$(mktemp -d)
export XDG_RUNTIME_DIR=${XDG_RUNTIME_DIR:-$runtime}

display=:$((90 + RANDOM % 100))
Xvfb "$display" -screen 0 "${screen_width}x${screen_height}x24" -nolisten tcp &
xvfb=$!
game_pid=
cleanup() {
  [ -z "$game_pid" ] || kill "$game_pid" 2>/dev/null || true
  kill "$xvfb" 2>/dev/null || true
  rm -rf "$runtime"
}
trap cleanup EXIT
export DISPLAY=$display
for _ in $(seq 50); do
  xdotool getdisplaygeometry >/dev/null 2>&1 && break
  sleep 0.1
done

# Starts the game from the given folder (it reads cg/ there) and centres its window on
# the screen, where the message boxes appear too.
start_game() {
  (cd "$1" && exec "$game") &
  game_pid=$!
  window=$(xdotool search --sync --onlyvisible --pid "$game_pid" | head -n 1)
  eval "$(xdotool getwindowgeometry --shell "$window")"
  left=$(((screen_width - WIDTH) / 2)) top=$(((screen_height - HEIGHT) / 2))
  xdotool windowmove --sync "$window" "$left" "$top"
  sleep 0.5
}

stop_game() {
  kill "$game_pid"
  wait "$game_pid" 2>/dev/null || true
  game_pid=
}

# The window and whatever box lies over it, without the date chunks that would change
# the file at every run.
shot() {
  import -window root -crop "${WIDTH}x${HEIGHT}+${left}+${top}" +repage \
    -define png:exclude-chunks=date,time "$docs/$1.png"
  echo "docs/$1.png"
}

# Waits until the given number of seconds after the moment `since` (an $EPOCHREALTIME).
sleep_until() {
  sleep "$(awk -v since="$1" -v after="$2" -v now="$EPOCHREALTIME" \
    'BEGIN { d = since + after - now; print (d > 0 ? d : 0) }')"
}

# A click on the play field, in the window's coordinates.
click_at() {
  xdotool mousemove --window "$window" "$1" "$2" click 1
  sleep 0.5
}

# Clicks as many times as asked, in one run of xdotool so they come quickly, on two
# spots far apart so that none is the second press of a double-click: each one counts.
mash() {
  local clicks=()
  for i in $(seq "$1"); do
    clicks+=(mousemove --window "$window" 200 $((150 + i % 2 * 100)) click 1 sleep 0.05)
  done
  xdotool "${clicks[@]}"
}

start_game "$PWD"
shot title
click_at 320 240
shot play-field

# Thirty counted clicks: the throw starts ten seconds after the countdown does; the ball
# climbs 60 pixels for 0.4 s, crosses 120 for 0.8 s and comes down for 0.4 s.
xdotool mousemove --window "$window" 320 240 click 1
countdown_started=$EPOCHREALTIME
mash 15
shot countdown
mash 15
sleep_until "$countdown_started" 10.8
shot mid-flight
sleep_until "$countdown_started" 12.5
shot result

xdotool windowfocus --sync "$window" key alt+z sleep 0.3 key z sleep 0.5
shot about
xdotool key Return
stop_game

# An art file that cannot be opened: the play field's picture is missing.
broken=${TMPDIR:-/tmp}/pokutara-screenshots
rm -rf "$broken"
mkdir -p "$broken/cg"
cp cg/*.bmp "$broken/cg/"
rm "$broken/cg/h.bmp"
start_game "$broken"
click_at 320 240
shot error
stop_game
rm -rf "$broken"

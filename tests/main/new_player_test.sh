#!/usr/bin/env bash
# Does what a new player would, in a real window: starts the program given as the argument, wins the first level,
# presses on to the second, quits, and starts again on the second. Every step repeats until the program's log answers.
source "$(dirname "$0")/program_steps.sh"
program=$1

# The window comes out at half its size, which keeps drawing in software quick.
Xvfb -displayfd 3 -screen 0 270x528x24 -nolisten tcp -noreset 3>display 2>"$log" &
game=$!
await "a display" test -s display
DISPLAY=:$(<display)
export DISPLAY SDL_VIDEODRIVER=x11

# point X Y [ACTION...], in pixels of the 540x960 screen from its top left corner.
point() {
  xdotool mousemove --window "$window" $(($1 / 2)) $(($2 / 2)) "${@:3}"
}

# tap_until TEXT TIMES Y...: taps those heights of the middle of the screen, unless the log has the text that often.
tap_until() {
  local y
  for y in "${@:3}"; do
    has_logged "$1" "$2" && return
    point 270 "$y" click 1
  done
  false
}

# The button is the lowest thing on a card, whose height varies.
press_on_until() {
  tap_until "$1" "$2" 760 710 660 610 560
}

# One more step clockwise round the middle of the screen, unless the level is decided.
turn_until_decided() {
  has_logged "TrackLevelComplete(1," || has_logged "TrackLevelFail(1," "$attempt" && return
  local x y
  ((angle += pace))
  read -r x y < <(awk -v a="$angle" 'BEGIN { printf "%d %d\n", 270 + 180 * cos(a / 1e3), 480 + 180 * sin(a / 1e3) }')
  point "$x" "$y"
  false
}

# start_on LEVEL
start_on() {
  start "$program" --verbose
  await "the main menu" has_logged "Screen: main"
  window=$(xdotool search --name '^Belvex$') || fail "There is no window"
  await "the game" tap_until "Screen: game" 1 826
  has_logged "TrackLevelStart($1," || fail "It did not start on level $1"
}

start_on 1
# How quick a turn is for the rings depends on the machine's load. Like any player, try another pace after a loss.
attempt=1
for pace in 50 25 100 12 50 25; do # thousandths of a radian a step
  angle=0
  point 450 480 mousedown 1
  await "the end of the level" turn_until_decided
  xdotool mouseup 1
  has_logged "TrackLevelComplete(1," && break
  await "another try" press_on_until "TrackLevelStart(1," $((++attempt))
done
has_logged "TrackLevelComplete(1," || fail "Turning clockwise does not win the first level"
await "the second level" press_on_until "TrackLevelStart(2," 1
quit
has_stored Belvex.CompletedLevels 1 || fail "The win was not saved"

start_on 2
quit

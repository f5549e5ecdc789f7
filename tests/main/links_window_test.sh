#!/usr/bin/env bash
# Runs the built program, given as the argument, in real windows under Xvfb: a second start brings the game to the
# front, over the window of a game on other saves.
source "$(dirname "$0")/program_steps.sh"
program=$1

# hand_over LINK: a second start, which has to end well and at once.
hand_over() {
  timeout 20 "$program" "$@" >>"$log" 2>&1 || fail "A second start with \"$*\" did not end well"
}

Xvfb -displayfd 3 -screen 0 270x528x24 -nolisten tcp -noreset 3>display 2>>"$log" &
game=$!
await "a display" test -s display
export DISPLAY=:$(<display) SDL_VIDEODRIVER=x11
# on_top PROCESS: whether the topmost window of the game is that process's.
on_top() {
  local window
  window=$(xdotool search --all --onlyvisible --pid "$1" --name '^Belvex$' 2>/dev/null) || return
  [[ $(xwininfo -root -children | grep -m1 '"Belvex"' | awk '{ print $1 }') == $(printf '0x%x' "$window") ]]
}
start "$program" --verbose
await "the first game's menu" has_logged "Screen: main"
XDG_DATA_HOME=$folder/other "$program" --verbose >>"$log" 2>&1 &
other=$!
# The menu comes well after the window has been shown and raised.
await "the other game's menu" has_logged "Screen: main" 2
await "the other window in front" on_top "$other"
hand_over 'belvex://open?level=2'
await "the first window in front again" on_top "$game"
await "the link's level" has_logged "TrackLevelStart(3,"
kill -TERM "$other"
wait "$other" || fail "The other game did not quit in good order"
quit

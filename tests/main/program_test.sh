#!/usr/bin/env bash
# Runs the built program, given as the argument: its command line, a refused start and a whole short run.
set -uo pipefail
program=$1
folder=$(mktemp -d)
trap 'rm -rf "$folder"' EXIT
export XDG_DATA_HOME=$folder/data XDG_STATE_HOME=$folder/state SDL_VIDEODRIVER=offscreen ALSOFT_DRIVERS=null
saves=$XDG_DATA_HOME/belvex/preferences.db
cd "$folder" || exit

fail() {
  echo "$1"
  exit 1
}

# expect_refusal TEXT ARGUMENT...
expect_refusal() {
  local output
  output=$("$program" "${@:2}" 2>&1) && fail "It accepted: ${*:2}"
  [[ $output == *"$1"* ]] || fail "It did not say \"$1\": $output"
}

"$program" --version >/dev/null || fail "--version failed"
expect_refusal Usage --unknown
expect_refusal Usage word
mkdir empty
expect_refusal "App Config.json" --assets empty
[[ ! -e $saves ]] || fail "A refused start wrote the saves"

# The saves appear with the first whole frame.
"$program" &
for _ in {1..600}; do [[ -e $saves ]] || sleep 0.1; done
kill -TERM $!
wait $! || fail "It did not quit in good order"
[[ -e $saves ]] || fail "It saved nothing"

#!/usr/bin/env bash
# Runs the authoring command, given as the argument: the bench in its window, and the thumbnails of the shipped skins.
program=$1
sprites=$(cd "$(dirname "$0")/../../assets/sprites" && pwd)
source "$(dirname "$0")/../main/program_steps.sh"

# The log is opened after the signals are caught.
start "$program" bench --normal 0 1 1
await "the bench's log" test -e "$XDG_STATE_HOME/belvex-authoring/belvex-authoring.log"
sleep 1
quit

"$program" thumbnails --icons icons || fail "It made no thumbnails"
[[ $(ls icons) == "$(cd "$sprites" && ls RingIcon*)" ]] || fail "The shipped icons are not those that it makes"

mkdir empty
expect_refusal "Belvex Config.json" "$program" --assets empty thumbnails

#!/usr/bin/env bash
# Runs the built program, given as the argument: its command line, a refused start and a whole short run.
source "$(dirname "$0")/program_steps.sh"
program=$1

"$program" --version >/dev/null || fail "--version failed"
expect_refusal Usage "$program" --unknown
mkdir empty
expect_refusal "App Config.json" "$program" --assets empty
[[ ! -e $saves ]] || fail "A refused start wrote the saves"

# The saves appear when start-up has succeeded.
start "$program"
await "the saves" test -e "$saves"
quit

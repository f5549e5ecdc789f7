#!/usr/bin/env bash
# Prints the share of one core that the release build uses while its window is hidden. Run it under xvfb-run -a.
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=5
folder=$(mktemp -d)

# The locale keeps the consent popup away, and the null driver stands in for speakers.
unset LC_ALL LC_MESSAGES LANGUAGE
LANG=en_US.UTF-8 ALSOFT_DRIVERS=null XDG_DATA_HOME=$folder XDG_STATE_HOME=$folder build/release/belvex &
program=$!
trap 'kill $program; wait; rm -rf "$folder"' EXIT

cpu_nanoseconds() { awk '{ sum += $1 } END { printf "%.0f", sum }' /proc/$program/task/*/schedstat; }

sleep 3
xdotool search --name Belvex windowunmap
sleep 1
before=$(cpu_nanoseconds)
sleep $seconds
awk "BEGIN { printf \"%.3f%% of a core\n\", ($(cpu_nanoseconds) - $before) / $seconds / 1e7 }"

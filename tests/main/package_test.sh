#!/usr/bin/env bash
# Makes the Debian package, has lintian check it, and plays from its files alone. Arguments: cpack, and the build
# folder.
source "$(dirname "$0")/program_steps.sh"

"$1" --config "$2/CPackConfig.cmake" -B "$folder/package" >"$log" 2>&1 || fail "It made no package"
package=$(echo "$folder"/package/belvex_*.deb)
[[ -f $package ]] || fail "There is no package in $folder/package"

report=$(LC_ALL=C.UTF-8 lintian --fail-on error,warning "$package" 2>&1) || fail "lintian finds fault: $report"

dpkg-deb --extract "$package" root || fail "The package does not unpack"
# Root's PATH has no /usr/games, so the menu entry names the program in full.
exec_line=$(sed -n 's/^Exec=//p' root/usr/share/applications/belvex.desktop)
[[ $exec_line == '/usr/games/belvex %u' && -x root/usr/games/belvex ]] || fail "The desktop entry runs $exec_line"
start root/usr/games/belvex 'belvex://open?level=2'
await "the level of the link" has_stored Belvex.CompletedLevels 2
quit

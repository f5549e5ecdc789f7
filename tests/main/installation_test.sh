#!/usr/bin/env bash
# Installs a build, opens a link as the desktop would, and moves the prefix elsewhere. Arguments: cmake, and the build
# folder.
source "$(dirname "$0")/program_steps.sh"

# A space in the prefix makes the entry quote the program's path.
prefix="$folder/installed prefix"
"$1" --install "$2" --prefix "$prefix" >/dev/null || fail "It did not install"
# The entry must not count on the PATH: this is root's, which has no games folder and no ~/.local/bin.
PATH=/usr/local/sbin:/usr/local/bin:/usr/sbin:/usr/bin:/sbin:/bin

entry=$prefix/share/applications/belvex.desktop
field() {
  sed -n "s/^$1=//p" "$entry"
}
desktop-file-validate "$entry" || fail "The desktop entry is not valid"
[[ $(field MimeType) == *'x-scheme-handler/belvex;'* ]] || fail "The desktop entry does not take links"
[[ -s $prefix/share/icons/hicolor/scalable/apps/$(field Icon).svg ]] || fail "The desktop entry has no icon"
# The file's escapes first, then the quoting of the Exec line, which is the shell's within double quotes.
exec_line=$(field Exec)
exec_line=${exec_line//\\\\/\\}
eval "command=($exec_line)"
[[ ${command[0]} == "$prefix/bin/belvex" ]] || fail "The desktop entry runs ${command[0]}, not $prefix/bin/belvex"

cd / || exit
start "${command[@]/#%u/belvex://open?level=2}"
await "the level of the link" has_stored Belvex.CompletedLevels 2
quit

# Moved, the program still finds the assets above itself; the source tree is still there, and must have no part in it.
moved="$folder/moved prefix"
mv "$prefix" "$moved"
start "$moved/bin/belvex" 'belvex://open?level=3'
await "the level of the link, after the move" has_stored Belvex.CompletedLevels 3
quit
rm -r "$moved/share/belvex"
expect_refusal "no assets folder" "$moved/bin/belvex"

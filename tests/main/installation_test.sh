#!/usr/bin/env bash
# Installs a build, moves it elsewhere and opens a link as the desktop would. Arguments: cmake, and the build folder.
source "$(dirname "$0")/program_steps.sh"

"$1" --install "$2" --prefix "$folder/staged" >/dev/null || fail "It did not install"
prefix="$folder/moved prefix"
mv staged "$prefix"
PATH=$prefix/bin:$PATH

entry=$prefix/share/applications/belvex.desktop
field() {
  sed -n "s/^$1=//p" "$entry"
}
desktop-file-validate "$entry" || fail "The desktop entry is not valid"
[[ $(field MimeType) == *'x-scheme-handler/belvex;'* ]] || fail "The desktop entry does not take links"
[[ -s $prefix/share/icons/hicolor/scalable/apps/$(field Icon).svg ]] || fail "The desktop entry has no icon"
read -ra command <<<"$(field Exec)"

cd / || exit
start "${command[@]/#%u/belvex://open?level=2}"
await "the level of the link" has_stored Belvex.CompletedLevels 2
quit

# The source tree is still there, and must have had no part in that.
rm -r "$prefix/share/belvex"
expect_refusal "no assets folder" belvex

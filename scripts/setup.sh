# Shared by run.sh, test.sh and CI: installs missing packages and builds. Source it from the project's root.

# install_packages [PACKAGE...]: those given, or else those of scripts/packages.txt.
install_packages() {
  local wanted=("$@") missing=() package as_root=()
  ((${#wanted[@]})) || mapfile -t wanted < <(grep -Ev '^(#|$)' scripts/packages.txt)

  if ! command -v apt-get >/dev/null || ! command -v dpkg-query >/dev/null; then
    echo "This is not a Debian system. Make sure that its counterparts of these packages are installed:" >&2
    echo "${wanted[*]}" | fold -s -w 100 >&2
    return
  fi

  local installed
  installed=$(dpkg-query -W -f='${db:Status-Status} ${Package}\n' "${wanted[@]}" 2>/dev/null || true)
  for package in "${wanted[@]}"; do
    grep -qxF "installed $package" <<<"$installed" || missing+=("$package")
  done
  ((${#missing[@]})) || return 0

  echo "Installing: ${missing[*]}" >&2
  ((EUID == 0)) || as_root=(sudo)
  "${as_root[@]}" apt-get update -qq
  "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}"
}

# build PRESET [TARGET...]
build() {
  local preset=$1
  shift
  [[ -f build/$preset/build.ninja ]] || cmake --preset "$preset" --log-level=WARNING
  cmake --build --preset "$preset" ${1:+--target "$@"}
}

# Shared by run.sh, test.sh and CI: installs missing packages and builds. Source it from the project's root.

# install_listed LIST...: the packages of scripts/packages/LIST.txt, such as play (run.sh) and test (test.sh).
install_listed() {
  local list wanted=()
  for list in "$@"; do
    mapfile -t -O "${#wanted[@]}" wanted < <(grep -Ev '^(#|$)' "scripts/packages/$list.txt")
  done
  install_packages "${wanted[@]}"
}

# install_packages PACKAGE...
install_packages() {
  local wanted=("$@") missing=() package as_root=()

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

  if ((EUID != 0)) && ! command -v sudo >/dev/null; then
    echo "These packages are missing, and installing them needs root, but there is no sudo. As root, run:" >&2
    echo "  apt-get update && apt-get install --no-install-recommends ${missing[*]}" >&2
    return 1
  fi
  echo "Installing: ${missing[*]}" >&2
  ((EUID == 0)) || as_root=(sudo)
  "${as_root[@]}" apt-get update -qq
  "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}"
}

# build PRESET [TARGET...]: configures the build folder first where need be. It holds the tests, the tools and the
# benchmarks unless the call is prefixed with BELVEX_TESTS=OFF, as in run.sh, which does not install their packages.
# A folder that was made without them gets them when a later build asks for them.
build() {
  local preset=$1 cache=build/$1/CMakeCache.txt
  shift
  if [[ ! -f build/$preset/build.ninja ]]; then
    cmake --preset "$preset" --log-level=WARNING -DBELVEX_TESTS="${BELVEX_TESTS:-ON}"
  elif [[ ${BELVEX_TESTS:-ON} == ON ]] && grep -qx 'BELVEX_TESTS:BOOL=OFF' "$cache"; then
    cmake --preset "$preset" --log-level=WARNING -DBELVEX_TESTS=ON
  fi
  cmake --build --preset "$preset" ${1:+--target "$@"}
}

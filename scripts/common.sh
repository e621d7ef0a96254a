# What the scripts share: the packages, and how to install and build. Sourced, not run.
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")/.."

linux_packages=(cmake ninja-build g++ qt6-base-dev qt6-qpa-plugins libxcb1-dev fonts-liberation)
desktop_packages=("${linux_packages[@]}" libgtest-dev libgmock-dev xvfb openbox
                  libx11-dev libxcomposite-dev libxext-dev libxres-dev libxtst-dev)

# Installs those of the Debian packages that are missing.
need() {
  if ! command -v apt-get >/dev/null || ! command -v dpkg-query >/dev/null; then
    echo "This is not Debian. You need your distribution's equivalents of: $*" >&2
    return
  fi
  local package missing=() as_root=()
  for package; do
    [[ $(dpkg-query -W -f '${db:Status-Status}\n' "$package" 2>/dev/null) =~ (^|$'\n')installed ]] ||
      missing+=("$package")
  done
  ((${#missing[@]})) || return 0

  echo "Installing ${missing[*]}"
  ((EUID == 0)) || as_root=(sudo)
  # One unreachable source among several need not stop the installing.
  "${as_root[@]}" apt-get update -qq || true
  "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive \
    apt-get install -y -qq --no-install-recommends "${missing[@]}"
}

# Configures and builds a CMake preset; further arguments go to the configuring.
build() {
  cmake --preset "$@" --log-level=WARNING >/dev/null
  cmake --build --preset "$1"
}

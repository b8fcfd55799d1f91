#!/usr/bin/env bash
# Installs whatever packages.txt lists and this machine lacks, then configures the build.
set -euo pipefail
cd "$(dirname "$0")/.."

mapfile -t packages < <(grep -vE '^(#|$)' packages.txt)

if command -v apt-get >/dev/null; then
  missing=()
  for package in "${packages[@]}"; do
    [[ $(dpkg-query -W -f '${db:Status-Status}' "$package" 2>/dev/null) == installed* ]] ||
      missing+=("$package")
  done
  if ((${#missing[@]})); then
    echo "Installing these packages: ${missing[*]}"
    as_root=()
    ((EUID == 0)) || as_root=(sudo)
    "${as_root[@]}" apt-get update
    "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive \
      apt-get install -y --no-install-recommends "${missing[@]}"
  fi
elif [[ ! -f build/build.ninja ]]; then
  echo "This system has no apt. Coachline needs its counterparts of these Debian packages:"
  printf '  %s\n' "${packages[@]}"
fi

if [[ ${CI:-} == true ]]; then
  cmake --preset default -DCOACHLINE_WERROR=ON
elif [[ ! -f build/build.ninja ]]; then
  cmake --preset default
fi

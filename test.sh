#!/usr/bin/env bash
# Installs what is missing, builds everything and runs the tests. --long adds the slow ones;
# other options go to ctest.
set -euo pipefail
cd "$(dirname "$0")"
skip=(--label-exclude long)
if [[ ${1:-} == --long ]]; then
  skip=()
  shift
fi
tools/prepare.sh
cmake --build --preset default
ctest --preset default --parallel "$(nproc)" "${skip[@]}" "$@"

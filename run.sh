#!/usr/bin/env bash
# Installs what is missing, builds the game and starts it. Options go to the game: try --help.
set -euo pipefail
root=$(cd "$(dirname "$0")" && pwd)
"$root/tools/prepare.sh"
cmake --build "$root/build" --target coachline coachline-server
exec "$root/build/bin/coachline" "$@"

#!/usr/bin/env bash
# clang-tidy (.clang-tidy) over the C++ files of a change and a fixed few that include most
# headers, or over the files named; fails on any finding in our own code.
#
#   tools/tidy.sh [--base REV] [--all] [FILE...]
#
# A change is what differs from REV (default: the first parent of HEAD, so that a merge counts
# as the branch it brings in). A header counts through the file beside it. --all takes every
# file that the build compiles, which takes several minutes even on many cores.
# clang reads the flags of build/compile_commands.json less the GCC precompiled header, which it
# can't use, and less a CI build's -Werror and GCC-only warning switches. A file that clang can't
# compile for an error inside the standard library (whose ranges are newer than it) is listed as
# skipped rather than failed.
set -euo pipefail
cd "$(dirname "$0")/.."

# Files that between them include most of the engine's and the rules' headers.
fixed=(
  src/app/game.cpp
  src/core/localization.cpp
  src/core/pref_manager_for_station.cpp
  src/engine/net/room_client.cpp
  src/server/rooms/room_service.cpp
  src/online/network.cpp
  src/drive/event_finish.cpp
)

base=HEAD~1
all=false
files=()
while (($#)); do
  case $1 in
    --base) base=$2 && shift ;;
    --all) all=true ;;
    *) files+=("$1") ;;
  esac
  shift
done

[[ -f build/compile_commands.json ]] || { echo "tidy: build first (cmake --preset default)" >&2; exit 2; }
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
jq '[.[] | .command |= gsub(" -include \\S+cmake_pch\\.hxx| -Winvalid-pch| -Werror| -Wno-restrict| -Wno-maybe-uninitialized"; "")]' \
  build/compile_commands.json >"$work/compile_commands.json"
jq -r '.[].file' "$work/compile_commands.json" >"$work/compile_commands.json.files"

if $all; then
  mapfile -t files < <(grep -v "/build/" "$work/compile_commands.json.files")
elif ((${#files[@]} == 0)); then
  files=("${fixed[@]}")
  if git rev-parse -q --verify "$base^{commit}" >/dev/null; then
    while read -r changed; do
      [[ $changed == *.h ]] && changed=${changed%.h}.cpp
      files+=("$changed")
    done < <(git diff --name-only --diff-filter=d "$base" -- '*.cpp' '*.h')
  fi
fi

# Only files that the build compiles, each once.
mapfile -t files < <(for file in "${files[@]}"; do
  [[ $file == /* ]] || file=$PWD/$file
  grep -qxF "$file" "$work/compile_commands.json.files" && echo "$file"
done | sort -u)
((${#files[@]})) || { echo "tidy: nothing to check"; exit 0; }

check() {
  local out
  out=$(clang-tidy -p "$2" --quiet "$1" 2>&1) || true
  if grep "clang-diagnostic-error" <<<"$out" | grep -qv "^$PWD/"; then
    echo "skipped (clang can't compile it): ${1#"$PWD"/}" >"$2/$(basename "$1").$$.$RANDOM.skip"
  elif grep -q "warning:\|error:" <<<"$out"; then
    grep "warning:\|error:" <<<"$out" >"$2/$(basename "$1").$$.$RANDOM.found"
  fi
  return 0
}
export -f check
printf '%s\n' "${files[@]}" | xargs -P "$(nproc)" -I{} bash -c 'check "$1" "$2"' _ {} "$work"

cat "$work"/*.skip 2>/dev/null || true
if compgen -G "$work/*.found" >/dev/null; then
  sort -u "$work"/*.found
  echo "tidy: findings in $(ls "$work"/*.found | wc -l) of ${#files[@]} files" >&2
  exit 1
fi
echo "tidy: ${#files[@]} files, no findings"

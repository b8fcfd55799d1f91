# The first three routes of the career by the keys, cleanly, in the traffic of two more seeds.
source "$(dirname "$0")/../common.sh"

for seed in 2 3; do
  rm -rf "$work/profile"
  play --seed "$seed" <<<"include ../parts/by_keys.play" >"$work/said" 2>&1 ||
    fail "seed $seed: $(grep -A3 'failed' "$work/said")"
done

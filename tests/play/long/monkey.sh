#!/bin/bash
# Half an hour of random play on each seed: odd ones as a new player, even ones as a rich one.
# SEEDS and MONKEY_SECONDS choose others, for instance for a build with the sanitizers.
source "$(dirname "$0")/../common.sh"

for seed in ${SEEDS:-1 2 3 4 5 6 7 8}; do
  rm -rf "$work/profile"
  {
    if ((seed % 2)); then echo boot; else echo 'include ../garage/parts/rich.play'; fi
    echo "monkey ${MONKEY_SECONDS:-1800}"
  } | play --seed "$seed" || fail "seed $seed"
done

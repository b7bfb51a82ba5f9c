#!/usr/bin/env bash
# Installs what is missing, then builds and runs the whole test suite twice:
# an optimised build, and one with AddressSanitizer and UndefinedBehaviorSanitizer.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh
jobs=$(nproc)
status=0
for kind in release asan; do
  bash scripts/build.sh "$kind"
  dir=build; [ "$kind" = asan ] && dir=build-asan
  echo "== tests ($kind)"
  ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
    ctest --test-dir "$dir" -j "$jobs" --output-on-failure --timeout 600 || status=1
  if [ "$kind" = release ]; then
    # Each binary whole, in three shuffled orders: a test that leans on what another left behind in
    # the shared model state fails here although it passes in a process of its own. The orders are
    # fixed, so a failure here is the same on every machine.
    echo "== tests ($kind, each binary whole in shuffled order)"
    for t in "$dir"/tests/*_tests; do
      name=$(basename "$t")
      for seed in 1 2 3; do
        (cd "$dir" && "./tests/$name" --gtest_shuffle --gtest_random_seed=$seed --gtest_brief=1 \
          >"shuffled-$name-$seed.log" 2>&1) ||
          { echo "FAILED in shuffled order $seed: $name (see $dir/shuffled-$name-$seed.log)"; status=1; }
      done
    done
  fi
done
exit $status

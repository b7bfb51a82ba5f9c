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
    # Each binary whole, in shuffled order, three times: a test that leans on what another left
    # behind in the shared model state fails here although it passes in a process of its own.
    echo "== tests ($kind, each binary whole in shuffled order)"
    for t in "$dir"/tests/*_tests; do
      name=$(basename "$t")
      (cd "$dir" && "./tests/$name" --gtest_shuffle --gtest_repeat=3 --gtest_brief=1 >"shuffled-$name.log" 2>&1) ||
        { echo "FAILED in shuffled order: $name (see $dir/shuffled-$name.log)"; status=1; }
    done
  fi
done
exit $status

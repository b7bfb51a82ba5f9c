#!/usr/bin/env bash
# Installs what is missing, builds, and runs the main job on the bundled sample data.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh
bash scripts/build.sh release
./build/bin/tarvo --version
./build/bin/tarvo libraries

# The catchment driver on the sample catchment, in a work folder of its own.
work=$(mktemp -d "${TMPDIR:-/tmp}/tarvo-sample.XXXXXX")
cp examples/catchment/*.csv "$work"/
if [ -f examples/farm/FrvTarvo.dat ]; then cp examples/farm/FrvTarvo.dat "$work"/; fi
./build/bin/tarvo catchment "$work/parcels.csv" "$work/result1.txt" "$work/result2.txt" "$work/result3.txt" \
  "$work/result4.txt" --dir "$work"
for n in 1 2 3 4; do
  echo "== result table $n: $work/result$n.txt (first lines)"
  head -n 5 "$work/result$n.txt" | cut -c 1-160
done
echo "== log: $work/tarvmod_test.txt (first lines)"
head -n 16 "$work/tarvmod_test.txt"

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
cp examples/catchment/*.csv examples/catchment/FrvTarvo.dat "$work"/

# One farm-model call as a host makes it: dairy, region 4, soil order 1, flat, 1200 mm, 2.8 cows/ha,
# 1 t/ha of supplement type 2, built-in regional tables (the model still wants FrvTarvo.dat beside it).
root=$(pwd)
echo "== tarvo farm 1 4 1 1 1200 1 2.8 0 0 0 0 1 2 0"
(cd "$work" && "$root/build/bin/tarvo" farm 1 4 1 1 1200 1 2.8 0 0 0 0 1 2 0)

./build/bin/tarvo catchment "$work/parcels.csv" "$work/result1.txt" "$work/result2.txt" "$work/result3.txt" \
  "$work/result4.txt" --dir "$work"
for n in 1 2 3 4; do
  echo "== result table $n: $work/result$n.txt (first lines)"
  head -n 5 "$work/result$n.txt" | cut -c 1-160
done
echo "== log: $work/tarvmod_test.txt (first lines)"
head -n 16 "$work/tarvmod_test.txt"

#!/usr/bin/env bash
# fuzz.sh [seconds]: builds every libFuzzer target with clang (the whole build instrumented for
# coverage, with AddressSanitizer and UBSan) in build-fuzz/, then runs each for the given time
# (default 60 s). Not part of CI. A crash leaves its input in build-fuzz/findings/<target>/.
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${1:-60}
command -v clang++ >/dev/null || { echo "fuzz.sh needs clang++ (apt-get install clang)" >&2; exit 2; }
bash scripts/setup.sh
flags="-fsanitize=fuzzer-no-link,address,undefined -fno-omit-frame-pointer"
CXX=clang++ CC=clang cmake -S . -B build-fuzz -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DTARVO_FUZZ=ON \
  -DTARVO_BENCH=OFF -DBUILD_TESTING=OFF "-DCMAKE_CXX_FLAGS=$flags" "-DCMAKE_C_FLAGS=$flags" >/dev/null
# Only the fuzz targets and the static libraries under them: the shared deliverables cannot link
# against a coverage runtime that only an executable carries.
targets=$(ninja -C build-fuzz -t targets all | sed -n 's/^\([a-z_]*_fuzz\): .*/\1/p' | sort -u)
cmake --build build-fuzz -j "$(nproc)" --target $targets
status=0
for target in build-fuzz/bin/*_fuzz; do
  name=$(basename "$target")
  mkdir -p "build-fuzz/findings/$name" "build-fuzz/corpus/$name"
  echo "== $name ($seconds s)"
  (cd "build-fuzz/findings/$name" && "$OLDPWD/$target" -max_total_time="$seconds" -print_final_stats=1 \
    "$OLDPWD/build-fuzz/corpus/$name") || status=1
done
exit $status

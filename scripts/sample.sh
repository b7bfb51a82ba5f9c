#!/usr/bin/env bash
# Installs what is missing, builds, and runs the main job on the bundled sample data.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh
bash scripts/build.sh release
./build/bin/tarvo --version
./build/bin/tarvo --help
./build/bin/tarvo libraries

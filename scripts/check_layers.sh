#!/usr/bin/env bash
# Fails when a farm folder includes a folder above it. farm/blocks, farm/system and farm/checks are
# one level and may include each other.
set -euo pipefail
root=${1:-$(cd "$(dirname "$0")/.." && pwd)}
cd "$root"
grep -Ho '#include "farm/[a-z_]*/' farm/*/*.h farm/*/*.cpp | awk -F'[:/"]' '
  BEGIN { split("data science inputs processes blocks run", names, " ")
          for (i in names) level[names[i]] = i; level["system"] = level["blocks"]; level["checks"] = level["blocks"] }
  { own = $2; used = $6
    if (level[used] > level[own]) { print $1 "/" $2 "/" $3 " includes farm/" used ", a layer above farm/" own; bad = 1 } }
  END { exit bad }'

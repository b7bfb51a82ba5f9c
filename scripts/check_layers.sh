#!/usr/bin/env bash
# Fails when a farm folder includes a folder above it. farm/blocks, farm/system and farm/checks are
# one level and may include each other.
set -euo pipefail
root=${1:-$(cd "$(dirname "$0")/.." && pwd)}
level() {
  case $1 in
    data) echo 1 ;; science) echo 2 ;; inputs) echo 3 ;; processes) echo 4 ;;
    blocks|system|checks) echo 5 ;; run) echo 6 ;; *) echo 0 ;;
  esac
}
bad=0
for dir in "$root"/farm/*/; do
  name=$(basename "$dir")
  own=$(level "$name")
  while IFS= read -r line; do
    file=${line%%:*}
    used=$(sed -E 's#.*"farm/([a-z_]+)/.*#\1#' <<< "$line")
    if (( $(level "$used") > own )); then
      echo "${file#$root/} includes farm/$used, a layer above farm/$name"
      bad=1
    fi
  done < <(grep -Ho '#include "farm/[a-z_]*/' "$dir"*.h "$dir"*.cpp 2>/dev/null || true)
done
exit $bad

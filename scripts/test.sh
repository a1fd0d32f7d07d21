#!/usr/bin/env bash
# Runs every test: installs what is missing, builds, creates the Wine prefix,
# runs the native tests (ASan/UBSan), the fuzz corpus replays and the Win32
# tests under Wine in one virtual display, and ends with "N passed, N failed".
set -uo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build="$root/build"

bash "$root/scripts/install-deps.sh" || exit 1
bash "$root/scripts/build.sh" || { echo "build failed"; echo "0 passed, 1 failed"; exit 1; }
source "$root/scripts/wine-env.sh"
echo "wine: $(wine --version), prefix $WINEPREFIX"

passed=0
failed=0
run_ctest() {  # <label> <build dir> [ctest args...]
  local label=$1 dir=$2
  shift 2
  local log="$build/ctest-$label.log"
  echo "== $label tests"
  ctest --test-dir "$dir" --output-on-failure --timeout 600 "$@" 2>&1 | tee "$log"
  local summary
  summary=$(grep -E '^[0-9]+% tests passed, [0-9]+ tests? failed out of [0-9]+' "$log" | tail -1)
  if [ -z "$summary" ]; then
    echo "$label: ctest produced no summary"
    failed=$((failed + 1))
    return
  fi
  local f total
  f=$(echo "$summary" | sed -E 's/.* ([0-9]+) tests? failed out of ([0-9]+).*/\1/')
  total=$(echo "$summary" | sed -E 's/.* failed out of ([0-9]+).*/\1/')
  passed=$((passed + total - f))
  failed=$((failed + f))
}

run_ctest native "$build/native" -j "$(nproc)"
run_ctest fuzz "$build/fuzz" -j "$(nproc)"
# One virtual display for all Wine tests; they run one at a time because they
# share the prefix's registry and named kernel objects.
source "$root/scripts/display.sh"
start_display
run_ctest win32 "$build/win32" -j 1
wineserver -k 2>/dev/null || true
stop_display

echo "$passed passed, $failed failed"
[ "$failed" -eq 0 ]

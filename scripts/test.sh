#!/usr/bin/env bash
# Runs every test: installs what is missing, builds, makes the Wine prefix,
# runs the native tests (ASan/UBSan), the fuzz corpus replays and the Windows
# tests under Wine in one virtual display, and ends with "N passed, N failed".
# The Windows tests run on the shipped 32-bit build where the kernel runs
# 32-bit programs, else on the 64-bit build of the same sources under wine64,
# followed by one run of the 32-bit build under emulation (scripts/machine.sh,
# scripts/smoke32.sh).
set -uo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build="$root/build"

bash "$root/scripts/install-deps.sh" || exit 1
source "$root/scripts/machine.sh"
builds=(win32 native fuzz)
[ "$ZELTO_TEST_BUILD" = win64 ] && builds+=(win64)
bash "$root/scripts/build.sh" "${builds[@]}" || { echo "build failed"; echo "0 passed, 1 failed"; exit 1; }
source "$root/scripts/wine-env.sh"
if [ "$ZELTO_NATIVE32" = 1 ]; then
  machine="this machine runs 32-bit programs"
else
  machine="this machine runs no 32-bit program"
fi
if [ "$ZELTO_TEST_BUILD" = win32 ]; then
  route="the shipped 32-bit build (build/win32) under $($ZELTO_WINE --version)"
else
  route="the 64-bit build of the same sources (build/win64) under wine64 $($ZELTO_WINE --version)"
fi
echo "machine: $machine; Windows tests run on $route, prefix $WINEPREFIX"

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
# One virtual display and one lasting Wine server for all Windows tests; they
# run one at a time because they share the prefix's registry and named kernel
# objects.
source "$root/scripts/display.sh"
start_display
zelto_wine_up
run_ctest "windows-$ZELTO_TEST_BUILD" "$build/$ZELTO_TEST_BUILD" -j 1
zelto_wine_down

not_run=""
if [ "$ZELTO_TEST_BUILD" = win64 ]; then
  echo "== the shipped 32-bit build under emulation"
  smoke_status=0
  bash "$root/scripts/smoke32.sh" || smoke_status=$?
  case "$smoke_status" in
    0) passed=$((passed + 1)) ;;
    3) not_run="the shipped 32-bit binaries were NOT run on this machine (see smoke32 above); the Windows tests ran on the 64-bit build" ;;
    *) failed=$((failed + 1)) ;;
  esac
fi
stop_display

echo "Windows tests ran on $route."
[ -n "$not_run" ] && echo "note: $not_run."
echo "$passed passed, $failed failed"
[ "$failed" -eq 0 ]

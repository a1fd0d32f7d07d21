#!/usr/bin/env bash
# The demo: starts the test host with both plug-ins on the sample score, takes
# a screenshot of the host window with its menus, runs the plug-ins' menu
# items, saves the document, and writes everything into one output folder,
# named at the end.  Usage: scripts/demo.sh [output folder]
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build="$root/build"
out=${1:-"$root/out/demo-$(date +%Y%m%d-%H%M%S)"}
mkdir -p "$out"
out=$(cd "$out" && pwd)

bash "$root/scripts/install-deps.sh"
bash "$root/scripts/build.sh" win32
source "$root/scripts/wine-env.sh"
source "$root/scripts/display.sh"
start_display

status=0
wine "$build/win32/bin/FINALE.EXE" --script "$root/demo/demo.zs" --out "$out" \
  --transcript "$out/transcript.txt" >/dev/null || status=$?
wineserver -k 2>/dev/null || true
stop_display

cat "$out/transcript.txt"
echo
echo "demo output: $out"
ls -1 "$out" | sed 's/^/  /'
exit "$status"

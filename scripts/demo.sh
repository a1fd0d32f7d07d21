#!/usr/bin/env bash
# The demo: starts the test host with both plug-ins on the sample score, takes
# a screenshot of the host window with its menus, runs the plug-ins' menu
# items, saves the document, shows a report in the report viewer (and the same
# file in headless Chromium), and writes everything into one output folder,
# named at the end.  Where the kernel runs no 32-bit program the demo runs the
# 64-bit build of the same sources under wine64, and its transcript says so.
# Usage: scripts/demo.sh [output folder]
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build="$root/build"
out=${1:-"$root/out/demo-$(date +%Y%m%d-%H%M%S)"}
mkdir -p "$out"
out=$(cd "$out" && pwd)

bash "$root/scripts/install-deps.sh"
source "$root/scripts/machine.sh"
bash "$root/scripts/build.sh" "$ZELTO_TEST_BUILD"
source "$root/scripts/wine-env.sh"
source "$root/scripts/display.sh"
start_display

if [ "$ZELTO_TEST_BUILD" = win32 ]; then
  about="the shipped 32-bit build (build/win32)"
elif [ "$ZELTO_NATIVE32" = 0 ]; then
  about="the 64-bit build of the same sources (build/win64) under wine64: this machine runs no 32-bit program"
else
  about="the 64-bit build of the same sources (build/win64) under wine64, chosen with ZELTO_TEST_BUILD"
fi
status=0
"$ZELTO_WINE" "$build/$ZELTO_TEST_BUILD/bin/FINALE.EXE" --script "$root/demo/demo.zs" --out "$out" \
  --transcript "$out/transcript.txt" >/dev/null || status=$?
# The report viewer, with the test plug-in that shows reports, run from the
# output folder so the files it writes land there.
(cd "$out" && "$ZELTO_WINE" "$build/$ZELTO_TEST_BUILD/bin/FINALE.EXE" \
  --plugins "$build/$ZELTO_TEST_BUILD/bin/WindowProbePlugins/Report" --script "$root/demo/report_viewer.zs" \
  --out "$out" --transcript "$out/report-transcript.txt" >/dev/null) || status=$?
zelto_wine_down
stop_display
if [ -f "$out/transcript.txt" ]; then
  sed -i "1i # demo run on $about" "$out/transcript.txt"
fi
# The same report file in a real browser, beside the viewer's picture.
bash "$root/scripts/demo-browser.sh" "$out" || true

cat "$out/transcript.txt"
[ -f "$out/report-transcript.txt" ] && cat "$out/report-transcript.txt"
echo
echo "demo output: $out"
ls -1 "$out" | sed 's/^/  /'
exit "$status"

#!/usr/bin/env bash
# The demo's browser view of the report the viewer showed: headless Chromium
# from Debian's packages (installed here, for the demo only; the tests never
# need it) renders report-plain.html of the output folder to
# report-chromium.png, and the viewer's and the browser's pictures side by side
# in report-side-by-side.png.  When
# Chromium cannot be installed or run here, it says so and the demo goes on.
# Usage: scripts/demo-browser.sh <output folder>
set -uo pipefail
out=$1
page="$out/report-plain.html"
[ -f "$page" ] || { echo "demo: no report file to show in a browser"; exit 0; }
if ! command -v chromium >/dev/null 2>&1; then
  echo "demo: installing chromium for the browser's picture of the report"
  if ! { apt-get update -qq && apt-get install -y -qq --no-install-recommends chromium; } >"$out/chromium-install.log" 2>&1; then
    echo "demo: chromium could not be installed here (see chromium-install.log); the browser's picture is left out"
    exit 0
  fi
fi
# The viewer's client area is 802 pixels wide; the browser gets a window of the same width.
if ! timeout 120 chromium --headless --no-sandbox --disable-gpu --hide-scrollbars --window-size=802,1100 \
    --screenshot="$out/report-chromium.png" "file://$page" >"$out/chromium.log" 2>&1 || [ ! -s "$out/report-chromium.png" ]; then
  echo "demo: chromium did not run here (see chromium.log); the browser's picture is left out"
  exit 0
fi
echo "demo: report-chromium.png is the same report file rendered by Chromium"
# Side by side: a page holding both pictures, photographed by the same browser.
cat >"$out/report-side-by-side.html" <<'HTML'
<!DOCTYPE html>
<html><body style="margin:8px; font-family: sans-serif; white-space: nowrap">
<div style="display:inline-block; vertical-align:top; margin-right:16px">
<p>The suite's report viewer (test host under Wine)</p><img src="report-viewer.png"></div>
<div style="display:inline-block; vertical-align:top">
<p>The same file in Chromium</p><img src="report-chromium.png"></div>
</body></html>
HTML
if timeout 120 chromium --headless --no-sandbox --disable-gpu --hide-scrollbars --window-size=1880,1180 \
    --screenshot="$out/report-side-by-side.png" "file://$out/report-side-by-side.html" >>"$out/chromium.log" 2>&1 \
    && [ -s "$out/report-side-by-side.png" ]; then
  echo "demo: report-side-by-side.png: the viewer (left) and Chromium (right)"
fi

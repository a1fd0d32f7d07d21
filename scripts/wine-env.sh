# Sourced by the test and demo commands: one Wine prefix per build tree,
# created once, with the Mono and Gecko installers switched off so no prompt
# can appear; English locale so the ANSI code page is 1252.
# Expects $build (the build folder).
export WINEPREFIX="$build/wineprefix"
export WINEARCH=win32
export WINEDLLOVERRIDES="mscoree,mshtml="
export WINEDEBUG=-all
export LANG=en_US.UTF-8 LC_ALL=en_US.UTF-8
if [ ! -f "$WINEPREFIX/system.reg" ]; then
  echo "wine: creating the prefix $WINEPREFIX"
  wineboot -i >/dev/null 2>&1
  wineserver -w
fi

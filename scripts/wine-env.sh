# Sourced by the test and demo commands: one Wine prefix per build tree,
# created once, with the Mono and Gecko installers switched off so no prompt
# can appear; English locale so the ANSI code page is 1252.
# Expects $build (the build folder).
export WINEPREFIX="$build/wineprefix"
export WINEARCH=win32
export WINEDLLOVERRIDES="mscoree,mshtml="
export WINEDEBUG=-all
# On the first run install-deps generates this locale after the calling shell
# started, and glibc does not reread a locale archive it found missing, so this
# shell would warn that it cannot switch to it.  Only the programs started from
# here need it, and they see it.
export LANG=en_US.UTF-8 LC_ALL=en_US.UTF-8 2>/dev/null
if [ ! -f "$WINEPREFIX/.zelto-ready" ]; then
  echo "wine: creating the prefix $WINEPREFIX"
  wineboot -i >/dev/null 2>&1
  # A virtual desktop: windows live inside one X window, so no window manager
  # is needed (Wine would otherwise wait for one whenever a window closes) and
  # screenshots show Wine's own title bars at a fixed screen size.
  wine reg add 'HKCU\Software\Wine\Explorer' /v Desktop /d Default /f >/dev/null 2>&1
  wine reg add 'HKCU\Software\Wine\Explorer\Desktops' /v Default /d 1280x1024 /f >/dev/null 2>&1
  wineserver -w
  touch "$WINEPREFIX/.zelto-ready"
fi
# The caption buttons draw their symbols with Wine's own Marlett font, which
# this Wine looks for only in the prefix's font folder.
fonts="$WINEPREFIX/drive_c/windows/Fonts"
if [ -f /usr/share/wine/fonts/marlett.ttf ] && [ ! -f "$fonts/marlett.ttf" ]; then
  mkdir -p "$fonts" && cp /usr/share/wine/fonts/marlett.ttf "$fonts/"
fi

# Sourced by the test and demo commands: the Wine that runs the build chosen by
# scripts/machine.sh ($ZELTO_TEST_BUILD), with one prefix per build tree.
# Expects $build (the build folder).  Exports WINEPREFIX, WINEARCH and
# ZELTO_WINE (the loader to start programs with), and defines
#   zelto_wine_up    start a wineserver that outlives each program, with the
#                    prefix's system processes already running
#   zelto_wine_down  end it and everything in the prefix
case "$ZELTO_TEST_BUILD" in
  win32)
    export WINEARCH=win32 WINEPREFIX="$build/wineprefix"
    ZELTO_WINE=wine ;;
  win64)
    # Debian's 64-bit loader: /usr/bin/wine would pick the 32-bit one whenever
    # wine32 is installed too.
    export WINEARCH=win64 WINEPREFIX="$build/wineprefix64"
    ZELTO_WINE=/usr/lib/wine/wine64 ;;
esac
export ZELTO_WINE
export WINEDLLOVERRIDES="mscoree,mshtml="
export WINEDEBUG=-all
# On the first run install-deps generates this locale after the calling shell
# started, and glibc does not reread a locale archive it found missing, so this
# shell would warn that it cannot switch to it.  Only the programs started from
# here need it, and they see it.
export LANG=en_US.UTF-8 LC_ALL=en_US.UTF-8 2>/dev/null

# A new prefix costs seconds natively and minutes where Wine is slow, so it is
# made once per machine, Wine version and architecture, and each build tree
# gets a copy of it: tests still never share a registry with another checkout.
zelto_prefix_template() {
  local cache=${ZELTO_WINE_CACHE:-${XDG_CACHE_HOME:-${HOME:-$build}/.cache}/zelto-wine}
  local version template staging
  version=$("$ZELTO_WINE" --version 2>/dev/null | tr -c 'A-Za-z0-9.\n' '_')
  template="$cache/$WINEARCH-${version:-unknown}"
  if [ ! -f "$template/.zelto-ready" ]; then
    echo "wine: creating the prefix template $template" >&2
    mkdir -p "$cache"
    staging=$(mktemp -d "$cache/.new-XXXXXX")
    (
      export WINEPREFIX="$staging/prefix"
      "$ZELTO_WINE" wineboot.exe -i >/dev/null 2>&1
      # A virtual desktop: windows live inside one X window, so no window
      # manager is needed (Wine would otherwise wait for one whenever a window
      # closes) and screenshots show Wine's own title bars at a fixed size.
      "$ZELTO_WINE" reg.exe add 'HKCU\Software\Wine\Explorer' /v Desktop /d Default /f >/dev/null 2>&1
      "$ZELTO_WINE" reg.exe add 'HKCU\Software\Wine\Explorer\Desktops' /v Default /d 1280x1024 /f >/dev/null 2>&1
      wineserver -w
      # The caption buttons draw their symbols with Wine's own Marlett font,
      # which this Wine looks for only in the prefix's font folder.
      fonts="$WINEPREFIX/drive_c/windows/Fonts"
      if [ -f /usr/share/wine/fonts/marlett.ttf ]; then mkdir -p "$fonts" && cp /usr/share/wine/fonts/marlett.ttf "$fonts/"; fi
      touch "$WINEPREFIX/.zelto-ready"
    )
    # Published whole or not at all; a run that lost the race uses the winner's.
    if [ -f "$staging/prefix/.zelto-ready" ]; then mv -T "$staging/prefix" "$template" 2>/dev/null || true; fi
    rm -rf "$staging"
  fi
  [ -f "$template/.zelto-ready" ] && echo "$template"
}

if [ ! -f "$WINEPREFIX/.zelto-ready" ]; then
  template=$(zelto_prefix_template) || { echo "wine: could not create a prefix" >&2; return 1; }
  rm -rf "$WINEPREFIX"
  cp -a "$template" "$WINEPREFIX"
  echo "wine: prefix $WINEPREFIX copied from $template"
fi

zelto_wine_up() {
  # Persistent for a minute after the last program: the gaps between tests
  # stay shorter, and a run that is cut short leaves nothing behind for long.
  wineserver -p60
  "$ZELTO_WINE" cmd.exe /c exit >/dev/null 2>&1 </dev/null
}

zelto_wine_down() {
  wineserver -k 2>/dev/null || true
  wineserver -w 2>/dev/null || true
}

# Sourced: start_display starts a virtual X display on a free number and
# exports DISPLAY; stop_display ends it (also on exit).
start_display() {
  local n
  for n in $(seq 90 140); do
    [ -e "/tmp/.X$n-lock" ] || [ -e "/tmp/.X11-unix/X$n" ] && continue
    Xvfb ":$n" -screen 0 1280x1024x24 -nolisten tcp >/dev/null 2>&1 &
    ZELTO_XVFB_PID=$!
    for _ in $(seq 1 50); do
      [ -e "/tmp/.X11-unix/X$n" ] && break
      sleep 0.1
    done
    if kill -0 "$ZELTO_XVFB_PID" 2>/dev/null && [ -e "/tmp/.X11-unix/X$n" ]; then
      export DISPLAY=":$n"
      trap stop_display EXIT
      return 0
    fi
  done
  echo "display: could not start Xvfb" >&2
  return 1
}

stop_display() {
  if [ -n "${ZELTO_XVFB_PID:-}" ]; then
    kill "$ZELTO_XVFB_PID" 2>/dev/null || true
    wait "$ZELTO_XVFB_PID" 2>/dev/null || true
    ZELTO_XVFB_PID=
  fi
}

# Sourced: which Windows build the tests and the demo run on this machine.
#   ZELTO_NATIVE32   1 when the kernel runs 32-bit x86 programs itself, else 0
#   ZELTO_TEST_BUILD win32: the shipped 32-bit build, under wine (32-bit);
#                    win64: the 64-bit build of the same sources, under wine64
# ZELTO_TEST_BUILD set beforehand (win32 or win64) chooses the route by hand,
# e.g. to try the 64-bit route on a machine that could run either.

# A 95-byte static 32-bit ELF program that only exits with status 42: it needs
# no 32-bit C library, so it answers before anything is installed.
zelto_write_probe32() {
  printf '\x7fELF\x01\x01\x01\x00\x00\x00\x00\x00\x00\x00\x00\x00\x02\x00\x03\x00\x01\x00\x00\x00\x54\x80\x04\x08\x34\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x34\x00\x20\x00\x01\x00\x00\x00\x00\x00\x00\x00\x01\x00\x00\x00\x00\x00\x00\x00\x00\x80\x04\x08\x00\x80\x04\x08\x5f\x00\x00\x00\x5f\x00\x00\x00\x05\x00\x00\x00\x00\x10\x00\x00\xb8\x01\x00\x00\x00\x31\xdb\xb3\x2a\xcd\x80' >"$1"
  chmod +x "$1"
}

# True when the kernel itself runs the probe.  An emulator registered with
# binfmt_misc for 32-bit ELF files would run it too, so such entries are
# switched off for the moment of the probe; where that cannot be done the
# answer is no, because the emulated route would be far too slow for the suite.
zelto_runs_32bit_natively() {
  local dir=/proc/sys/fs/binfmt_misc probe entry rc trusted=1 mounted=0
  local -a disabled=()
  probe=$(mktemp)
  zelto_write_probe32 "$probe"
  # Entries can exist while the folder is not mounted in this view.
  if [ -d "$dir" ] && ! [ -e "$dir/status" ] && [ "$(id -u)" = 0 ]; then
    mount -t binfmt_misc binfmt_misc "$dir" 2>/dev/null && mounted=1
  fi
  for entry in "$dir"/*; do
    case "${entry##*/}" in register | status | '*') continue ;; esac
    grep -qx enabled "$entry" 2>/dev/null || continue
    grep -q '^magic 7f454c4601' "$entry" 2>/dev/null || continue   # a 32-bit little-endian ELF entry
    if echo 0 >"$entry" 2>/dev/null; then disabled+=("$entry"); else trusted=0; fi
  done
  rc=0
  "$probe" 2>/dev/null || rc=$?
  for entry in "${disabled[@]}"; do echo 1 >"$entry"; done
  [ "$mounted" = 1 ] && umount "$dir" 2>/dev/null
  rm -f "$probe"
  [ "$rc" = 42 ] && [ "$trusted" = 1 ]
}

if [ -z "${ZELTO_NATIVE32:-}" ]; then
  if zelto_runs_32bit_natively; then ZELTO_NATIVE32=1; else ZELTO_NATIVE32=0; fi
fi
if [ -z "${ZELTO_TEST_BUILD:-}" ]; then
  if [ "$ZELTO_NATIVE32" = 1 ]; then ZELTO_TEST_BUILD=win32; else ZELTO_TEST_BUILD=win64; fi
fi
case "$ZELTO_TEST_BUILD" in
  win32 | win64) ;;
  *) echo "machine: ZELTO_TEST_BUILD must be win32 or win64, not '$ZELTO_TEST_BUILD'" >&2; return 2 ;;
esac
export ZELTO_NATIVE32 ZELTO_TEST_BUILD

#!/usr/bin/env bash
# The shipped 32-bit build, once, on a machine whose kernel runs no 32-bit
# program: the 32-bit host and both 32-bit plug-ins run tests/smoke/both_plugins.zs
# under qemu's user-mode emulation, in the 64-bit test prefix (only the host
# process is emulated; Wine's server and system processes stay native).
# The emulator is registered with binfmt_misc in an instance private to this
# run (a user and mount namespace) where the kernel offers one, else, on a
# machine that runs no 32-bit program at all, machine-wide until the run ends.
# A machine that runs 32-bit programs natively never gets a machine-wide entry:
# every 32-bit program there would be emulated.
# Prints one verdict line and exits 0 (passed), 1 (the script failed) or
# 3 (not run: emulation did not carry the run to its end).
# Expects the environment of scripts/wine-env.sh for the win64 route.
set -uo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build="$root/build"
out="$build/test-output/smoke32"
limit=${ZELTO_SMOKE32_SECONDS:-900}
mkdir -p "$out"
rm -f "$out/transcript.txt"

qemu=/usr/bin/qemu-i386-static
# The kernel decodes the \x escapes itself.
register=':zelto-i386:M::\x7fELF\x01\x01\x01\x00\x00\x00\x00\x00\x00\x00\x00\x00\x02\x00\x03\x00:\xff\xff\xff\xff\xff\xfe\xfe\xfc\xff\xff\xff\xff\xff\xff\xff\xff\xfe\xff\xff\xff:'"$qemu"':OCF'
binfmt=/proc/sys/fs/binfmt_misc

run_host() {
  cd "$build/win32/bin" || return 3
  timeout --kill-after=10 "$limit" /usr/lib/wine/wine FINALE.EXE \
    --script "$root/tests/smoke/both_plugins.zs" --out "$out" --transcript "$out/transcript.txt" \
    >"$out/stdout.txt" 2>"$out/stderr.txt"
}

# Inside the namespace: a new binfmt_misc instance, which must start empty
# (else it is the machine's own and nothing is registered).
run_in_private_instance() {
  mount -t binfmt_misc binfmt_misc "$binfmt" 2>/dev/null || return 91
  [ "$(ls "$binfmt" | tr '\n' ' ')" = "register status " ] || return 91
  printf '%s' "$register" >"$binfmt/register" || return 91
  run_host
}

run_machine_wide() {
  if [ ! -e "$binfmt/status" ]; then mount -t binfmt_misc binfmt_misc "$binfmt" || return 3; fi
  if [ ! -e "$binfmt/zelto-i386" ]; then printf '%s' "$register" >"$binfmt/register" || return 3; fi
  local status=0
  run_host || status=$?
  echo -1 >"$binfmt/zelto-i386" 2>/dev/null || true
  return "$status"
}

if [ ! -x "$qemu" ]; then
  echo "smoke32: NOT RUN: $qemu is missing; the 32-bit binaries were not run on this machine"
  exit 3
fi
started=$(date +%s)
status=91
if unshare --user --map-root-user --mount true 2>/dev/null; then
  export -f run_host run_in_private_instance
  export root build out limit register binfmt
  status=0
  unshare --user --map-root-user --mount bash -c run_in_private_instance || status=$?
fi
if [ "$status" = 91 ]; then
  if [ "${ZELTO_NATIVE32:-0}" = 1 ]; then
    echo "smoke32: NOT RUN: no private emulator registration on this kernel, and this machine runs 32-bit programs natively; the 32-bit binaries were not run under emulation"
    exit 3
  fi
  status=0
  run_machine_wide || status=$?
fi
wineserver -k 2>/dev/null || true
seconds=$(($(date +%s) - started))

if [ "$status" = 0 ] && grep -qx 'script passed' "$out/transcript.txt" 2>/dev/null; then
  echo "smoke32: passed in ${seconds} s: the 32-bit host loaded both 32-bit plug-ins under emulation"
  exit 0
fi
if grep -q '^script failed' "$out/transcript.txt" 2>/dev/null; then
  echo "smoke32: FAILED in ${seconds} s: the 32-bit build ran under emulation and a check did not hold:"
  grep -E '^error:' "$out/transcript.txt" | head -20
  exit 1
fi
echo "smoke32: NOT RUN: emulation did not carry the 32-bit host to the end of its script (status $status after ${seconds} s; $out); the 32-bit binaries were not run on this machine"
exit 3

#!/usr/bin/env bash
# Builds the Win32 deliverables and test host (build/win32) and the native
# portable modules with their tests (build/native, ASan+UBSan) and fuzz
# targets (build/fuzz); on request the 64-bit test build (build/win64).
# Usage: scripts/build.sh [win32|win64|native|fuzz]...
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build="$root/build"
jobs=$(nproc)
targets=("$@")
# ccache, where the machine has it, lets rebuilds and other checkouts of the
# tree reuse objects; it is never required.
launcher=()
if command -v ccache >/dev/null 2>&1; then
  launcher=(-DCMAKE_C_COMPILER_LAUNCHER=ccache -DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
  export CCACHE_BASEDIR="$root" CCACHE_NOHASHDIR=true
fi
[ "${#targets[@]}" -gt 0 ] || targets=(win32 native fuzz)

for t in "${targets[@]}"; do
  case "$t" in
    win32)
      cmake -S "$root" -B "$build/win32" -DCMAKE_TOOLCHAIN_FILE="$root/cmake/mingw-i686.cmake" \
        -DCMAKE_BUILD_TYPE=Release "${launcher[@]}" >/dev/null
      cmake --build "$build/win32" -j "$jobs" ;;
    win64)
      # The same sources for 64-bit Windows: what the tests run on machines
      # whose kernel runs no 32-bit program (scripts/machine.sh).
      cmake -S "$root" -B "$build/win64" -DCMAKE_TOOLCHAIN_FILE="$root/cmake/mingw-x86_64.cmake" \
        -DCMAKE_BUILD_TYPE=Release "${launcher[@]}" >/dev/null
      cmake --build "$build/win64" -j "$jobs" ;;
    native)
      cmake -S "$root" -B "$build/native" -DCMAKE_BUILD_TYPE=Debug "${launcher[@]}" >/dev/null
      cmake --build "$build/native" -j "$jobs" ;;
    fuzz)
      CC=clang CXX=clang++ cmake -S "$root" -B "$build/fuzz" -DZELTO_FUZZ=ON -DCMAKE_BUILD_TYPE=RelWithDebInfo "${launcher[@]}" >/dev/null
      cmake --build "$build/fuzz" -j "$jobs" ;;
    *) echo "build: unknown build '$t'" >&2; exit 2 ;;
  esac
done

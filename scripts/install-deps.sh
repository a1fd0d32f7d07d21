#!/usr/bin/env bash
# Installs what building, testing and the demo need on Debian 12, as root:
# compilers and CMake, MinGW-w64 for i686, Wine with i386, a virtual X
# display, GoogleTest and Google Benchmark, and an English UTF-8 locale (so
# Wine's ANSI code page is 1252); on machines that run no 32-bit program also
# MinGW-w64 for x86-64, wine64 and qemu (scripts/machine.sh).  Does nothing when
# all is there.
#
# Packages go in without their recommended ones, so fonts-liberation, which
# Wine recommends, is named here: without Liberation Sans Wine falls back to
# DejaVu Sans for its default sans-serif face, and windows and screenshots on
# a fresh machine would differ from those where Wine came with what it
# recommends.
set -euo pipefail

packages=(
  ca-certificates make cmake g++ clang libclang-rt-14-dev
  googletest libgtest-dev libbenchmark-dev libgumbo-dev
  g++-mingw-w64-i686-posix gcc-mingw-w64-i686-posix binutils-mingw-w64-i686 mingw-w64-tools
  wine wine32:i386 fonts-wine fonts-liberation xvfb xauth locales procps
)
# Where the kernel runs no 32-bit program, the tests run a 64-bit build under
# wine64, and the shipped 32-bit build once under emulation.
source "$(dirname "$0")/machine.sh"
if [ "$ZELTO_TEST_BUILD" = win64 ]; then
  packages+=(g++-mingw-w64-x86-64-posix gcc-mingw-w64-x86-64-posix binutils-mingw-w64-x86-64 wine64 qemu-user-static)
fi

installed() { dpkg-query -W -f='${Status}' "$1" 2>/dev/null | grep -q "install ok installed"; }

missing=()
for p in "${packages[@]}"; do installed "$p" || missing+=("$p"); done

if [ "${#missing[@]}" -gt 0 ]; then
  if [ "$(id -u)" != 0 ]; then
    echo "install-deps: missing packages (${missing[*]}); run as root to install them" >&2
    exit 1
  fi
  if ! dpkg --print-foreign-architectures | grep -qx i386; then dpkg --add-architecture i386; fi
  echo "install-deps: installing ${missing[*]}"
  export DEBIAN_FRONTEND=noninteractive
  log=$(mktemp)
  # apt's output is shown only when it fails.
  if ! { apt-get update -qq && apt-get install -y -qq --no-install-recommends "${missing[@]}"; } >"$log" 2>&1; then
    cat "$log" >&2
    rm -f "$log"
    echo "install-deps: installing packages failed" >&2
    exit 1
  fi
  rm -f "$log"
fi

if ! locale -a 2>/dev/null | grep -qi '^en_US\.utf-\?8$'; then
  if [ "$(id -u)" = 0 ]; then
    sed -i 's/^# *\(en_US.UTF-8 UTF-8\)/\1/' /etc/locale.gen
    grep -q '^en_US.UTF-8 UTF-8' /etc/locale.gen || echo 'en_US.UTF-8 UTF-8' >> /etc/locale.gen
    locale-gen >/dev/null
  else
    echo "install-deps: the en_US.UTF-8 locale is missing; run as root to generate it" >&2
    exit 1
  fi
fi

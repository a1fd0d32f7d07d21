# Cross-build of the same sources for 64-bit Windows, run under wine64 on
# machines whose kernel runs no 32-bit program.  Only the tests use it: what
# ships is the i686 build (cmake/mingw-i686.cmake).
set(CMAKE_SYSTEM_PROCESSOR x86_64)
set(ZELTO_MINGW_TRIPLE x86_64-w64-mingw32)
include(${CMAKE_CURRENT_LIST_DIR}/mingw-common.cmake)
# Debian's 64-bit loader: /usr/bin/wine would pick the 32-bit one whenever
# wine32 is installed too.
set(CMAKE_CROSSCOMPILING_EMULATOR /usr/lib/wine/wine64)

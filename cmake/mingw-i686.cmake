# Cross compiling the shipped 32-bit Windows program with mingw-w64 (POSIX
# threads). The x86_64 toolchain builds the same tree for running the whole
# test set under 64-bit Wine; this build's smoke set runs under 32-bit Wine
# through qemu's user-mode emulation.
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR i686)

set(CMAKE_C_COMPILER i686-w64-mingw32-gcc-posix)
set(CMAKE_CXX_COMPILER i686-w64-mingw32-g++-posix)
set(CMAKE_RC_COMPILER i686-w64-mingw32-windres)

set(CMAKE_FIND_ROOT_PATH /usr/i686-w64-mingw32)
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)

# Test programs run under 32-bit Wine; the wrapper takes WINEPREFIX and
# DISPLAY from the environment that scripts/with-wine --win32 sets up.
set(CMAKE_CROSSCOMPILING_EMULATOR ${CMAKE_CURRENT_LIST_DIR}/../scripts/wine32-run)

# Single-precision scores must round as single precision: use SSE, not the
# x87 unit, whose wider registers can change a truncated quotient.
set(CMAKE_C_FLAGS_INIT "-msse2 -mfpmath=sse")
set(CMAKE_CXX_FLAGS_INIT "-msse2 -mfpmath=sse")

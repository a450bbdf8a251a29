# Cross-builds for 64-bit Windows (10 and 11) with Debian's mingw-w64, posix thread model:
#   cmake -S . -B build-windows -DCMAKE_TOOLCHAIN_FILE=cmake/mingw-w64-x86_64.cmake
# scripts/build-windows.sh configures it with the third-party libraries it builds first.
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_VERSION 10.0)
set(CMAKE_SYSTEM_PROCESSOR x86_64)

set(SMSDOCK_MINGW_TRIPLET x86_64-w64-mingw32)
set(CMAKE_C_COMPILER ${SMSDOCK_MINGW_TRIPLET}-gcc-posix)
set(CMAKE_CXX_COMPILER ${SMSDOCK_MINGW_TRIPLET}-g++-posix)
set(CMAKE_RC_COMPILER ${SMSDOCK_MINGW_TRIPLET}-windres)

# Libraries and headers only from the mingw-w64 tree and the prefixes given in
# CMAKE_PREFIX_PATH (the third-party build); programs such as pkg-config from the build machine.
set(CMAKE_FIND_ROOT_PATH /usr/${SMSDOCK_MINGW_TRIPLET} ${CMAKE_PREFIX_PATH})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

# Windows 10 is the oldest system the programs run on.
set(CMAKE_C_FLAGS_INIT "-D_WIN32_WINNT=0x0A00 -DWINVER=0x0A00")
set(CMAKE_CXX_FLAGS_INIT "-D_WIN32_WINNT=0x0A00 -DWINVER=0x0A00")
# One .exe that needs nothing beside it: -static takes libgcc, libstdc++ and winpthread in as
# well (with -static-libgcc -static-libstdc++ alone the posix compiler still imports
# libwinpthread-1.dll).
set(CMAKE_EXE_LINKER_FLAGS_INIT "-static")

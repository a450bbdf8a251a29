# The Windows build, cross-compiled with mingw-w64 (cmake/mingw-w64-x86_64.cmake) against the
# third-party libraries cmake/windows/third-party.sh builds from Debian's source packages:
# smsdock.exe (the window, on the Win32 backend), smsdock-cli.exe, smsdock-demo-site.exe, the
# test programs, and the download (the portable zip and the installer,
# cmake/windows/Package.cmake).
# scripts/build-windows.sh configures and builds it into build-windows/.
#
# Its tests run under Wine: every test program through cmake/windows/wine-run.sh, in a private
# prefix inside the build folder. Tests that need a server on the other side (TLS, the loopback
# number sites) run it natively: they take it from the Linux build named by
# SMSDOCK_NATIVE_BUILD_DIR, and are left out when that is not given.

if(NOT CMAKE_CROSSCOMPILING)
    message(FATAL_ERROR "SmsDock builds for Windows only as a cross build from Debian: "
        "scripts/build-windows.sh")
endif()

set(SMSDOCK_MINGW_TRIPLET x86_64-w64-mingw32)
set(SMSDOCK_NATIVE_BUILD_DIR "" CACHE PATH
    "The Linux build tree whose loopback servers and test drivers the Windows tests use")
# curl links zlib as the static libz.a (Windows has no zlib1.dll).
set(ZLIB_LIBRARY /usr/x86_64-w64-mingw32/lib/libz.a CACHE FILEPATH "zlib for curl and SmsDock")
set(ZLIB_INCLUDE_DIR /usr/x86_64-w64-mingw32/include CACHE PATH "zlib headers")

set(SMSDOCK_WINEPREFIX "${CMAKE_BINARY_DIR}/wine-prefix" CACHE PATH
    "The private Wine prefix the tests run in")
set(CMAKE_CROSSCOMPILING_EMULATOR "${SMSDOCK_ROOT}/cmake/windows/wine-run.sh;${SMSDOCK_WINEPREFIX}")

# Unicode Windows calls throughout; winsock2.h before windows.h.
add_compile_definitions(UNICODE _UNICODE WIN32_LEAN_AND_MEAN NOMINMAX)

enable_testing()

add_subdirectory(text)
add_subdirectory(codes)
add_subdirectory(state)
add_subdirectory(http)
add_subdirectory(pages)
add_subdirectory(ui)
add_subdirectory(retrieval)
add_subdirectory(notice)
add_subdirectory(app)
add_subdirectory(cli)
add_subdirectory(demo)

add_subdirectory(tests)

include(cmake/windows/Package.cmake)

# The Windows side of the benchmarks (bench/windows.sh): the program that drives smsdock.exe
# from outside and reads its peak memory. Not part of ctest.
option(SMSDOCK_BENCH "Build the Windows benchmark driver in bench/windows/" OFF)
if(SMSDOCK_BENCH)
    add_subdirectory(bench/windows)
endif()

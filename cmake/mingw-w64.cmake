# Cross-compiling Tickora for 64-bit Windows with Debian's MinGW-w64 (the posix thread model, which
# std::thread needs). Use:
#   cmake -S . -B build-win -DCMAKE_TOOLCHAIN_FILE=cmake/mingw-w64.cmake \
#         -DTICKORA_WX_PREFIX="$(scripts/build-windows-deps.sh | tail -n1)"
# TICKORA_WX_PREFIX is the folder holding bin/wx-config, include/ and lib/ of the static wxWidgets
# for MSW (with zlib and libpng beside it). WX_CONFIG may name the wx-config script instead.
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)

set(TICKORA_MINGW_HOST x86_64-w64-mingw32)
set(CMAKE_C_COMPILER ${TICKORA_MINGW_HOST}-gcc-posix)
set(CMAKE_CXX_COMPILER ${TICKORA_MINGW_HOST}-g++-posix)
set(CMAKE_RC_COMPILER ${TICKORA_MINGW_HOST}-windres)
set(CMAKE_AR ${TICKORA_MINGW_HOST}-ar CACHE FILEPATH "Archiver")
set(CMAKE_RANLIB ${TICKORA_MINGW_HOST}-ranlib CACHE FILEPATH "Ranlib")

# The toolchain file is read again for every try-compile: hand the prefix on to those too.
list(APPEND CMAKE_TRY_COMPILE_PLATFORM_VARIABLES TICKORA_WX_PREFIX)
set(TICKORA_WX_PREFIX "${TICKORA_WX_PREFIX}" CACHE PATH
    "Prefix of the cross-built static wxWidgets for MSW (holds bin/wx-config)")

# Headers and libraries from the MinGW sysroot and the wx prefix only; programs from the build host.
set(CMAKE_FIND_ROOT_PATH /usr/${TICKORA_MINGW_HOST})
if(TICKORA_WX_PREFIX)
    list(APPEND CMAKE_FIND_ROOT_PATH ${TICKORA_WX_PREFIX})
endif()
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)


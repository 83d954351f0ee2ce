# Cross-building for 64-bit Arm (arm64) with Debian's cross toolchain
# (crossbuild-essential-arm64) and its multiarch libraries
# (dpkg --add-architecture arm64). Programs built here run under qemu-user, so
# ctest and the test discovery work as on the build machine.

set(CMAKE_SYSTEM_NAME Linux)
set(CMAKE_SYSTEM_PROCESSOR aarch64)
set(CMAKE_LIBRARY_ARCHITECTURE aarch64-linux-gnu)

set(CMAKE_C_COMPILER aarch64-linux-gnu-gcc)
set(CMAKE_CXX_COMPILER aarch64-linux-gnu-g++)

# The target's C library and libstdc++ come from the cross toolchain's tree.
set(CMAKE_CROSSCOMPILING_EMULATOR qemu-aarch64 -L /usr/aarch64-linux-gnu)

# Libraries and packages only for the target; programs (the host's tools)
# from the build machine.
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(ENV{PKG_CONFIG_LIBDIR} /usr/lib/aarch64-linux-gnu/pkgconfig:/usr/share/pkgconfig)
# Qt's build tools (moc, rcc, uic) are the build machine's.
set(QT_HOST_PATH /usr)

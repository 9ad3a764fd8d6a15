# Cross build for 64-bit ARM Linux, the phones' processor, with Debian's cross compiler and the
# arm64 (multiarch) libraries. Build-time generators and tests run under the user-mode emulator.
set(CMAKE_SYSTEM_NAME Linux)
set(CMAKE_SYSTEM_PROCESSOR aarch64)
set(GYRO_TARGET_TRIPLE aarch64-linux-gnu)

set(CMAKE_C_COMPILER ${GYRO_TARGET_TRIPLE}-gcc)
set(CMAKE_CXX_COMPILER ${GYRO_TARGET_TRIPLE}-g++)
set(CMAKE_STRIP ${GYRO_TARGET_TRIPLE}-strip)

# The arm64 libraries and their CMake and pkg-config files live in the multiarch folders.
set(CMAKE_LIBRARY_ARCHITECTURE ${GYRO_TARGET_TRIPLE})
set(CMAKE_FIND_ROOT_PATH /usr/${GYRO_TARGET_TRIPLE})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY BOTH)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE BOTH)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE BOTH)
set(ENV{PKG_CONFIG_LIBDIR} /usr/lib/${GYRO_TARGET_TRIPLE}/pkgconfig:/usr/share/pkgconfig)
set(ENV{PKG_CONFIG_PATH} "")

# The emulator finds the arm64 loader and C library that the multiarch packages install, the ones
# the arm64 libraries were built with. (With -L, the cross tool chain's own older C library is
# loaded beside them instead, and programs that start threads hang.)
set(CMAKE_CROSSCOMPILING_EMULATOR qemu-aarch64-static)

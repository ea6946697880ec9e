# Builds for 64-bit Arm Linux with Debian's cross compiler, against the arm64 libraries that dpkg keeps beside the
# machine's own (tools/install-packages --arm64). The programs it makes run here under user-mode emulation.

set(CMAKE_SYSTEM_NAME Linux)
set(CMAKE_SYSTEM_PROCESSOR aarch64)
set(CMAKE_LIBRARY_ARCHITECTURE aarch64-linux-gnu)

set(CMAKE_C_COMPILER aarch64-linux-gnu-gcc)
set(CMAKE_CXX_COMPILER aarch64-linux-gnu-g++)

# The arm64 libraries live in the system's own tree, under their architecture's folder: libraries and packages are
# looked for there and nowhere else, while programs (the compilers, pkg-config, ccache) come from the build machine.
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(ENV{PKG_CONFIG_LIBDIR} /usr/lib/aarch64-linux-gnu/pkgconfig:/usr/share/pkgconfig)
set(ENV{PKG_CONFIG_PATH} "")

# Test discovery and the tests themselves run the arm64 programs through the emulator.
find_program(VESSA_ARM64_EMULATOR qemu-aarch64-static REQUIRED)
set(CMAKE_CROSSCOMPILING_EMULATOR ${VESSA_ARM64_EMULATOR})

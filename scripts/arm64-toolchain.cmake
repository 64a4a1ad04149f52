# Cross-builds for arm64 with Debian's aarch64 cross compiler against the
# sysroot that scripts/test-arm64 unpacks (-DQM_ARM64_SYSROOT=DIR). Programs
# the build runs (python, javac) are the machine's own; what the build makes
# runs under qemu's user-mode emulator.
set(CMAKE_SYSTEM_NAME Linux)
set(CMAKE_SYSTEM_PROCESSOR aarch64)
set(CMAKE_LIBRARY_ARCHITECTURE aarch64-linux-gnu)
set(CMAKE_C_COMPILER aarch64-linux-gnu-gcc)
set(CMAKE_CXX_COMPILER aarch64-linux-gnu-g++)

if(NOT IS_DIRECTORY "${QM_ARM64_SYSROOT}/usr/include")
  message(FATAL_ERROR "QM_ARM64_SYSROOT names no sysroot: '${QM_ARM64_SYSROOT}'")
endif()
list(APPEND CMAKE_TRY_COMPILE_PLATFORM_VARIABLES QM_ARM64_SYSROOT)
set(CMAKE_SYSROOT ${QM_ARM64_SYSROOT})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)
set(CMAKE_CROSSCOMPILING_EMULATOR qemu-aarch64 -L ${QM_ARM64_SYSROOT})

set(ENV{PKG_CONFIG_SYSROOT_DIR} ${QM_ARM64_SYSROOT})
set(ENV{PKG_CONFIG_LIBDIR}
  "${QM_ARM64_SYSROOT}/usr/lib/aarch64-linux-gnu/pkgconfig:${QM_ARM64_SYSROOT}/usr/share/pkgconfig")

# JAVA_HOME names the machine's JDK, whose javac builds the test activity; the
# bridge links the arm64 JVM.
set(QM_ARM64_JDK ${QM_ARM64_SYSROOT}/usr/lib/jvm/java-17-openjdk-arm64)
set(JAVA_JVM_LIBRARY ${QM_ARM64_JDK}/lib/server/libjvm.so CACHE FILEPATH "arm64 JVM")
set(JAVA_INCLUDE_PATH ${QM_ARM64_JDK}/include CACHE PATH "arm64 jni.h")
set(JAVA_INCLUDE_PATH2 ${QM_ARM64_JDK}/include/linux CACHE PATH "arm64 jni_md.h")

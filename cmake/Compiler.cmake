# Language, warnings, and what keeps builds quick: mold, ccache and one precompiled header.

set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_EXPORT_COMPILE_COMMANDS ON)

# Designated initialisers leave fields at their defaults on purpose.
add_compile_options(-Wall -Wextra -Werror -Wno-missing-field-initializers -ffp-contract=off)
if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
    # g++ 12 raises these inside the standard library's strings and vectors for sound code.
    add_compile_options(-Wno-restrict -Wno-maybe-uninitialized -Wno-array-bounds -Wno-stringop-overflow)
else()
    # clang builds only the fuzzing targets. Its compiled headers carry no time, so that checkouts share them.
    add_compile_options(-Xclang -fno-pch-timestamp)
endif()
add_compile_definitions(GLM_FORCE_CTOR_INIT GLM_FORCE_LEFT_HANDED)
# Libraries ask for these, and a precompiled header serves only files with the same definitions.
add_compile_definitions(FMT_SHARED _REENTRANT)
include_directories(src)

find_program(MOLD mold)
if(MOLD AND CMAKE_CROSSCOMPILING)
    # A cross compiler asks for the linker by its target's name; mold's own folder holds it under the plain one.
    find_path(moldFolder ld PATHS /usr/libexec/mold NO_DEFAULT_PATH)
    if(moldFolder)
        add_link_options(-B${moldFolder})
    endif()
elseif(MOLD)
    add_link_options(-fuse-ld=mold)
endif()

find_program(CCACHE ccache)
if(CCACHE)
    set(CMAKE_CXX_COMPILER_LAUNCHER env CCACHE_BASEDIR=${PROJECT_SOURCE_DIR} CCACHE_NOHASHDIR=1 CCACHE_PCH_EXTSUM=1
        CCACHE_DEPEND=1 CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime ${CCACHE})
endif()

set(commonHeaders
    <algorithm> <array> <cmath> <coroutine> <functional> <map> <memory> <optional> <span> <string> <string_view>
    <unordered_map> <utility> <vector> <fmt/format.h> <glm/glm.hpp> <glm/gtc/quaternion.hpp>)

# A target that only holds a precompiled header of the given library headers.
function(add_header_cache name)
    file(CONFIGURE OUTPUT ${name}.cpp CONTENT "")
    add_library(${name} OBJECT ${PROJECT_BINARY_DIR}/${name}.cpp)
    target_precompile_headers(${name} PRIVATE ${ARGN})
    # The compiled header differs from build to build. With this checksum in its place, checkouts share their cache.
    file(CONFIGURE OUTPUT CMakeFiles/${name}.dir/cmake_pch.hxx.gch.sum CONTENT "${ARGN} ${fmt_VERSION} ${glm_VERSION}")
endfunction()

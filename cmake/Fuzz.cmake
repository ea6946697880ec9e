# tools/fuzz/<name>.cpp becomes the program fuzz-<name>, over the same floors as the game: those up to the floor that
# holds what it reads.

set(fuzzFloor_courses gameplay)
set(fuzzFloor_templates gameplay)
set(fuzzFloor_sound-settings gameplay)
set(fuzzFloor_mesh-fingerprint gameplay)

add_custom_target(fuzz-targets)
add_library(fuzz-support OBJECT tools/fuzz/FuzzSupport.cpp)
file(GLOB fuzzSources CONFIGURE_DEPENDS tools/fuzz/*.cpp)
list(FILTER fuzzSources EXCLUDE REGEX "/FuzzSupport\\.cpp$")
foreach(source ${fuzzSources})
    get_filename_component(name ${source} NAME_WE)
    if(NOT DEFINED fuzzFloor_${name})
        set(fuzzFloor_${name} progress)
    endif()
    add_program(fuzz-${name} ${fuzzFloor_${name}} ${source})
    target_link_options(fuzz-${name} PRIVATE -fsanitize=fuzzer)
    target_link_libraries(fuzz-${name} PRIVATE fuzz-support)
    target_include_directories(fuzz-${name} PRIVATE tools/fuzz)
    add_dependencies(fuzz-targets fuzz-${name})
endforeach()

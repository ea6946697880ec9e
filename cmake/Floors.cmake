# Each folder of src/ is a floor. Floors are object libraries, because components register themselves
# and a static library would drop those that only templates name.

function(add_floor name)
    if(NOT TARGET headers)
        add_header_cache(headers ${commonHeaders})
    endif()
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS src/${name}/*.cpp)
    list(FILTER sources EXCLUDE REGEX "/main\\.cpp$")
    if(sources)
        add_library(${name} OBJECT ${sources})
        target_precompile_headers(${name} REUSE_FROM headers)
        list(APPEND floors ${name})
    endif()
    set(floors ${floors} PARENT_SCOPE)
    set(floorsUpTo_${name} ${floors} PARENT_SCOPE)
endfunction()

# A program made of its own sources, the given floor and all those below it.
function(add_program name floor)
    add_executable(${name} ${ARGN})
    target_link_libraries(${name} PRIVATE ${floorsUpTo_${floor}} fmt::fmt)
endfunction()

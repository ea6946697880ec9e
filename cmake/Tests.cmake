# tests/<floor>/ becomes the program <floor>-tests; each script in tests/play/ becomes a test of its own.

find_package(GTest REQUIRED)
include(GoogleTest)

# Tests take longer to optimise than to run.
add_header_cache(test-headers ${commonHeaders} <gtest/gtest.h> <gmock/gmock.h>)
target_compile_options(test-headers PRIVATE -O0)
target_link_libraries(test-headers PRIVATE GTest::gtest)

function(compile_as_test target)
    target_compile_options(${target} PRIVATE -O0)
    target_precompile_headers(${target} REUSE_FROM test-headers)
    target_include_directories(${target} PRIVATE tests)
    target_link_libraries(${target} PRIVATE GTest::gtest)
endfunction()

file(GLOB supportSources CONFIGURE_DEPENDS tests/support/*.cpp)
add_library(test-support OBJECT ${supportSources})
compile_as_test(test-support)

# The suites that draw pictures and read them back are named in the filter of the test preset arm64, which leaves them
# to the native build: an emulated driver draws them wrong or not at all.
foreach(floor ${floors})
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS tests/${floor}/*.cpp)
    if(sources)
        add_program(${floor}-tests ${floor} ${sources})
        compile_as_test(${floor}-tests)
        target_link_libraries(${floor}-tests PRIVATE test-support gmock GTest::gtest_main)
        gtest_discover_tests(${floor}-tests TEST_PREFIX ${floor}. DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 60)
    endif()
endforeach()

# Scripts whose names end in ".slow.play" or ".slow.sh" carry the label "slow".
file(GLOB scripts CONFIGURE_DEPENDS tests/play/*.play tests/play/*.sh)
foreach(script ${scripts})
    get_filename_component(name ${script} NAME_WE)
    add_test(NAME play.${name} COMMAND ${PROJECT_SOURCE_DIR}/tools/run-script ${PROJECT_BINARY_DIR} ${script})
    if(script MATCHES "\\.slow\\.")
        set_tests_properties(play.${name} PROPERTIES LABELS slow)
    endif()
    # A fresh build has no times from earlier runs, so ctest starts tests by these costs: the campaign's runs, which play
    # several games at once for minutes, and the damaged saves, which start the game over and over, first, each with the
    # cores that it keeps busy; then the longer scripts; the unit tests, short, fill in beside them.
    set_tests_properties(play.${name} PROPERTIES COST 100)
    if(name STREQUAL "campaign-whole")
        set_tests_properties(play.${name} PROPERTIES COST 1000 PROCESSORS 4)
    elseif(name STREQUAL "campaign-checks")
        set_tests_properties(play.${name} PROPERTIES COST 900 PROCESSORS 3)
    elseif(name MATCHES "^(abuse-damaged-saves|scenes-open)$")
        set_tests_properties(play.${name} PROPERTIES COST 800)
    endif()
    # The scripts play the game, which draws: the 64-bit Arm build leaves them to the native one (CMakePresets.json).
    set_property(TEST play.${name} APPEND PROPERTY LABELS draws)
    # A real window plays on real time, one at a time, keeping two cores to itself while the rest go on. One that steers
    # by looking at the screen has the machine to itself: under a full load it looks too late. tests/play/window.bash
    # bounds their time.
    if(name MATCHES "^(road|read-only)-window$")
        set_tests_properties(play.${name} PROPERTIES RUN_SERIAL TRUE TIMEOUT 420)
    elseif(name MATCHES "-window$")
        set_tests_properties(play.${name} PROPERTIES RESOURCE_LOCK real-window PROCESSORS 2 TIMEOUT 420)
    endif()
endforeach()

# The benchmarks play one short pass, so that they keep working; what they measure is never judged here.
add_test(NAME benchmarks.quick COMMAND ${PROJECT_SOURCE_DIR}/tools/benchmarks/run --quick --build ${PROJECT_BINARY_DIR})
set_tests_properties(benchmarks.quick PROPERTIES LABELS draws COST 800)

# Shared build settings and the helpers every folder uses to declare its targets.

# The warnings every target of ours is built with, the asset generator included.
add_library(hed_warnings INTERFACE)
target_compile_options(hed_warnings INTERFACE -Wall -Wextra)
if(HED_WARNINGS_AS_ERRORS)
    target_compile_options(hed_warnings INTERFACE -Werror)
endif()

add_library(hed_options INTERFACE)
target_link_libraries(hed_options INTERFACE hed_warnings)
if(HED_SANITIZE)
    # g++ leaves float-to-integer overflow out of "undefined"; it is asked for
    # by name, since theme and asset values turn into pixel and row counts.
    target_compile_options(hed_options INTERFACE
        -fsanitize=address,undefined,float-cast-overflow -fno-omit-frame-pointer
        -fno-sanitize-recover=undefined,float-cast-overflow)
    target_link_options(hed_options INTERFACE -fsanitize=address,undefined,float-cast-overflow)
endif()
if(HED_FUZZ)
    if(NOT CMAKE_CXX_COMPILER_ID MATCHES "Clang")
        message(FATAL_ERROR "HED_FUZZ needs clang, which brings libFuzzer (see the README)")
    endif()
    # Coverage for libFuzzer in everything the fuzz targets link; the targets
    # themselves add the fuzzer's main.
    target_compile_options(hed_options INTERFACE -fsanitize=fuzzer-no-link)
endif()

# hed_add_library(<name> [DEPS <targets>...])
# Builds every .cpp of the calling folder into one static library. Headers are
# included by folder, e.g. #include "framework/Error.hpp".
function(hed_add_library name)
    cmake_parse_arguments(ARG "" "" "DEPS" ${ARGN})
    file(GLOB sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
    file(GLOB headers CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.hpp)
    if(NOT sources)
        # A folder of headers only (or none yet) still gives a target to link.
        add_library(${name} INTERFACE ${headers})
        target_include_directories(${name} INTERFACE ${PROJECT_SOURCE_DIR})
        target_link_libraries(${name} INTERFACE hed_options ${ARG_DEPS})
        return()
    endif()
    add_library(${name} STATIC ${sources} ${headers})
    target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR})
    target_link_libraries(${name} PUBLIC hed_options ${ARG_DEPS})
endfunction()

# hed_add_test_suite(<name> [DEPS <targets>...] [RUN_ALONE <gtest patterns>...]
#                    [CHILD_ONLY <gtest patterns>...])
# Builds every .cpp of the calling tests/ folder and of tests/support/ into one
# GoogleTest program, linked with hed_test_process (tests/support/process/), and
# registers its tests with CTest. Tests run with the build folder's test-output/
# and assets/ known through compile definitions, and the asset tree is generated
# before any test program is built, so a test never finds it missing or stale.
# RUN_ALONE tests change what every test on the display shares (the X pointer)
# and run while no other test does. CHILD_ONLY tests are the part of a test that
# it runs in a child process of its own; CTest does not run them by themselves.
function(hed_add_test_suite name)
    cmake_parse_arguments(ARG "" "" "DEPS;RUN_ALONE;CHILD_ONLY" ${ARGN})
    file(GLOB sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
    if(NOT sources)
        return()
    endif()
    file(GLOB support CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/tests/support/*.cpp)
    add_executable(${name} ${sources} ${support})
    set_target_properties(${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/tests)
    target_include_directories(${name} PRIVATE ${PROJECT_SOURCE_DIR} ${PROJECT_SOURCE_DIR}/tests)
    target_link_libraries(${name} PRIVATE hed_options hed_test_process ${ARG_DEPS} sfml-window GTest::gtest
        GTest::gmock GTest::gtest_main)
    target_compile_definitions(${name} PRIVATE
        HED_TEST_OUTPUT_DIR="${HED_TEST_OUTPUT_DIR}"
        HED_ASSET_DIR="${HED_ASSET_DIR}"
        HED_SOURCE_DIR="${PROJECT_SOURCE_DIR}")
    add_dependencies(${name} hed_assets)

    set(environment ENVIRONMENT "ALSOFT_DRIVERS=null")
    set(excluded ${ARG_RUN_ALONE} ${ARG_CHILD_ONLY})
    set(filter "")
    if(excluded)
        list(JOIN excluded ":" excluded)
        set(filter TEST_FILTER "-${excluded}")
    endif()
    gtest_discover_tests(${name} DISCOVERY_MODE PRE_TEST ${filter} PROPERTIES ${environment})
    if(ARG_RUN_ALONE)
        list(JOIN ARG_RUN_ALONE ":" alone)
        gtest_discover_tests(${name} DISCOVERY_MODE PRE_TEST TEST_FILTER "${alone}"
            PROPERTIES ${environment} RUN_SERIAL TRUE)
    endif()
endfunction()

# hed_add_benchmark(<name> SOURCES <files>... [DEPS <targets>...])
function(hed_add_benchmark name)
    cmake_parse_arguments(ARG "" "" "SOURCES;DEPS" ${ARGN})
    add_executable(${name} ${ARG_SOURCES})
    # Benchmarks share the tests' support headers (tests/support/).
    target_include_directories(${name} PRIVATE ${PROJECT_SOURCE_DIR} ${PROJECT_SOURCE_DIR}/tests)
    target_link_libraries(${name} PRIVATE hed_options ${ARG_DEPS} benchmark::benchmark benchmark::benchmark_main)
    target_compile_definitions(${name} PRIVATE HED_ASSET_DIR="${HED_ASSET_DIR}")
    add_dependencies(${name} hed_assets)
endfunction()

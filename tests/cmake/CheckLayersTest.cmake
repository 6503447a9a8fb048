# Runs the layer check on small repositories written here, one per case, and
# compares what it says with what each case expects:
#
#   cmake -DCHECKER=<CheckLayers.cmake> -DWORK_DIR=<scratch folder> -P CheckLayersTest.cmake

cmake_minimum_required(VERSION 3.25)

# Three layers, "low" below "mid", "top" still without code.
set(table [=[
set(HED_LAYER_FOLDERS low mid top)
set(HED_LAYER_low SFML)
set(HED_LAYER_mid low fmt)
set(HED_LAYER_top low mid SFML fmt json)
set(HED_LAYER_LIBRARIES SFML fmt json)
set(HED_LAYER_INCLUDE_SFML SFML)
set(HED_LAYER_INCLUDE_fmt fmt)
set(HED_LAYER_INCLUDE_json nlohmann)
]=])

set(readme [=[
# Fixture

## Layers

| folder | holds | may include |
|---|---|---|
| `low/` | the bottom; a semicolon does not split the row | SFML |
| `mid/` | the middle (`low/` is below it) | `low/`, fmt |
| `tests/` | not a layer | what they test |

## Elsewhere

| `top/` | a table outside the layers section is not read | nothing |
]=])

set(low [=[
#include "low/Own.hpp"

#include <SFML/Graphics.hpp>
#include <vector>
#include <sys/stat.h>
// #include "mid/InAComment.hpp"
]=])

set(mid [=[
#include "low/Low.hpp"
#  include  "mid/Own.hpp"

#include <fmt/format.h>
]=])

# Each case: a name, then the files that differ from the clean repository (path,
# then content), then what the check says: "passes" or a text it fails with.
set(case_names "")
macro(add_case name)
    list(APPEND case_names ${name})
    set(case_${name} ${ARGN})
endmacro()

add_case(clean_repository_passes passes)
add_case(lower_layer_including_a_higher_one
    "low/Low.hpp" "#include \"mid/Mid.hpp\"\n"
    "low/Low.hpp: includes mid/Mid.hpp, but low/ may include only SFML")
add_case(library_the_row_does_not_name
    "mid/Mid.cpp" "#include <nlohmann/json.hpp>\n"
    "mid/Mid.cpp: includes nlohmann/json.hpp, but mid/ may include only low/, fmt")
add_case(include_in_angle_brackets_by_folder
    "low/Sub/Deep.cpp" "#include <mid/Mid.hpp>\n"
    "low/Sub/Deep.cpp: includes mid/Mid.hpp")
add_case(quoted_include_outside_the_table
    "mid/Mid.cpp" "#include \"support/TempDir.hpp\"\n"
    "mid/Mid.cpp: includes \"support/TempDir.hpp\", which is not in a folder of the layer table")
add_case(readme_row_naming_too_little
    "README.md" "## Layers\n| `low/` | x | SFML |\n| `mid/` | x | `low/` |\n"
    "README.md: the row of mid/ must say that it may include low/, fmt")
add_case(readme_row_naming_too_much
    "README.md" "## Layers\n| `low/` | x | SFML, fmt |\n| `mid/` | x | `low/`, fmt |\n"
    "README.md: the row of low/ must say that it may include SFML")
add_case(readme_without_a_folder_that_holds_code
    "README.md" "## Layers\n| `low/` | x | SFML |\n"
    "README.md: the layer table has no row for mid/")
add_case(readme_describing_a_folder_without_code
    "README.md" "## Layers\n| `low/` | x | SFML |\n| `mid/` | x | `low/`, fmt |\n| `top/` | x | `low/`, `mid/`, SFML, fmt, json |\n"
    "README.md: the layer table describes top/, which holds no code yet")

set(failures "")
foreach(name IN LISTS case_names)
    set(root ${WORK_DIR}/${name})
    file(REMOVE_RECURSE ${root})
    file(WRITE ${root}/Layers.cmake "${table}")
    file(WRITE ${root}/README.md "${readme}")
    file(WRITE ${root}/low/Low.hpp "${low}")
    file(WRITE ${root}/low/Own.hpp "#pragma once\n")
    file(WRITE ${root}/mid/Mid.cpp "${mid}")

    set(arguments ${case_${name}})
    list(POP_BACK arguments expected)
    while(arguments)
        list(POP_FRONT arguments path content)
        file(WRITE ${root}/${path} "${content}")
    endwhile()

    execute_process(
        COMMAND ${CMAKE_COMMAND} -DHED_SOURCE_DIR=${root} -DHED_LAYER_TABLE=${root}/Layers.cmake -P ${CHECKER}
        RESULT_VARIABLE result OUTPUT_VARIABLE output ERROR_VARIABLE output)
    string(REGEX REPLACE "[ \t\r\n]+" " " output "${output}")
    if(expected STREQUAL "passes")
        if(NOT result EQUAL 0)
            list(APPEND failures "${name}: should pass, failed with: ${output}")
        endif()
    elseif(result EQUAL 0)
        list(APPEND failures "${name}: should fail with \"${expected}\", passed")
    else()
        string(FIND "${output}" "${expected}" at)
        if(at EQUAL -1)
            list(APPEND failures "${name}: should fail with \"${expected}\", said: ${output}")
        endif()
    endif()
endforeach()

if(failures)
    list(JOIN failures "\n" text)
    message(FATAL_ERROR "${text}")
endif()

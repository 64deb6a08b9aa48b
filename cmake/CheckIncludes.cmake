# Fails the build when a file includes from a layer that its own does not stand on. Run with -P from the source root.

cmake_minimum_required(VERSION 3.25)

# Each layer, then the folders that it may include from besides its own.
set(layers
    "platform"
    "framework platform"
    "protocol framework platform"
    "game/tables framework platform"
    "game/rules game/tables protocol framework platform"
    "game/core game/tables protocol framework platform"
    "game/models game/core game/rules game/tables protocol framework platform"
    "game/ui game/models game/core game/rules game/tables protocol framework platform"
    "game/core/shell game/ui game/models game/core game/rules game/tables protocol framework platform"
    "server game/rules game/tables protocol framework platform")
set(layer_pattern "(game/core/shell|game/[a-z]+|platform|framework|protocol|server|app|tests|bench)/")

foreach(line IN LISTS layers)
    string(REPLACE " " ";" allowed "${line}")
    list(GET allowed 0 layer)
    file(GLOB_RECURSE files RELATIVE ${CMAKE_SOURCE_DIR} ${layer}/*.h ${layer}/*.cpp)
    if(layer STREQUAL "game/core")
        list(FILTER files EXCLUDE REGEX "^game/core/shell/")
    endif()
    foreach(file IN LISTS files)
        file(STRINGS ${file} includes REGEX "^#include \"")
        foreach(include IN LISTS includes)
            if(include MATCHES "\"${layer_pattern}" AND NOT CMAKE_MATCH_1 IN_LIST allowed)
                message(SEND_ERROR "${file}: ${layer} may not use ${CMAKE_MATCH_1}: ${include}")
            endif()
        endforeach()
    endforeach()
endforeach()

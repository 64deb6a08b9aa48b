# A layer is one folder and one library. Its sources are found, not listed, so that adding a file edits no other.

set(STANDARD_HEADERS <algorithm> <any> <array> <cmath> <coroutine> <cstdint> <deque> <filesystem> <functional> <map>
    <memory> <optional> <set> <span> <string> <string_view> <unordered_map> <utility> <vector> <glm/vec2.hpp>)
set(MESSAGE_HEADERS <google/protobuf/message.h> <google/protobuf/repeated_field.h> <google/protobuf/extension_set.h>
    <google/protobuf/generated_message_reflection.h> <google/protobuf/unknown_field_set.h>)

# Precompiled once each and shared by the targets that name them.
function(velmora_precompile name)
    set(source ${PROJECT_BINARY_DIR}/generated/${name}.cpp)
    file(CONFIGURE OUTPUT ${source} CONTENT "")
    add_library(${name} OBJECT EXCLUDE_FROM_ALL ${source})
    target_precompile_headers(${name} PRIVATE ${ARGN})
endfunction()
velmora_precompile(standard_headers ${STANDARD_HEADERS})
velmora_precompile(message_headers ${STANDARD_HEADERS} ${MESSAGE_HEADERS})
velmora_precompile(test_headers ${STANDARD_HEADERS} ${MESSAGE_HEADERS} <gtest/gtest.h> <gmock/gmock.h>)
target_link_libraries(test_headers PRIVATE GTest::gmock)

# velmora_sources(<variable> [<pattern to leave out>]): the .cpp files in and below the current folder.
function(velmora_sources variable)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS RELATIVE ${CMAKE_CURRENT_SOURCE_DIR} *.cpp)
    if(ARGN)
        list(FILTER sources EXCLUDE REGEX ${ARGN})
    endif()
    set(${variable} ${sources} PARENT_SCOPE)
endfunction()

# velmora_layer(<name> HEADERS <precompiled set> [USES <lower layers>] [LINKS <libraries>] [WITHOUT <pattern>])
function(velmora_layer name)
    cmake_parse_arguments(layer "" "HEADERS;WITHOUT" "USES;LINKS" ${ARGN})
    velmora_sources(sources ${layer_WITHOUT})
    add_library(${name} STATIC ${sources})
    target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR})
    target_link_libraries(${name} PUBLIC ${layer_USES} PRIVATE ${layer_LINKS})
    target_precompile_headers(${name} REUSE_FROM ${layer_HEADERS})
endfunction()

add_custom_target(velmora_layer_check ALL COMMAND ${CMAKE_COMMAND} -P cmake/CheckIncludes.cmake
    WORKING_DIRECTORY ${PROJECT_SOURCE_DIR} COMMENT "Checking that includes point one way")

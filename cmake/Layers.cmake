# How a folder of src/ becomes a library, and how programs are made from them.

add_library(common INTERFACE)
target_include_directories(common INTERFACE ${CMAKE_SOURCE_DIR}/src)
target_compile_definitions(common INTERFACE GLM_FORCE_CTOR_INIT
                                            COACHLINE_VERSION="${PROJECT_VERSION}")
target_link_libraries(common INTERFACE fmt::fmt)

# Precompiled library includes: one set for the game, and an unoptimised one for the unit tests.
set(empty_source ${CMAKE_BINARY_DIR}/empty.cpp)
file(CONFIGURE OUTPUT ${empty_source} CONTENT "")
foreach(target precompiled precompiled_tests)
  add_library(${target} OBJECT ${empty_source})
  target_link_libraries(${target} PRIVATE common)
  target_precompile_headers(${target} PRIVATE
    <algorithm> <array> <chrono> <cmath> <coroutine> <deque> <functional> <map> <memory> <numeric>
    <optional> <set> <span> <stdexcept> <string> <unordered_map> <variant> <vector>
    <fmt/core.h> <glm/glm.hpp> <glm/gtc/quaternion.hpp>)
endforeach()
target_precompile_headers(precompiled_tests PRIVATE <gtest/gtest.h>)
target_link_libraries(precompiled_tests PRIVATE GTest::gtest)
target_compile_options(precompiled_tests PRIVATE -O0)

function(link_layers target scope)
  list(TRANSFORM ARGN REPLACE / _)
  list(REMOVE_ITEM ARGN ${target})
  target_link_libraries(${target} ${scope} common ${ARGN})
  target_precompile_headers(${target} REUSE_FROM precompiled)
endfunction()

# layer(FOLDER [USES layers...] [PRIVATE libraries...] [QUICK_TO_BUILD])
# QUICK_TO_BUILD optimises less; it is for code that is plentiful and not where the time goes.
function(layer folder)
  cmake_parse_arguments(arg QUICK_TO_BUILD "" "USES;PRIVATE" ${ARGN})
  string(REPLACE / _ target ${folder})
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS src/${folder}/*.cpp)
  list(FILTER sources EXCLUDE REGEX "/main\\.cpp$")
  add_library(${target} STATIC ${sources} ${empty_source})
  link_layers(${target} PUBLIC ${arg_USES})
  target_link_libraries(${target} PRIVATE ${arg_PRIVATE})
  if(arg_QUICK_TO_BUILD)
    target_compile_options(${target} PRIVATE $<$<CONFIG:Release>:-O1>)
  endif()
  list(JOIN arg_USES " " uses)
  set_property(GLOBAL APPEND_STRING PROPERTY layer_rules "${folder} ${uses}\n")
endfunction()

# program(NAME USES layers... SOURCES files...)
function(program name)
  cmake_parse_arguments(arg "" "" "USES;SOURCES" ${ARGN})
  add_executable(${name} ${arg_SOURCES})
  link_layers(${name} PRIVATE ${arg_USES})
  target_compile_options(${name} PRIVATE $<$<CONFIG:Release>:-O1>)
endfunction()

# Fails the build when a layer includes one that it does not use, directly or through another.
function(check_layers)
  get_property(rules GLOBAL PROPERTY layer_rules)
  file(CONFIGURE OUTPUT layers.txt CONTENT "${rules}")
  add_custom_target(check_layers ALL
    COMMAND ${CMAKE_SOURCE_DIR}/cmake/check_layers.sh ${CMAKE_BINARY_DIR}/layers.txt
    WORKING_DIRECTORY ${CMAKE_SOURCE_DIR}/src COMMENT "Checking includes between layers")
endfunction()

# How folders become targets. A new source file needs no edit here.

set(ISLES_FLOORS engine services tavrin game content app)
set(ISLES_COMMON_HEADERS
  <algorithm> <array> <cmath> <coroutine> <filesystem> <functional> <map> <memory> <optional>
  <span> <string> <string_view> <unordered_map> <variant> <vector>
  <fmt/format.h> <glm/glm.hpp> <glm/gtc/quaternion.hpp>)

# The sources under a folder, or one empty source where it has none yet.
function(isles_sources result folder)
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${folder}/*.cpp)
  list(FILTER sources EXCLUDE REGEX "/src/app/main\\.cpp$")
  if(NOT sources)
    set(sources ${PROJECT_BINARY_DIR}/empty.cpp)
    file(CONFIGURE OUTPUT ${sources} CONTENT "")
  endif()
  set(${result} ${sources} PARENT_SCOPE)
endfunction()

function(isles_subfolders result folder)
  file(GLOB entries CONFIGURE_DEPENDS LIST_DIRECTORIES true RELATIVE ${folder} ${folder}/*)
  list(FILTER entries EXCLUDE REGEX "\\.")
  set(${result} ${entries} PARENT_SCOPE)
endfunction()

# The library for src/<name>. Building it fails if one of its files includes from a higher floor.
function(isles_floor name)
  set(folder ${PROJECT_SOURCE_DIR}/src/${name})
  isles_sources(sources ${folder})
  file(GLOB_RECURSE files CONFIGURE_DEPENDS ${folder}/*.cpp ${folder}/*.hpp)

  list(FIND ISLES_FLOORS ${name} level)
  list(SUBLIST ISLES_FLOORS ${level} -1 above)
  list(POP_FRONT above)
  list(APPEND above tools tests support)
  list(JOIN above "|" forbidden)
  set(stamp ${PROJECT_BINARY_DIR}/${name}.includes-checked)
  add_custom_command(OUTPUT ${stamp} DEPENDS ${files} VERBATIM
    COMMENT "Checking the includes of ${name}"
    COMMAND ${CMAKE_COMMAND} -DFOLDER=${folder} -DFORBIDDEN=${forbidden} -DSTAMP=${stamp}
            -P ${PROJECT_SOURCE_DIR}/cmake/check_includes.cmake)

  add_library(${name} STATIC ${sources} ${stamp})
  target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR}/src)
  target_link_libraries(${name} ${ARGN})
  target_precompile_headers(${name} PRIVATE ${ISLES_COMMON_HEADERS})
endfunction()

function(isles_program name)
  add_executable(${name} ${ARGN})
  target_link_libraries(${name} PRIVATE app)
endfunction()

# One program for each folder of tools/.
function(isles_tools)
  isles_subfolders(tools ${PROJECT_SOURCE_DIR}/tools)
  foreach(tool ${tools})
    isles_sources(sources ${PROJECT_SOURCE_DIR}/tools/${tool})
    isles_program(${tool} ${sources})
    target_link_libraries(${tool} PRIVATE CLI11::CLI11 nlohmann_json::nlohmann_json)
  endforeach()
endfunction()

# One program for each folder of tests/, linked with the floor that it mirrors. The fixtures in
# tests/support stand on the engine alone; those that need more live beside their tests.
function(isles_tests)
  include(GoogleTest)
  set(root ${PROJECT_SOURCE_DIR}/tests)
  set(test_headers ${ISLES_COMMON_HEADERS} <gmock/gmock.h> <gtest/gtest.h>)

  isles_sources(sources ${root}/support)
  add_library(test_support STATIC ${sources})
  target_include_directories(test_support PUBLIC ${root})
  target_link_libraries(test_support PUBLIC engine GTest::gmock nlohmann_json::nlohmann_json
                                            SQLite::SQLite3)

  isles_subfolders(suites ${root})
  list(REMOVE_ITEM suites support programs)
  foreach(suite ${suites})
    isles_sources(sources ${root}/${suite})
    set(floor app)
    if(suite IN_LIST ISLES_FLOORS)
      set(floor ${suite})
    endif()
    add_executable(${suite}_tests ${sources})
    target_link_libraries(${suite}_tests PRIVATE test_support ${floor} GTest::gmock_main)
    target_precompile_headers(${suite}_tests PRIVATE ${test_headers})
    gtest_discover_tests(${suite}_tests DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 60
                         NO_PRETTY_VALUES PROPERTIES LABELS ${suite})
  endforeach()

  # The engine's tests count allocations with the bench's own counter, which replaces `new`.
  target_sources(engine_tests PRIVATE ${PROJECT_SOURCE_DIR}/tools/bench/allocation_count.cpp)
  target_include_directories(engine_tests PRIVATE ${PROJECT_SOURCE_DIR}/tools)
endfunction()

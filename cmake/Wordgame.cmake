# Shared build settings and helpers for every target of the project.

set(WORDGAME_WARNINGS -Wall -Wextra -Wpedantic -Werror -Wno-missing-field-initializers)
if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU" AND CMAKE_CXX_COMPILER_VERSION VERSION_LESS 13)
  # GCC 12 reports std::string concatenations at -O3 as overlapping copies (a known false alarm).
  list(APPEND WORDGAME_WARNINGS -Wno-restrict)
endif()
if(WORDGAME_SANITIZE_THREAD)
  add_compile_options(-fsanitize=thread -fno-omit-frame-pointer)
  add_link_options(-fsanitize=thread)
endif()
if(WORDGAME_SANITIZE)
  add_compile_options(-fsanitize=address,undefined -fno-omit-frame-pointer -fno-sanitize-recover=undefined)
  add_link_options(-fsanitize=address,undefined)
endif()

# Fuzzing instruments the whole build for coverage (so the fuzzer learns inside the parsers) and runs
# it under the address and undefined-behaviour sanitizers. libFuzzer comes with clang only; with another
# compiler the option is ignored and the normal build stays as it is.
set(WORDGAME_FUZZ_ENABLED OFF)
if(WORDGAME_FUZZ)
  if(CMAKE_CXX_COMPILER_ID STREQUAL "Clang")
    set(WORDGAME_FUZZ_ENABLED ON)
    # clang 14 cannot emit the function-type check next to the coverage sections in coroutine
    # frames ("Cannot represent a difference across sections"): that one check stays off.
    add_compile_options(-fsanitize=fuzzer-no-link,address,undefined -fno-sanitize=function
                        -fno-omit-frame-pointer -fno-sanitize-recover=undefined)
    add_link_options(-fsanitize=address,undefined)
  else()
    message(WARNING "WORDGAME_FUZZ needs clang (-DCMAKE_CXX_COMPILER=clang++): no fuzz targets")
  endif()
endif()

# The named folders, each with its CMakeLists.txt; a missing one fails the configure step.
function(wordgame_add_subdirs)
  foreach(dir IN LISTS ARGN)
    add_subdirectory(${dir})
  endforeach()
endfunction()

# Every subfolder of the current folder that has a CMakeLists.txt joins the build.
function(wordgame_add_all_subdirs)
  file(GLOB children RELATIVE ${CMAKE_CURRENT_SOURCE_DIR} ${CMAKE_CURRENT_SOURCE_DIR}/*)
  list(SORT children)
  foreach(child IN LISTS children)
    if(IS_DIRECTORY ${CMAKE_CURRENT_SOURCE_DIR}/${child} AND EXISTS ${CMAKE_CURRENT_SOURCE_DIR}/${child}/CMakeLists.txt)
      add_subdirectory(${child})
    endif()
  endforeach()
endfunction()

# wordgame_library(name SOURCES ... [DEPS ...] [PRIVATE_DEPS ...])
# One library target per folder; headers are included as "engine/core/Node.h" from the repository root.
function(wordgame_library name)
  cmake_parse_arguments(ARG "" "" "SOURCES;DEPS;PRIVATE_DEPS" ${ARGN})
  add_library(${name} STATIC ${ARG_SOURCES})
  target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR})
  target_compile_options(${name} PRIVATE ${WORDGAME_WARNINGS})
  target_link_libraries(${name} PUBLIC ${ARG_DEPS} PRIVATE ${ARG_PRIVATE_DEPS})
endfunction()

# wordgame_test(name SOURCES ... [DEPS ...])
# A GoogleTest program registered with CTest, with the main of tests/support: each test runs on fresh
# statics (and, through TestApp, a fresh data folder).
function(wordgame_test name)
  cmake_parse_arguments(ARG "" "" "SOURCES;DEPS" ${ARGN})
  add_executable(${name} ${ARG_SOURCES})
  target_compile_options(${name} PRIVATE ${WORDGAME_WARNINGS})
  target_link_libraries(${name} PRIVATE ${ARG_DEPS} wordgame_test_support GTest::gtest GTest::gmock)
  gtest_discover_tests(${name} DISCOVERY_TIMEOUT 60
    PROPERTIES ENVIRONMENT "WORDGAME_ASSETS=${PROJECT_SOURCE_DIR}/assets")
endfunction()

# wordgame_bench(name SOURCES ... [DEPS ...])
function(wordgame_bench name)
  cmake_parse_arguments(ARG "" "" "SOURCES;DEPS" ${ARGN})
  add_executable(${name} ${ARG_SOURCES})
  target_compile_options(${name} PRIVATE ${WORDGAME_WARNINGS})
  target_link_libraries(${name} PRIVATE ${ARG_DEPS} benchmark::benchmark benchmark::benchmark_main)
endfunction()
include(${CMAKE_CURRENT_LIST_DIR}/GlobLibrary.cmake)

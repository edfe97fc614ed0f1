# Helpers shared by every folder's CMakeLists.txt.

set(TP_WARNINGS -Wall -Wextra -Wno-unused-parameter)

# tp_library(NAME [SOURCES files...] [GLOB] [DEPS libs...] [PRIVATE_DEPS libs...])
# A static library of the project. With GLOB, every .cpp of the current folder
# (not its subfolders) is a source. Includes are relative to the repository root
# ("platform/mfc/CString.h") and to the build's generated folder.
function(tp_library name)
  cmake_parse_arguments(TP "GLOB" "" "SOURCES;DEPS;PRIVATE_DEPS" ${ARGN})
  set(sources ${TP_SOURCES})
  if(TP_GLOB)
    file(GLOB globbed CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
    list(APPEND sources ${globbed})
  endif()
  add_library(${name} STATIC ${sources})
  target_include_directories(${name} PUBLIC $<BUILD_INTERFACE:${PROJECT_SOURCE_DIR}>
                                            $<BUILD_INTERFACE:${PROJECT_BINARY_DIR}/generated>)
  target_compile_options(${name} PRIVATE ${TP_WARNINGS})
  target_link_libraries(${name} PUBLIC ${TP_DEPS} PRIVATE ${TP_PRIVATE_DEPS})
endfunction()

# The compile options of test code. GCC 12 reports std::map and std::function
# members of large static case tables as maybe uninitialized when optimising;
# the tables are constant. Test code is compiled without optimisation: the
# optimiser took half of its compile time, and the suite runs in seconds
# either way; the code under test keeps the build type's options.
set(TP_TEST_OPTIONS ${TP_WARNINGS} $<$<CXX_COMPILER_ID:GNU>:-Wno-maybe-uninitialized> -O0)

set(TP_TEST_PCH_HEADERS
  <gtest/gtest.h> <gmock/gmock.h>
  <algorithm> <filesystem> <fstream> <functional> <map> <memory> <set> <sstream> <string> <vector>)

# tp_test_pch(): the precompiled header every test binary shares (GoogleTest,
# GoogleMock and the standard headers the tests use most), built once by the
# target tp_test_pch with the test binaries' options. Called once, before the
# first tp_test.
function(tp_test_pch)
  file(CONFIGURE OUTPUT ${CMAKE_CURRENT_BINARY_DIR}/TestPch.cpp CONTENT "// The shared precompiled header's own unit.\n")
  add_library(tp_test_pch OBJECT ${CMAKE_CURRENT_BINARY_DIR}/TestPch.cpp)
  target_compile_options(tp_test_pch PRIVATE ${TP_TEST_OPTIONS})
  target_compile_definitions(tp_test_pch PRIVATE TP_SOURCE_DIR="${PROJECT_SOURCE_DIR}")
  target_link_libraries(tp_test_pch PRIVATE GTest::gtest GTest::gmock)
  target_precompile_headers(tp_test_pch PRIVATE ${TP_TEST_PCH_HEADERS})
  # Everything ctest runs: the sanitizer pass builds this instead of everything.
  add_custom_target(tp_test_programs)
endfunction()

# tp_test(NAME [OWN_PCH] SOURCES files... DEPS libs...): one GoogleTest
# binary, its cases registered with ctest. OWN_PCH builds the precompiled
# header for this binary alone, for binaries whose libraries change the
# options a precompiled header must share (Qt's position-independent code).
function(tp_test name)
  cmake_parse_arguments(TP "OWN_PCH" "" "SOURCES;DEPS" ${ARGN})
  add_executable(${name} ${TP_SOURCES})
  target_compile_options(${name} PRIVATE ${TP_TEST_OPTIONS})
  target_link_libraries(${name} PRIVATE ${TP_DEPS} GTest::gtest GTest::gmock GTest::gtest_main)
  target_compile_definitions(${name} PRIVATE TP_SOURCE_DIR="${PROJECT_SOURCE_DIR}")
  if(TP_OWN_PCH)
    target_precompile_headers(${name} PRIVATE ${TP_TEST_PCH_HEADERS})
  else()
    target_precompile_headers(${name} REUSE_FROM tp_test_pch)
  endif()
  add_dependencies(tp_test_programs ${name})
  gtest_discover_tests(${name} DISCOVERY_TIMEOUT 60 PROPERTIES TIMEOUT 120)
endfunction()

# tp_test_folder(NAME [OWN_PCH] DEPS libs...): one GoogleTest binary of every
# *Tests.cpp file of the current folder. One binary a folder keeps the links
# few; a test file that does not build stops its folder's binary only.
function(tp_test_folder name)
  cmake_parse_arguments(TP "OWN_PCH" "" "DEPS" ${ARGN})
  file(GLOB files CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*Tests.cpp)
  set(own_pch)
  if(TP_OWN_PCH)
    set(own_pch OWN_PCH)
  endif()
  tp_test(${name} ${own_pch} SOURCES ${files} DEPS ${TP_DEPS})
endfunction()

# tp_benchmark(NAME SOURCES files... DEPS libs...): one Google Benchmark program.
function(tp_benchmark name)
  cmake_parse_arguments(TP "" "" "SOURCES;DEPS" ${ARGN})
  find_package(benchmark REQUIRED)
  add_executable(${name} ${TP_SOURCES})
  target_compile_options(${name} PRIVATE ${TP_WARNINGS})
  target_link_libraries(${name} PRIVATE ${TP_DEPS} benchmark::benchmark)
  target_compile_definitions(${name} PRIVATE TP_SOURCE_DIR="${PROJECT_SOURCE_DIR}")
endfunction()

# tp_page_class_headers(DEF_FILE OUTPUT_FILE): writes OUTPUT_FILE with an
# #include of every header the PAGE and FLOATING_PAGE lines of DEF_FILE name, so
# that the page factory includes exactly the listed pages. The build configures
# again when DEF_FILE changes; the output is rewritten only when it differs, so
# an unchanged list rebuilds nothing.
function(tp_page_class_headers def_file output_file)
  set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${def_file})
  file(STRINGS ${def_file} lines REGEX "^[ \t]*(FLOATING_)?PAGE\\(")
  file(RELATIVE_PATH def_name ${PROJECT_SOURCE_DIR} ${def_file})
  set(includes "// Generated from ${def_name}: do not edit.\n")
  foreach(line IN LISTS lines)
    if(NOT line MATCHES "^[ \t]*(FLOATING_)?PAGE\\([^,]+,[^,]+,[ \t]*(\"[^\"]+\")[ \t]*\\)[ \t]*$")
      message(FATAL_ERROR "${def_file}: cannot read the page line '${line}'")
    endif()
    string(APPEND includes "#include ${CMAKE_MATCH_2}\n")
  endforeach()
  file(CONFIGURE OUTPUT ${output_file} CONTENT "${includes}" @ONLY)
endfunction()

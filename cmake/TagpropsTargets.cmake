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
  target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR} ${PROJECT_BINARY_DIR}/generated)
  target_compile_options(${name} PRIVATE ${TP_WARNINGS})
  target_link_libraries(${name} PUBLIC ${TP_DEPS} PRIVATE ${TP_PRIVATE_DEPS})
endfunction()

# tp_test(NAME SOURCES files... DEPS libs...): one GoogleTest binary, its cases
# registered with ctest.
function(tp_test name)
  cmake_parse_arguments(TP "" "" "SOURCES;DEPS" ${ARGN})
  add_executable(${name} ${TP_SOURCES})
  # GCC 12 reports std::map and std::function members of large static case
  # tables as maybe uninitialized when optimising; the tables are constant.
  target_compile_options(${name} PRIVATE ${TP_WARNINGS} $<$<CXX_COMPILER_ID:GNU>:-Wno-maybe-uninitialized>)
  target_link_libraries(${name} PRIVATE ${TP_DEPS} GTest::gtest GTest::gmock GTest::gtest_main)
  target_compile_definitions(${name} PRIVATE TP_SOURCE_DIR="${PROJECT_SOURCE_DIR}")
  gtest_discover_tests(${name} DISCOVERY_TIMEOUT 60 PROPERTIES TIMEOUT 120)
endfunction()

# tp_test_glob(PREFIX DEPS libs...): one GoogleTest binary per *Tests.cpp file of
# the current folder, named PREFIX_<file stem>, so that one broken test file does
# not stop the others from building.
function(tp_test_glob prefix)
  cmake_parse_arguments(TP "" "" "DEPS" ${ARGN})
  file(GLOB files CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*Tests.cpp)
  foreach(file IN LISTS files)
    get_filename_component(stem ${file} NAME_WE)
    tp_test(${prefix}_${stem} SOURCES ${file} DEPS ${TP_DEPS})
  endforeach()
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

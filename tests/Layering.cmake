# Checks that no folder includes a header of a layer above it: run with
# cmake -DSOURCE_DIR=<repository> -P Layering.cmake. Each rule is a folder and
# the folders its files must not include; a folder not named here is free.
cmake_minimum_required(VERSION 3.25)

set(rules
  "platform|res/ tools/ host/ framework/ controls/ server/ pages/ sheet/ ui/ app/"
  "tools|host/ framework/ controls/ server/ pages/ sheet/ ui/ app/"
  "res|host/ framework/ controls/ server/ pages/ sheet/ ui/ app/"
  "host|framework/ controls/ server/ pages/ sheet/ ui/ app/"
  "framework|controls/ server/ pages/ sheet/ ui/ app/"
  "controls|server/ pages/ sheet/ ui/ app/"
  "server|pages/ sheet/ ui/ app/"
  "pages|sheet/ ui/ app/"
  "sheet|ui/ app/"
  "ui|framework/ controls/ server/ pages/ sheet/ app/"
)
# Includes that cross on purpose, as "file|header".
set(exceptions
  # The Qt display defines the window display the program declares.
  "ui/qt/WindowDisplay.cpp|app/WindowDisplay.h"
)

set(violations "")
foreach(rule IN LISTS rules)
  string(REPLACE "|" ";" parts "${rule}")
  list(GET parts 0 folder)
  list(GET parts 1 above)
  string(REPLACE " " ";" above "${above}")
  file(GLOB_RECURSE files ${SOURCE_DIR}/${folder}/*.h ${SOURCE_DIR}/${folder}/*.cpp)
  foreach(file IN LISTS files)
    file(STRINGS ${file} includes REGEX "^[ \t]*#[ \t]*include[ \t]+\"")
    foreach(line IN LISTS includes)
      foreach(prefix IN LISTS above)
        if(line MATCHES "#[ \t]*include[ \t]+\"(${prefix}[^\"]*)\"")
          file(RELATIVE_PATH name ${SOURCE_DIR} ${file})
          if(NOT "${name}|${CMAKE_MATCH_1}" IN_LIST exceptions)
            string(APPEND violations "  ${name}: ${line}\n")
          endif()
        endif()
      endforeach()
    endforeach()
  endforeach()
endforeach()

if(violations)
  message(FATAL_ERROR "Headers included from a layer above:\n${violations}")
endif()

# Texts that must follow the program: the newest release in the metainfo and
# in the changelog, and the version in each manual page's title, are the
# project's version; and the manual page of lagoral-calc documents every option
# its --help lists.
#
#   cmake -DVERSION=1.0.0 -DMETAINFO=file|"" -DCHANGELOG=file
#         -DMANUAL_PAGES="a.1;b.1" -DMANUAL_DIR=dir
#         -DLAGORAL_CALC=program [-DEMULATOR="command args"] -P check_release_texts.cmake
# (EMULATOR runs a cross-built program, as qemu-user does)

set(failures "")

if(METAINFO)
  file(READ "${METAINFO}" metainfo)
  # AppStream lists releases newest first.
  if(NOT metainfo MATCHES "<release[^>]* version=\"([^\"]*)\"")
    string(APPEND failures "${METAINFO}: no release\n")
  elseif(NOT CMAKE_MATCH_1 STREQUAL VERSION)
    string(APPEND failures "${METAINFO}: newest release is ${CMAKE_MATCH_1}, the project is ${VERSION}\n")
  endif()
endif()

file(STRINGS "${CHANGELOG}" heading LIMIT_COUNT 1)
if(NOT heading MATCHES "^lagoral \\(([^)]*)\\)")
  string(APPEND failures "${CHANGELOG}: the first line is not \"lagoral (VERSION) ...\"\n")
elseif(NOT CMAKE_MATCH_1 STREQUAL VERSION)
  string(APPEND failures "${CHANGELOG}: newest entry is ${CMAKE_MATCH_1}, the project is ${VERSION}\n")
endif()

foreach(page ${MANUAL_PAGES})
  file(READ "${MANUAL_DIR}/${page}" text)
  if(NOT text MATCHES "\n\\.TH [^\n]*\"Lagoral ([^\"]*)\"")
    string(APPEND failures "${page}: no \"Lagoral VERSION\" in the .TH line\n")
  elseif(NOT CMAKE_MATCH_1 STREQUAL VERSION)
    string(APPEND failures "${page}: title says Lagoral ${CMAKE_MATCH_1}, the project is ${VERSION}\n")
  endif()
endforeach()

separate_arguments(emulator UNIX_COMMAND "${EMULATOR}")
execute_process(COMMAND ${emulator} "${LAGORAL_CALC}" --help OUTPUT_VARIABLE help RESULT_VARIABLE status)
if(NOT status EQUAL 0)
  string(APPEND failures "lagoral-calc --help exited with ${status}\n")
endif()
# Options are the words that begin with "-" ("[--tsv]" too; "lagoral-calc" is none).
string(REGEX REPLACE "[][]" " " help "${help}")
string(REGEX MATCHALL "(^|[ \n])--?[a-z][a-z-]*" options "${help}")
list(TRANSFORM options STRIP)
list(REMOVE_DUPLICATES options)
if(NOT options)
  string(APPEND failures "lagoral-calc --help lists no option\n")
endif()
# In every language.
foreach(page_name lagoral-calc.1 pt_BR/lagoral-calc.1)
  file(READ "${MANUAL_DIR}/${page_name}" page)
  string(REPLACE "\\-" "-" page "${page}")
  foreach(option ${options})
    if(NOT page MATCHES "(^|[^a-z-])${option}([^a-z-]|$)")
      string(APPEND failures "${page_name} does not document ${option}\n")
    endif()
  endforeach()
endforeach()

if(failures)
  message(FATAL_ERROR "${failures}")
endif()

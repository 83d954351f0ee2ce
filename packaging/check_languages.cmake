# The desktop entry and the metainfo follow the freedesktop convention: an
# untranslated (English) default and its Brazilian Portuguese translation,
# marked [pt_BR] / xml:lang="pt-BR" (the XML form, which AppStream 1.0
# reads), for every text a desktop shows; and the
# metainfo is translated element by element (paragraphs and list items), the
# form AppStream reads per language.
#
#   cmake -DDESKTOP=file -DMETAINFO=file -P check_languages.cmake

set(failures "")

file(STRINGS "${DESKTOP}" lines)
foreach(line ${lines})
  if(line MATCHES "^([A-Za-z]+)\\[([^]]*)\\]=")
    if(NOT CMAKE_MATCH_2 STREQUAL "pt_BR")
      string(APPEND failures "${DESKTOP}: ${CMAKE_MATCH_1}[${CMAKE_MATCH_2}]: only pt_BR translates the default\n")
    endif()
  endif()
endforeach()
foreach(key GenericName Comment Keywords)
  file(STRINGS "${DESKTOP}" default REGEX "^${key}=")
  file(STRINGS "${DESKTOP}" translated REGEX "^${key}\\[pt_BR\\]=")
  if(NOT default OR NOT translated)
    string(APPEND failures "${DESKTOP}: ${key} needs an untranslated default and ${key}[pt_BR]\n")
  endif()
endforeach()

file(READ "${METAINFO}" metainfo)
string(REGEX MATCHALL "<[a-z_]+ xml:lang=\"[^\"]*\"" marked "${metainfo}")
foreach(tag ${marked})
  if(NOT tag MATCHES "^<(name|summary|p|li|caption|keyword) xml:lang=\"pt-BR\"$")
    string(APPEND failures "${METAINFO}: ${tag}>: translate only texts (paragraphs, list items, ...) and only to pt-BR\n")
  endif()
endforeach()
# Every text element has its translation (the name, a proper noun, needs none;
# the developer's name, "The Lagoral authors", does).
if(NOT metainfo MATCHES "<developer id=\"[^\"]+\">[ \n]*<name>[^<]+</name>[ \n]*<name xml:lang=\"pt-BR\">[^<]+</name>[ \n]*</developer>")
  string(APPEND failures "${METAINFO}: <developer id=...> needs a <name> and its <name xml:lang=\"pt-BR\">\n")
endif()
foreach(element summary p li caption keyword)
  string(REGEX MATCHALL "<${element}>" defaults "${metainfo}")
  string(REGEX MATCHALL "<${element} xml:lang=\"pt-BR\">" translations "${metainfo}")
  list(LENGTH defaults n_defaults)
  list(LENGTH translations n_translations)
  if(NOT n_defaults EQUAL n_translations)
    string(APPEND failures "${METAINFO}: ${n_defaults} <${element}> but ${n_translations} in pt_BR\n")
  endif()
endforeach()

if(failures)
  message(FATAL_ERROR "${failures}")
endif()

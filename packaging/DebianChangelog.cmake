# Writes the Debian changelog of the package from the release entries of the
# AppStream metadata, so that the release notes are kept in one place.
#   cmake -DMETAINFO=… -DPACKAGE=… -DMAINTAINER=… -DOUTPUT=… -P DebianChangelog.cmake

file(READ "${METAINFO}" metainfo)
string(REGEX REPLACE ".*<releases>(.*)</releases>.*" "\\1" releases "${metainfo}")
# One list item per release; a control character stands in for any ";" in
# the text meanwhile.
string(ASCII 30 semicolon)
string(REPLACE ";" "${semicolon}" releases "${releases}")
string(REPLACE "</release>" ";" releases "${releases}")

set(changelog "")
foreach(release IN LISTS releases)
  if(NOT release MATCHES "<release version=\"([^\"]+)\" date=\"([^\"]+)\"")
    continue()
  endif()
  set(version "${CMAKE_MATCH_1}")
  set(date "${CMAKE_MATCH_2}")
  execute_process(COMMAND date -u -R -d "${date} 00:00:00 UTC"
    OUTPUT_VARIABLE stamp OUTPUT_STRIP_TRAILING_WHITESPACE COMMAND_ERROR_IS_FATAL ANY)
  # The English paragraphs (those without xml:lang) are the entry's items.
  string(REGEX MATCHALL "<p>[^<]*</p>" paragraphs "${release}")
  set(items "")
  foreach(paragraph IN LISTS paragraphs)
    string(REGEX REPLACE "</?p>" "" paragraph "${paragraph}")
    string(REGEX REPLACE "[ \n]+" " " paragraph "${paragraph}")
    string(STRIP "${paragraph}" paragraph)
    # Wrapped to lines of at most 80 characters.
    string(REPLACE " " ";" words "${paragraph}")
    set(line "  *")
    foreach(word IN LISTS words)
      string(LENGTH "${line} ${word}" length)
      if(length GREATER 80)
        string(APPEND items "${line}\n")
        set(line "   ")
      endif()
      string(APPEND line " ${word}")
    endforeach()
    string(APPEND items "${line}\n")
  endforeach()
  if(items STREQUAL "")
    set(items "  * Release ${version}.\n")
  endif()
  string(APPEND changelog
    "${PACKAGE} (${version}) unstable; urgency=medium\n\n${items}\n -- ${MAINTAINER}  ${stamp}\n\n")
endforeach()
if(changelog STREQUAL "")
  message(FATAL_ERROR "${METAINFO} lists no release")
endif()
string(REPLACE "${semicolon}" ";" changelog "${changelog}")
string(REGEX REPLACE "\n\n$" "\n" changelog "${changelog}")
file(WRITE "${OUTPUT}" "${changelog}")

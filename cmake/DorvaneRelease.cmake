# SPDX-FileCopyrightText: 2026 Dorvane Games
# SPDX-License-Identifier: MIT
# The releases, read from CHANGELOG.md: "## VERSION (YYYY-MM-DD)" headings, each
# followed by "- " notes. Sets DORVANE_VERSION and DORVANE_RELEASE_DATE (the
# newest), and the same history as the Debian
# changelog writes it (DORVANE_DEBIAN_CHANGELOG) and as AppStream's releases
# (DORVANE_METAINFO_RELEASES). The maintainer is filled in later, when known.
set(dorvane_changelog ${CMAKE_CURRENT_LIST_DIR}/../CHANGELOG.md)
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${dorvane_changelog})
file(STRINGS ${dorvane_changelog} dorvane_changelog_lines ENCODING UTF-8)

function(dorvane_rfc2822 out date)
    execute_process(COMMAND date -u -d "${date} 12:00:00" -R
                    OUTPUT_VARIABLE value OUTPUT_STRIP_TRAILING_WHITESPACE COMMAND_ERROR_IS_FATAL ANY)
    set(${out} "${value}" PARENT_SCOPE)
endfunction()

set(DORVANE_VERSION)
set(DORVANE_DEBIAN_CHANGELOG)
set(DORVANE_METAINFO_RELEASES)
set(release)
# A sentinel heading closes the last release.
foreach(line IN LISTS dorvane_changelog_lines ITEMS "## end")
    if(line MATCHES "^## ")
        if(release)
            list(GET release 0 version)
            list(GET release 1 date)
            dorvane_rfc2822(rfc "${date}")
            string(APPEND DORVANE_DEBIAN_CHANGELOG
                   "dorvane (${version}) unstable; urgency=medium\n\n${debian_notes}\n -- @DORVANE_MAINTAINER@  ${rfc}\n\n")
            string(APPEND DORVANE_METAINFO_RELEASES
                   "    <release version=\"${version}\" date=\"${date}\">\n      <description>\n        <ul>\n${xml_notes}        </ul>\n      </description>\n    </release>\n")
            if(NOT DORVANE_VERSION)
                set(DORVANE_VERSION ${version})
                set(DORVANE_RELEASE_DATE ${date})
            endif()
        endif()
        set(release)
        set(debian_notes)
        set(xml_notes)
        if(line STREQUAL "## end")
            break()
        endif()
        if(NOT line MATCHES "^## ([0-9]+\\.[0-9]+\\.[0-9]+) \\(([0-9][0-9][0-9][0-9]-[0-9][0-9]-[0-9][0-9])\\)$")
            message(FATAL_ERROR "CHANGELOG.md: a release heading reads \"## 1.2.3 (YYYY-MM-DD)\", not \"${line}\"")
        endif()
        set(release ${CMAKE_MATCH_1} ${CMAKE_MATCH_2})
    elseif(release AND line MATCHES "^- (.+)$")
        set(note "${CMAKE_MATCH_1}")
        string(APPEND debian_notes "  * ${note}\n")
        string(REPLACE "&" "&amp;" note "${note}")
        string(REPLACE "<" "&lt;" note "${note}")
        string(REPLACE ">" "&gt;" note "${note}")
        string(APPEND xml_notes "          <li>${note}</li>\n")
    elseif(release AND line MATCHES "^  +(.+)$")
        # A note's continuation line.
        string(APPEND debian_notes "    ${CMAKE_MATCH_1}\n")
        string(REGEX REPLACE "</li>\n$" " ${CMAKE_MATCH_1}</li>\n" xml_notes "${xml_notes}")
    endif()
endforeach()
if(NOT DORVANE_VERSION)
    message(FATAL_ERROR "CHANGELOG.md names no release")
endif()
string(REGEX REPLACE "\n\n$" "\n" DORVANE_DEBIAN_CHANGELOG "${DORVANE_DEBIAN_CHANGELOG}")

# The source archive a release carries beside its binaries (scripts/release.sh
# makes it), which the binaries' notices name as where their source is.
set(DORVANE_SOURCE_ARCHIVE dorvane-${DORVANE_VERSION}-source.tar.xz)

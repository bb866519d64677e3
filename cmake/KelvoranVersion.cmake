# SPDX-License-Identifier: GPL-3.0-or-later
# The version and the release date of the game are written in one place, debian/changelog,
# whose newest entry is the release being built. Everything else takes them from here: the
# project's VERSION, both programs' --version, the manual pages and the AppStream release
# list (every entry of the changelog, newest first).
#
# Sets KELVORAN_VERSION (0.1.0), KELVORAN_RELEASE_DATE (2026-12-20, the date of the newest
# entry) and KELVORAN_APPSTREAM_RELEASES (one <release/> element a line).
include_guard(GLOBAL)

set(changelog ${CMAKE_CURRENT_LIST_DIR}/../debian/changelog)
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${changelog})
file(STRINGS ${changelog} changelog_lines ENCODING UTF-8)

set(month_numbers Jan 01 Feb 02 Mar 03 Apr 04 May 05 Jun 06 Jul 07 Aug 08 Sep 09 Oct 10 Nov 11
    Dec 12)
set(versions)
set(dates)
foreach(line IN LISTS changelog_lines)
    if(line MATCHES "^kelvoran \\(([0-9][0-9A-Za-z.+~]*)\\) ")
        list(APPEND versions ${CMAKE_MATCH_1})
    elseif(line MATCHES "^ -- .*>  [A-Z][a-z][a-z], ([0-9][0-9]?) ([A-Z][a-z][a-z]) ([0-9][0-9][0-9][0-9]) ")
        set(day ${CMAKE_MATCH_1})
        set(year ${CMAKE_MATCH_3})
        list(FIND month_numbers ${CMAKE_MATCH_2} month_at)
        if(month_at LESS 0 OR month_at GREATER 22)
            message(FATAL_ERROR "debian/changelog: no month ${CMAKE_MATCH_2} in: ${line}")
        endif()
        math(EXPR month_at "${month_at} + 1")
        list(GET month_numbers ${month_at} month)
        if(day LESS 10)
            set(day 0${day})
        endif()
        list(APPEND dates ${year}-${month}-${day})
    endif()
endforeach()

list(LENGTH versions entries)
list(LENGTH dates dated)
if(entries EQUAL 0 OR NOT entries EQUAL dated)
    message(FATAL_ERROR "debian/changelog: ${entries} entries but ${dated} sign-off lines")
endif()
list(GET versions 0 KELVORAN_VERSION)
list(GET dates 0 KELVORAN_RELEASE_DATE)
if(NOT KELVORAN_VERSION MATCHES "^[0-9]+\\.[0-9]+\\.[0-9]+$")
    message(FATAL_ERROR "debian/changelog: the newest version ${KELVORAN_VERSION} is not MAJOR.MINOR.PATCH")
endif()

set(KELVORAN_APPSTREAM_RELEASES)
math(EXPR last "${entries} - 1")
foreach(at RANGE ${last})
    list(GET versions ${at} version)
    list(GET dates ${at} date)
    if(at GREATER 0)
        string(APPEND KELVORAN_APPSTREAM_RELEASES "\n    ")
    endif()
    string(APPEND KELVORAN_APPSTREAM_RELEASES "<release version=\"${version}\" date=\"${date}\"/>")
endforeach()

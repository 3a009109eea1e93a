# SPDX-FileCopyrightText: 2026 Dorvane Games
# SPDX-License-Identifier: MIT
# The game's fixed texts, settable when the game is built for another maker.
set(DORVANE_WEB_ADDRESS "https://dorvane.example.org/" CACHE STRING
    "The maker's web page, opened by the credit line")
set(DORVANE_CREDIT_TEXT "© 2026 Dorvane Games  ·  dorvane.example.org" CACHE STRING
    "The credit line at the foot of the window")
set(DORVANE_DEVELOPER_NAME "Dorvane Games" CACHE STRING
    "The maker's name, shown by software centres and in the package's copyright")
# The copyright line of the Windows program's and installer's properties.
string(SUBSTRING "${DORVANE_RELEASE_DATE}" 0 4 dorvane_release_year)
set(DORVANE_COPYRIGHT "Copyright ${dorvane_release_year} ${DORVANE_DEVELOPER_NAME}")

# The credit line opens its address in a browser: nothing but a web page.
if(NOT DORVANE_WEB_ADDRESS MATCHES "^https?://([A-Za-z0-9.-]+)(:[0-9]+)?(/[^ \t\"\\\\]*)?$")
    message(FATAL_ERROR "DORVANE_WEB_ADDRESS must be an http or https address, not '${DORVANE_WEB_ADDRESS}'")
endif()
string(TOLOWER "${CMAKE_MATCH_1}" dorvane_web_host)

# dorvane_derived_setting(NAME VALUE DOC): a cache setting whose default follows
# other settings. It takes VALUE the first time, and again whenever VALUE changes
# while the setting still holds the value it was last given this way; a value
# set by hand (-DNAME=… or in the cache editor) stays.
function(dorvane_derived_setting name value doc)
    if(NOT DEFINED CACHE{${name}} OR "$CACHE{${name}}" STREQUAL "$CACHE{_${name}_DERIVED}")
        set(${name} "${value}" CACHE STRING "${doc}" FORCE)
    else()
        set_property(CACHE ${name} PROPERTY TYPE STRING)  # a -D without a type leaves it untyped
        set_property(CACHE ${name} PROPERTY HELPSTRING "${doc}")
    endif()
    set(_${name}_DERIVED "${value}" CACHE INTERNAL "The default ${name} last derived")
endfunction()

# The application id: the web address's host name reversed, then the game's
# name, each part a letter or "_" then letters, digits and "_", so that
# desktops and software centres take it as the game's own name. With the
# default address https://dorvane.example.org/ it is org.example.dorvane.Dorvane.
# It names the desktop entry, the AppStream file and the icon, and the game
# gives it to the desktop as its desktop file name so the window gets that icon.
string(REPLACE "." ";" dorvane_host_parts "${dorvane_web_host}")
list(REVERSE dorvane_host_parts)
set(dorvane_id_parts)
foreach(part IN LISTS dorvane_host_parts)
    string(MAKE_C_IDENTIFIER "${part}" part)  # "-" becomes "_", a leading digit gets a "_"
    list(APPEND dorvane_id_parts "${part}")
endforeach()
list(APPEND dorvane_id_parts "${PROJECT_NAME}")
list(JOIN dorvane_id_parts "." dorvane_app_id)
dorvane_derived_setting(DORVANE_APP_ID "${dorvane_app_id}"
    "The reverse-DNS application id; by default DORVANE_WEB_ADDRESS's host reversed, then .${PROJECT_NAME}")
if(NOT DORVANE_APP_ID MATCHES "^[A-Za-z_][A-Za-z0-9_]*(\\.[A-Za-z_][A-Za-z0-9_]*)+$")
    message(FATAL_ERROR "DORVANE_APP_ID must be a reverse-DNS name such as org.example.dorvane.Dorvane, "
                        "not '${DORVANE_APP_ID}'")
endif()

# Who answers for the Debian package: the maker, at the web address's host.
dorvane_derived_setting(DORVANE_MAINTAINER "${DORVANE_DEVELOPER_NAME} <packages@${dorvane_web_host}>"
    "The Debian package's maintainer, \"Name <address>\"; by default the developer at packages@ the web host")
if(NOT DORVANE_MAINTAINER MATCHES "^[^<>\n]+ <[^<>@ \n]+@[^<>@ \n]+>$")
    message(FATAL_ERROR "DORVANE_MAINTAINER must read \"Name <address>\", not '${DORVANE_MAINTAINER}'")
endif()

# Software centres show the screenshot from the maker's site: publish
# docs/screenshot.png there.
set(dorvane_web_folder "${DORVANE_WEB_ADDRESS}")
if(NOT dorvane_web_folder MATCHES "/$")
    string(APPEND dorvane_web_folder "/")
endif()
dorvane_derived_setting(DORVANE_SCREENSHOT_ADDRESS "${dorvane_web_folder}screenshot.png"
    "Where the AppStream file says the screenshot (docs/screenshot.png) is; by default screenshot.png at the web address")
if(NOT DORVANE_SCREENSHOT_ADDRESS MATCHES "^https?://[A-Za-z0-9.-]+(:[0-9]+)?/[^ \t\"<>&\\\\]*$")
    message(FATAL_ERROR "DORVANE_SCREENSHOT_ADDRESS must be an http or https address, not '${DORVANE_SCREENSHOT_ADDRESS}'")
endif()

function(dorvane_c_string out value)
    string(REPLACE "\\" "\\\\" value "${value}")
    string(REPLACE "\"" "\\\"" value "${value}")
    set(${out} "${value}" PARENT_SCOPE)
endfunction()
dorvane_c_string(DORVANE_WEB_ADDRESS_C "${DORVANE_WEB_ADDRESS}")
dorvane_c_string(DORVANE_CREDIT_TEXT_C "${DORVANE_CREDIT_TEXT}")

# The same texts for XML files (the AppStream file).
function(dorvane_xml_text out value)
    string(REPLACE "&" "&amp;" value "${value}")
    string(REPLACE "<" "&lt;" value "${value}")
    string(REPLACE ">" "&gt;" value "${value}")
    string(REPLACE "\"" "&quot;" value "${value}")
    set(${out} "${value}" PARENT_SCOPE)
endfunction()
dorvane_xml_text(DORVANE_WEB_ADDRESS_XML "${DORVANE_WEB_ADDRESS}")
dorvane_xml_text(DORVANE_DEVELOPER_NAME_XML "${DORVANE_DEVELOPER_NAME}")
dorvane_xml_text(DORVANE_SCREENSHOT_ADDRESS_XML "${DORVANE_SCREENSHOT_ADDRESS}")

configure_file(${CMAKE_CURRENT_LIST_DIR}/dorvane_config.h.in
               ${CMAKE_BINARY_DIR}/generated/dorvane_config.h @ONLY)
add_library(dorvane_config INTERFACE)
target_include_directories(dorvane_config INTERFACE ${CMAKE_BINARY_DIR}/generated)

# The game's fixed texts, settable when the game is built for another maker.
set(DORVANE_WEB_ADDRESS "https://dorvane.example.org/" CACHE STRING
    "The maker's web page, opened by the credit line")
set(DORVANE_CREDIT_TEXT "© 2026 Dorvane Games  ·  dorvane.example.org" CACHE STRING
    "The credit line at the foot of the window")

# The credit line opens its address in a browser: nothing but a web page.
if(NOT DORVANE_WEB_ADDRESS MATCHES "^https?://[A-Za-z0-9.-]+(:[0-9]+)?(/[^ \t\"\\\\]*)?$")
    message(FATAL_ERROR "DORVANE_WEB_ADDRESS must be an http or https address, not '${DORVANE_WEB_ADDRESS}'")
endif()

function(dorvane_c_string out value)
    string(REPLACE "\\" "\\\\" value "${value}")
    string(REPLACE "\"" "\\\"" value "${value}")
    set(${out} "${value}" PARENT_SCOPE)
endfunction()
dorvane_c_string(DORVANE_WEB_ADDRESS_C "${DORVANE_WEB_ADDRESS}")
dorvane_c_string(DORVANE_CREDIT_TEXT_C "${DORVANE_CREDIT_TEXT}")
configure_file(${CMAKE_CURRENT_LIST_DIR}/dorvane_config.h.in
               ${CMAKE_BINARY_DIR}/generated/dorvane_config.h @ONLY)
add_library(dorvane_config INTERFACE)
target_include_directories(dorvane_config INTERFACE ${CMAKE_BINARY_DIR}/generated)

# SPDX-FileCopyrightText: 2026 Dorvane Games
# SPDX-License-Identifier: MIT
# The Windows programs of the build run under Wine: ctest starts each through
# wine-run.sh, in the build's own Wine prefix (scripts/test-windows.sh starts
# its server, with a display, before ctest).
find_program(DORVANE_WINE wine REQUIRED)
set(CMAKE_CROSSCOMPILING_EMULATOR ${CMAKE_CURRENT_LIST_DIR}/wine-run.sh)
set(DORVANE_WINEPREFIX ${CMAKE_BINARY_DIR}/wine CACHE INTERNAL "The tests' Wine prefix")

set(wine_path)
foreach(dir IN LISTS DORVANE_WINDOWS_RUNTIME_DIRS)
    list(APPEND wine_path "Z:${dir}")
endforeach()
list(JOIN wine_path "\\;" wine_path)

# The offscreen platform reads its fonts from a folder of its own: the
# Liberation faces that Wine also finds on this machine (fonts-liberation).
find_path(DORVANE_TEST_FONT_DIR LiberationSansNarrow-Regular.ttf
          PATHS /usr/share/fonts/truetype/liberation NO_CMAKE_FIND_ROOT_PATH REQUIRED)

# dorvane_windows_test(NAME): the test's Wine settings. QtTest on Windows
# writes to the debugger unless told to use standard error.
function(dorvane_windows_test name)
    set_property(TEST ${name} APPEND PROPERTY ENVIRONMENT
        "WINEPREFIX=${DORVANE_WINEPREFIX}" "WINEDEBUG=-all" "WINEPATH=${wine_path}"
        "QT_PLUGIN_PATH=Z:${DORVANE_WINDOWS_QT_PLUGINS}" "QT_QPA_FONTDIR=Z:${DORVANE_TEST_FONT_DIR}"
        "QT_FORCE_STDERR_LOGGING=1")
endfunction()

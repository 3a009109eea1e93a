# SPDX-FileCopyrightText: 2026 Dorvane Games
# SPDX-License-Identifier: MIT
# The icon's sizes, one list for each place that shows it. Every picture is
# drawn by dorvane_icongen (tools/icongen.cpp) from one drawing, which at
# 32 × 32 is data/icons/dorvane.xpm.
set(DORVANE_ICON_SIZES 16 22 24 32 48 64 128 256)          # the hicolor theme, beside the scalable one
set(DORVANE_WINDOW_ICON_SIZES 16 24 32 48 64)              # the window's own, 100 % to 200 %
set(DORVANE_WINDOWS_ICON_SIZES 16 20 24 32 40 48 64 256)   # the Windows icon file
set(DORVANE_WEB_ICON_SIZES 192 512)                        # the web page's
set(DORVANE_ICON_XPM ${PROJECT_SOURCE_DIR}/data/icons/dorvane.xpm)

# dorvane_icon(OUTPUT KIND [SIZE...]): OUTPUT made by dorvane_icongen, which
# says what each KIND is.
function(dorvane_icon output kind)
    cmake_path(GET output PARENT_PATH dir)
    add_custom_command(OUTPUT ${output}
        COMMAND ${CMAKE_COMMAND} -E make_directory ${dir}
        COMMAND dorvane_icongen ${DORVANE_ICON_XPM} ${kind} ${output} ${ARGN}
        DEPENDS dorvane_icongen ${DORVANE_ICON_XPM}
        VERBATIM)
endfunction()

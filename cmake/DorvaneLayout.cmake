# SPDX-FileCopyrightText: 2026 Dorvane Games
# SPDX-License-Identifier: MIT
# The stored layout read once, as the page's generator places and dresses
# each control (tools/uigen.py --controls): the one form of it that the
# window's tests and the page's tests compare against. DORVANE_CONTROLS is
# the file; a layout the page cannot show stops the build here too.
find_package(Python3 REQUIRED COMPONENTS Interpreter)
set(DORVANE_CONTROLS ${PROJECT_BINARY_DIR}/layout-controls.json)
add_custom_command(OUTPUT ${DORVANE_CONTROLS}
    COMMAND ${Python3_EXECUTABLE} ${PROJECT_SOURCE_DIR}/tools/uigen.py ${PROJECT_SOURCE_DIR}/ui/U_Dorvane.ui
            --controls ${DORVANE_CONTROLS} --faces ${PROJECT_SOURCE_DIR}/data/faces.json
    DEPENDS ${PROJECT_SOURCE_DIR}/ui/U_Dorvane.ui ${PROJECT_SOURCE_DIR}/tools/uigen.py ${PROJECT_SOURCE_DIR}/data/faces.json
    COMMENT "Reading the controls of U_Dorvane.ui" VERBATIM)
add_custom_target(dorvane_layout_controls ALL DEPENDS ${DORVANE_CONTROLS})

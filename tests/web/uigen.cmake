# SPDX-FileCopyrightText: 2026 Dorvane Games
# SPDX-License-Identifier: MIT
# The page's generator refuses what the page cannot show. It needs nothing of
# the web build, so the desktop's suite runs it too: a change to the stored
# layout that the page does not know fails there, not only in the page's build.
find_package(Python3 REQUIRED COMPONENTS Interpreter)
add_test(NAME web_uigen COMMAND ${Python3_EXECUTABLE} ${CMAKE_CURRENT_LIST_DIR}/test_uigen.py -v)
set_tests_properties(web_uigen PROPERTIES
    ENVIRONMENT "DORVANE_UI=${PROJECT_SOURCE_DIR}/ui/U_Dorvane.ui;DORVANE_UIGEN=${PROJECT_SOURCE_DIR}/tools/uigen.py;DORVANE_FACES=${PROJECT_SOURCE_DIR}/data/faces.json")

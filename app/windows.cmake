# SPDX-FileCopyrightText: 2026 Dorvane Games
# SPDX-License-Identifier: MIT
# What Windows users expect of a program: no console window, the icon, the
# version information and a manifest.
set_target_properties(dorvane PROPERTIES WIN32_EXECUTABLE ON)

# The program's icon, at the sizes Windows shows from 100 % to 200 %.
set(DORVANE_ICO ${CMAKE_CURRENT_BINARY_DIR}/icon/dorvane.ico CACHE INTERNAL "The game's Windows icon")
dorvane_icon(${DORVANE_ICO} ico ${DORVANE_WINDOWS_ICON_SIZES})

set(DORVANE_FILE_VERSION "${PROJECT_VERSION_MAJOR},${PROJECT_VERSION_MINOR},${PROJECT_VERSION_PATCH},0")
configure_file(dorvane.manifest.in ${CMAKE_CURRENT_BINARY_DIR}/dorvane.manifest @ONLY)
configure_file(dorvane.rc.in ${CMAKE_CURRENT_BINARY_DIR}/dorvane.rc @ONLY)
set_source_files_properties(${CMAKE_CURRENT_BINARY_DIR}/dorvane.rc PROPERTIES
    OBJECT_DEPENDS "${DORVANE_ICO};${CMAKE_CURRENT_BINARY_DIR}/dorvane.manifest")
target_sources(dorvane PRIVATE ${CMAKE_CURRENT_BINARY_DIR}/dorvane.rc)

install(TARGETS dorvane RUNTIME DESTINATION .)

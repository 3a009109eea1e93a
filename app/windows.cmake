# SPDX-FileCopyrightText: 2026 Dorvane Games
# SPDX-License-Identifier: MIT
# What Windows users expect of a program: no console window, the icon, the
# version information and a manifest.
set_target_properties(dorvane PROPERTIES WIN32_EXECUTABLE ON)

find_program(DORVANE_RSVG_CONVERT rsvg-convert REQUIRED)  # librsvg2-bin
set(icon_dir ${CMAKE_CURRENT_BINARY_DIR}/icon)
set(icon_xpm ${PROJECT_SOURCE_DIR}/data/icons/dorvane.xpm)
# The window's own 32 × 32 picture, and larger ones for the desktop and the
# taskbar drawn from the same pixels.
add_custom_command(OUTPUT ${icon_dir}/32.png ${icon_dir}/dorvane.svg
    COMMAND ${CMAKE_COMMAND} -E make_directory ${icon_dir}
    COMMAND dorvane_icongen ${icon_xpm} ${icon_dir}/32.png ${icon_dir}/dorvane.svg
    DEPENDS dorvane_icongen ${icon_xpm}
    COMMENT "Making the icon's PNG and SVG from dorvane.xpm")
set(icon_pngs)
foreach(size 16 24 32 48 64 256)
    set(png ${icon_dir}/${size}.png)
    list(APPEND icon_pngs ${png})
    if(size EQUAL 32)
        continue()
    endif()
    add_custom_command(OUTPUT ${png}
        COMMAND ${DORVANE_RSVG_CONVERT} --width=${size} --height=${size} --output=${png} ${icon_dir}/dorvane.svg
        DEPENDS ${icon_dir}/dorvane.svg
        VERBATIM)
endforeach()
set(DORVANE_ICO ${icon_dir}/dorvane.ico CACHE INTERNAL "The game's Windows icon")
add_custom_command(OUTPUT ${DORVANE_ICO}
    COMMAND dorvane_icopack ${DORVANE_ICO} ${icon_pngs}
    DEPENDS dorvane_icopack ${icon_pngs}
    COMMENT "Packing the Windows icon")

set(DORVANE_FILE_VERSION "${PROJECT_VERSION_MAJOR},${PROJECT_VERSION_MINOR},${PROJECT_VERSION_PATCH},0")
string(SUBSTRING "${DORVANE_RELEASE_DATE}" 0 4 DORVANE_YEAR)
configure_file(dorvane.manifest.in ${CMAKE_CURRENT_BINARY_DIR}/dorvane.manifest @ONLY)
configure_file(dorvane.rc.in ${CMAKE_CURRENT_BINARY_DIR}/dorvane.rc @ONLY)
set_source_files_properties(${CMAKE_CURRENT_BINARY_DIR}/dorvane.rc PROPERTIES
    OBJECT_DEPENDS "${DORVANE_ICO};${CMAKE_CURRENT_BINARY_DIR}/dorvane.manifest")
target_sources(dorvane PRIVATE ${CMAKE_CURRENT_BINARY_DIR}/dorvane.rc)

install(TARGETS dorvane RUNTIME DESTINATION .)

# SPDX-FileCopyrightText: 2026 Dorvane Games
# SPDX-License-Identifier: MIT
# The Windows backend: the system's own sound call, shell and start-up
# settings. No Qt Multimedia.
target_sources(dorvane_platform PRIVATE sound_win.cpp shell_win.cpp application_win.cpp fonts_win.cpp)
target_link_libraries(dorvane_platform PUBLIC winmm shell32)

# The game's two sounds are WAVE resources of every program that
# links the platform: PlaySound finds them by name there, and plays the
# system's default sound for a name it does not find.
configure_file(sounds.rc.in ${CMAKE_CURRENT_BINARY_DIR}/sounds.rc @ONLY)
set_source_files_properties(${CMAKE_CURRENT_BINARY_DIR}/sounds.rc PROPERTIES OBJECT_DEPENDS "${sounds}")
add_library(dorvane_sounds OBJECT ${CMAKE_CURRENT_BINARY_DIR}/sounds.rc)
# Resources in a static library are never pulled in by the linker: each
# program gets the object itself.
target_sources(dorvane_platform INTERFACE $<TARGET_OBJECTS:dorvane_sounds>)
add_dependencies(dorvane_platform dorvane_sounds)

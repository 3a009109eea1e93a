# SPDX-FileCopyrightText: 2026 Dorvane Games
# SPDX-License-Identifier: MIT
# The game for Windows: a folder holding the executable with every DLL and
# plugin it needs beside it, so that it starts from anywhere, packed by CPack
# as dorvane-<version>-win64.zip and as an NSIS installer.

# Qt's own libraries and the two plugins the game loads: the windows platform
# and the native style.
get_target_property(qt_core_dll Qt6::Core IMPORTED_LOCATION_RELEASE)
cmake_path(GET qt_core_dll PARENT_PATH qt_bin_dir)
cmake_path(GET qt_bin_dir PARENT_PATH qt_prefix)
install(FILES ${qt_bin_dir}/Qt6Core.dll ${qt_bin_dir}/Qt6Gui.dll ${qt_bin_dir}/Qt6Widgets.dll DESTINATION .)
install(FILES ${qt_prefix}/plugins/platforms/qwindows.dll DESTINATION platforms)
install(FILES ${qt_prefix}/plugins/styles/qwindowsvistastyle.dll DESTINATION styles)

# Qt's own words (its buttons' and messages' captions) in each of the game's
# languages: Debian's translations of this Qt version, in translations/ as
# Qt lays them out; the game looks there, beside itself.
find_path(DORVANE_QT_TRANSLATIONS qtbase_de.qm PATHS /usr/share/qt6/translations
          NO_DEFAULT_PATH NO_CMAKE_FIND_ROOT_PATH REQUIRED)
execute_process(COMMAND dpkg-query -W -f=\${Version} qt6-translations-l10n
                OUTPUT_VARIABLE qt_translations_version COMMAND_ERROR_IS_FATAL ANY)
string(REGEX REPLACE "^([0-9]+:)?([0-9.]+).*" "\\2" qt_translations_version "${qt_translations_version}")
if(NOT qt_translations_version VERSION_EQUAL Qt6Core_VERSION)
    message(FATAL_ERROR "Qt's translations (qt6-translations-l10n ${qt_translations_version}) are not of "
                        "the Windows Qt's version, ${Qt6Core_VERSION}")
endif()
set(qt_translation_files)
foreach(language IN LISTS DORVANE_LANGUAGES)
    set(file ${DORVANE_QT_TRANSLATIONS}/qtbase_${language}.qm)
    if(NOT EXISTS ${file})
        message(FATAL_ERROR "Qt has no translation of its own words into ${language}: no ${file}")
    endif()
    list(APPEND qt_translation_files ${file})
endforeach()
install(FILES ${qt_translation_files} DESTINATION translations)
set(DORVANE_QT_TRANSLATION_FILES ${qt_translation_files} CACHE INTERNAL "Qt's translations the Windows game carries")

# dorvane_qt_translations(TARGET): the same words beside TARGET in the build,
# so that it speaks them as the installed game does. One copy a folder.
function(dorvane_qt_translations target)
    get_target_property(folder ${target} RUNTIME_OUTPUT_DIRECTORY)
    if(NOT folder)
        get_target_property(folder ${target} BINARY_DIR)
    endif()
    string(MAKE_C_IDENTIFIER "${folder}" id)
    if(NOT TARGET qt_translations_${id})
        set(staged ${DORVANE_QT_TRANSLATION_FILES})
        list(TRANSFORM staged REPLACE ".*/" "${folder}/translations/")
        add_custom_command(OUTPUT ${staged}
            COMMAND ${CMAKE_COMMAND} -E make_directory ${folder}/translations
            COMMAND ${CMAKE_COMMAND} -E copy_if_different ${DORVANE_QT_TRANSLATION_FILES} ${folder}/translations/
            DEPENDS ${DORVANE_QT_TRANSLATION_FILES} VERBATIM)
        add_custom_target(qt_translations_${id} DEPENDS ${staged})
    endif()
    add_dependencies(${target} qt_translations_${id})
endfunction()
dorvane_qt_translations(dorvane)

# The compiler's run-time libraries.
set(DORVANE_MINGW_RUNTIME)
foreach(dll libstdc++-6.dll libgcc_s_seh-1.dll libwinpthread-1.dll)
    execute_process(COMMAND ${CMAKE_CXX_COMPILER} -print-file-name=${dll}
                    OUTPUT_VARIABLE path OUTPUT_STRIP_TRAILING_WHITESPACE COMMAND_ERROR_IS_FATAL ANY)
    if(NOT IS_ABSOLUTE "${path}" OR NOT EXISTS "${path}")
        message(FATAL_ERROR "The compiler does not know where ${dll} is")
    endif()
    list(APPEND DORVANE_MINGW_RUNTIME ${path})
endforeach()
install(FILES ${DORVANE_MINGW_RUNTIME} DESTINATION .)
install(FILES ${PROJECT_SOURCE_DIR}/LICENSE DESTINATION . RENAME LICENSE.txt)

# Where the tests find the DLLs under Wine.
cmake_path(GET CMAKE_CXX_COMPILER PARENT_PATH compiler_dir)
set(runtime_dirs ${qt_bin_dir})
foreach(path IN LISTS DORVANE_MINGW_RUNTIME)
    cmake_path(GET path PARENT_PATH dir)
    list(APPEND runtime_dirs ${dir})
endforeach()
list(REMOVE_DUPLICATES runtime_dirs)
set(DORVANE_WINDOWS_RUNTIME_DIRS ${runtime_dirs} CACHE INTERNAL "Folders of the DLLs the Windows programs need")
set(DORVANE_WINDOWS_QT_PLUGINS ${qt_prefix}/plugins CACHE INTERNAL "The Windows Qt's plugins")

# A stripped install (cpack) strips the DLLs as well, as their own builds left
# their symbols in.
string(CONFIGURE [[
    if(CMAKE_INSTALL_DO_STRIP)
        file(GLOB_RECURSE dlls "$ENV{DESTDIR}${CMAKE_INSTALL_PREFIX}/*.dll")
        foreach(dll IN LISTS dlls)
            execute_process(COMMAND "@CMAKE_STRIP@" --strip-unneeded "${dll}" COMMAND_ERROR_IS_FATAL ANY)
        endforeach()
    endif()
]] strip_dlls @ONLY)
install(CODE "${strip_dlls}")

# The notices of everything in the folder, from what it holds: Qt's as its
# build recorded them (scripts/windows-qt.sh), the compiler run-time's from
# Debian's packages. They fail the install when a file has none.
find_package(Python3 REQUIRED COMPONENTS Interpreter)
set(DORVANE_WINDOWS_QT_RECORD ${qt_prefix}/share/dorvane CACHE INTERNAL "How the Windows Qt was built, for the notices")
string(CONFIGURE [[
    execute_process(COMMAND "@Python3_EXECUTABLE@" "@PROJECT_SOURCE_DIR@/tools/notices.py" write windows
                            "$ENV{DESTDIR}${CMAKE_INSTALL_PREFIX}" --qt-record "@DORVANE_WINDOWS_QT_RECORD@"
                            --source-archive "@DORVANE_SOURCE_ARCHIVE@"
                    COMMAND_ERROR_IS_FATAL ANY)
]] write_notices @ONLY)
install(CODE "${write_notices}")

set(CPACK_PACKAGE_NAME dorvane)
set(CPACK_PACKAGE_VENDOR "${DORVANE_DEVELOPER_NAME}")
set(CPACK_PACKAGE_HOMEPAGE_URL "${DORVANE_WEB_ADDRESS}")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "${PROJECT_DESCRIPTION}")
set(CPACK_RESOURCE_FILE_LICENSE ${PROJECT_SOURCE_DIR}/LICENSE)
set(CPACK_SYSTEM_NAME win64)
set(CPACK_PACKAGE_FILE_NAME dorvane-${PROJECT_VERSION}-win64)
set(CPACK_PACKAGE_INSTALL_DIRECTORY Dorvane)
set(CPACK_STRIP_FILES ON)
set(CPACK_GENERATOR ZIP NSIS)
# The zip unpacks to one folder named like itself (the installer has no such folder).
set(CPACK_PROJECT_CONFIG_FILE ${CMAKE_CURRENT_LIST_DIR}/DorvaneCPackWindows.cmake)

# The installer: the Start menu entry and an uninstaller, also listed in the
# system's list of programs, from the game's own script (cmake/nsis).
# A 64-bit installer for the 64-bit game: it needs no 32-bit Windows layer,
# and it writes to the 64-bit Program Files and registry. It asks an
# administrator to elevate and installs for everyone; anyone else installs
# for themselves, into their own programs folder, without being asked for a
# password.
list(APPEND CMAKE_MODULE_PATH ${CMAKE_CURRENT_LIST_DIR}/nsis)
set(CPACK_NSIS_DEFINES "  Target amd64-unicode\n  RequestExecutionLevel highest")
# No file times in the installer: CPack writes some of its files while packing,
# and the same source should give the same installer.
string(APPEND CPACK_NSIS_DEFINES "\n  SetDateSave off")
set(CPACK_NSIS_INSTALL_ROOT "$PROGRAMFILES64")
set(CPACK_NSIS_PACKAGE_NAME Dorvane)
set(CPACK_NSIS_DISPLAY_NAME Dorvane)
set(CPACK_NSIS_MUI_ICON ${DORVANE_ICO})
set(CPACK_NSIS_MUI_UNIICON ${DORVANE_ICO})
set(CPACK_NSIS_INSTALLED_ICON_NAME ${DORVANE_EXECUTABLE}.exe)
set(CPACK_NSIS_MUI_FINISHPAGE_RUN ${DORVANE_EXECUTABLE}.exe)
set(CPACK_NSIS_BRANDING_TEXT "Dorvane ${PROJECT_VERSION}")
set(CPACK_NSIS_DORVANE_COPYRIGHT "${DORVANE_COPYRIGHT}")
# The pages' pictures, drawn from the icon.
set(pictures ${CMAKE_BINARY_DIR}/installer)
dorvane_icon(${pictures}/header.bmp header)
dorvane_icon(${pictures}/side.bmp side)
add_custom_target(dorvane_installer_pictures ALL DEPENDS ${pictures}/header.bmp ${pictures}/side.bmp)
# The program is not packed without the pictures its installer shows.
add_dependencies(dorvane dorvane_installer_pictures)
set(CPACK_NSIS_MUI_HEADERIMAGE ${pictures}/header.bmp)
set(CPACK_NSIS_MUI_WELCOMEFINISHPAGE_BITMAP ${pictures}/side.bmp)
set(CPACK_NSIS_MUI_UNWELCOMEFINISHPAGE_BITMAP ${pictures}/side.bmp)
set(CPACK_NSIS_URL_INFO_ABOUT "${DORVANE_WEB_ADDRESS}")
set(CPACK_NSIS_CONTACT "${DORVANE_MAINTAINER}")
set(CPACK_PACKAGE_EXECUTABLES ${DORVANE_EXECUTABLE} Dorvane)
set(CPACK_NSIS_MENU_LINKS THIRD-PARTY-NOTICES.txt "Third-party notices")
set(CPACK_NSIS_ENABLE_UNINSTALL_BEFORE_INSTALL ON)
set(CPACK_NSIS_EXECUTABLES_DIRECTORY .)
set(CPACK_NSIS_MODIFY_PATH OFF)
set(CPACK_NSIS_COMPRESSOR "/SOLID lzma")
set(CPACK_NSIS_MANIFEST_DPI_AWARE ON)

include(CPack)

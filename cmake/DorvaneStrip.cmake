# SPDX-FileCopyrightText: 2026 Dorvane Games
# SPDX-License-Identifier: MIT
# dorvane_install_without_notes(DESTINATION FILE_NAME): a stripped install
# (cmake --install --strip, and cpack) of an installed binary also drops the
# compiler's notes (.comment, .note), as Debian's own packages do.
function(dorvane_install_without_notes destination file_name)
    string(CONFIGURE [[
        if(CMAKE_INSTALL_DO_STRIP)
            set(folder "@destination@")
            if(NOT IS_ABSOLUTE "${folder}")
                set(folder "${CMAKE_INSTALL_PREFIX}/${folder}")
            endif()
            execute_process(COMMAND "@CMAKE_OBJCOPY@" --remove-section=.comment --remove-section=.note
                                    "$ENV{DESTDIR}${folder}/@file_name@"
                            COMMAND_ERROR_IS_FATAL ANY)
        endif()
    ]] strip_notes @ONLY)
    install(CODE "${strip_notes}")
endfunction()

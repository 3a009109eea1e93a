# SPDX-FileCopyrightText: 2026 Dorvane Games
# SPDX-License-Identifier: MIT
# Run by cpack once the files are in place, before it packs them: with
# SOURCE_DATE_EPOCH set (scripts/release.sh sets the last commit's time) every
# file and folder gets that time, which the zip, the installer and the Debian
# package store for each file.
if(DEFINED ENV{SOURCE_DATE_EPOCH})
    execute_process(COMMAND find "${CPACK_TEMPORARY_INSTALL_DIRECTORY}" -exec
                            touch -h -d "@$ENV{SOURCE_DATE_EPOCH}" {} +
                    COMMAND_ERROR_IS_FATAL ANY)
endif()

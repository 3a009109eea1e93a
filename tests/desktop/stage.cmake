# SPDX-FileCopyrightText: 2026 Dorvane Games
# SPDX-License-Identifier: MIT
# Installs the build into a fresh staging folder, as a package build would:
# cmake -DBUILD_DIR=… -DSTAGE=… -P stage.cmake
file(REMOVE_RECURSE "${STAGE}")
execute_process(COMMAND "${CMAKE_COMMAND}" -E env "DESTDIR=${STAGE}" "${CMAKE_COMMAND}" --install "${BUILD_DIR}"
                COMMAND_ERROR_IS_FATAL ANY)

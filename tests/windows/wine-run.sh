#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Dorvane Games
# SPDX-License-Identifier: MIT
# Runs a Windows program under Wine, with its exit code: the crosscompiling
# emulator of the Windows build.
set -euo pipefail
. "$(dirname "$0")/wine-env.sh"
# Wine keeps the QT_ variables for the Unix side; a Windows program sees the
# WINEQT_ ones, under their QT_ names.
for name in $(compgen -e); do
    if [[ $name == QT_* ]]; then
        export "WINE$name=${!name}"
    fi
done
exec wine "$@"

#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Dorvane Games
# SPDX-License-Identifier: MIT
# Makes the Debian package: build/package/dorvane_<version>_<architecture>.deb
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh package
cmake --preset package
cmake --build --preset package
cpack --preset package

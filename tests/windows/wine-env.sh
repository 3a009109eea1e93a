# SPDX-FileCopyrightText: 2026 Dorvane Games
# SPDX-License-Identifier: MIT
# Sourced by everything that starts Wine for the Windows build's tests: no
# messages from Wine itself; no .NET or HTML engine (a new prefix would offer
# to download them); and no menu builder, which would copy every Start menu
# entry and icon of the prefix into the machine's own menus and icons
# (~/.local/share, ~/.config/menus), outside the build.
export WINEDEBUG="${WINEDEBUG:--all}"
export WINEDLLOVERRIDES="mscoree=;mshtml=;winemenubuilder.exe=d"

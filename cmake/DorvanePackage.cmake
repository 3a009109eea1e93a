# SPDX-FileCopyrightText: 2026 Dorvane Games
# SPDX-License-Identifier: MIT
# The Debian package, made by `cpack --preset package` (see CMakePresets.json)
# from the install rules, for Debian 12 and later.
set(CPACK_PACKAGE_NAME dorvane)
set(CPACK_PACKAGE_VENDOR "${DORVANE_DEVELOPER_NAME}")
set(CPACK_PACKAGE_CONTACT "${DORVANE_MAINTAINER}")
set(CPACK_PACKAGE_HOMEPAGE_URL "${DORVANE_WEB_ADDRESS}")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "keypad puzzle: exchange calculator keys to make an equation true")
set(CPACK_PACKAGE_DESCRIPTION [[
Nine calculator keys are laid out 7 8 9 / 4 5 6 / 1 2 3, with a minus sign
beside the middle row and an equals sign beside the bottom row, so the keypad
reads 789 - 456 = 123, which is false. Exchange two pairs of keys to make it
true. A small game in a window, played with the mouse or the keyboard; it can
also list every answer that two exchanges reach.]])
set(CPACK_RESOURCE_FILE_LICENSE ${PROJECT_SOURCE_DIR}/LICENSE)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)

set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)  # dorvane_<version>_<architecture>.deb
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "${DORVANE_MAINTAINER}")
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE "${DORVANE_WEB_ADDRESS}")
# The libraries come from dpkg-shlibdeps. What no library names: Qt's window
# system plugins, loaded at run time (qt6-qpa-plugins, as the set-up installs
# it; Debian 12 keeps xcb itself in libqt6gui6), and the Liberation fonts the
# window asks for by name. Qt's Wayland plugin is optional: without it the game
# runs under XWayland, where the desktop entry's StartupWMClass finds it.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "qt6-qpa-plugins, fonts-liberation")
set(CPACK_DEBIAN_PACKAGE_SUGGESTS "qt6-wayland")
# Qt's own words (the error box's button) in the player's language.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "qt6-translations-l10n")
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)

include(CPack)

// SPDX-FileCopyrightText: 2026 Dorvane Games
// SPDX-License-Identifier: MIT
#include "browsercatcher.h"

#include <QDesktopServices>

BrowserCatcher::BrowserCatcher()
{
    // Qt looks the slot up by name at run time, so renaming it would still compile but catch
    // nothing.
    QDesktopServices::setUrlHandler(QStringLiteral("https"), this, "open");
    QDesktopServices::setUrlHandler(QStringLiteral("http"), this, "open");
}

BrowserCatcher::~BrowserCatcher()
{
    // Without this pair, later addresses would not reach the desktop again.
    QDesktopServices::unsetUrlHandler(QStringLiteral("https"));
    QDesktopServices::unsetUrlHandler(QStringLiteral("http"));
}

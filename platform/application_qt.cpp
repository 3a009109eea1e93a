// SPDX-FileCopyrightText: 2026 Dorvane Games
// SPDX-License-Identifier: MIT
#include "application.h"

#include <QWidget>

namespace dorvane::platform {

// Qt's default: the executable's name, which is also the window's class
// under X11.
QString applicationTitle()
{
    return QCoreApplication::applicationName();
}

// The window manager decides how a new window first shows.
void showMainWindow(QWidget* window)
{
    window->show();
}

} // namespace dorvane::platform

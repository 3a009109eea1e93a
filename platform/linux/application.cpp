// SPDX-FileCopyrightText: 2026 Dorvane Games
// SPDX-License-Identifier: MIT
#include "application.h"

#include <QWidget>

namespace dorvane::platform {

// The running executable's own file.
QString applicationTitle()
{
    return titleFromFileName(QCoreApplication::applicationFilePath());
}

QKeySequence quitKeys()
{
    return QKeySequence(Qt::CTRL | Qt::Key_Q);
}

// The window manager decides how a new window first shows.
void showMainWindow(QWidget* window)
{
    window->show();
}

} // namespace dorvane::platform

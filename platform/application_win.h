// SPDX-FileCopyrightText: 2026 Dorvane Games
// SPDX-License-Identifier: MIT
#pragma once

#include <QString>

class QWidget;

namespace dorvane::platform {

// The program's title on Windows: the executable's file name without its
// folder and without everything from its first full stop on, every character
// after the first in lower case ("C:\Games\DORVANE.EXE" gives "Dorvane").
QString titleFromFileName(const QString& executable);

// Shows the window as the show command asks (SW_SHOWMAXIMIZED and the like,
// from the shortcut's "Run:" setting).
void showAs(QWidget* window, int showCommand);

} // namespace dorvane::platform

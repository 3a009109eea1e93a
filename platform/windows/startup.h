// SPDX-FileCopyrightText: 2026 Dorvane Games
// SPDX-License-Identifier: MIT
#pragma once

class QWidget;

namespace dorvane::platform {

// Shows the window as the show command asks (SW_SHOWMAXIMIZED and the like,
// from the shortcut's "Run:" setting).
void showAs(QWidget* window, int showCommand);

} // namespace dorvane::platform

// SPDX-FileCopyrightText: 2026 Dorvane Games
// SPDX-License-Identifier: MIT
#include "application.h"
#include "windows/startup.h"

#include <QWidget>

#include <iterator>

#include <windows.h>

namespace dorvane::platform {

// Supplies the Windows title, quit keys and first showing of the window. The title comes from the
// running program's own path; showMainWindow reads the start-up information and showAs turns its
// command into a window state.
QString applicationTitle()
{
    wchar_t path[MAX_PATH * 4];
    const DWORD length = GetModuleFileNameW(nullptr, path, DWORD(std::size(path)));
    return titleFromFileName(QString::fromWCharArray(path, int(length)));
}

QKeySequence quitKeys()
{
    return {};
}

void showAs(QWidget* window, int showCommand)
{
    switch (showCommand) {
    case SW_SHOWMAXIMIZED:
        window->showMaximized();
        break;
    case SW_SHOWMINIMIZED:
    case SW_MINIMIZE:
    case SW_SHOWMINNOACTIVE:
        window->showMinimized();
        break;
    default:
        window->show();
    }
}

// A shortcut's "Run:" setting reaches the program in its start-up information.
void showMainWindow(QWidget* window)
{
    STARTUPINFOW startup{};
    startup.cb = sizeof startup;
    GetStartupInfoW(&startup);
    // wShowWindow means something only when the flag is set; otherwise the window opens normally.
    showAs(window, (startup.dwFlags & STARTF_USESHOWWINDOW) ? startup.wShowWindow : SW_SHOWNORMAL);
}

} // namespace dorvane::platform

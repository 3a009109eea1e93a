// SPDX-FileCopyrightText: 2026 Dorvane Games
// SPDX-License-Identifier: MIT
// The browser on Windows: the shell opens the address, owned by the game's
// window, so that any message of its own comes up over the game.

#include "shell.h"
#include "windows/shellcall.h"

#include <QApplication>
#include <QUrl>
#include <QWidget>

#include <shellapi.h>

namespace dorvane::platform {

namespace {

ShellExecuteFunction& shellExecuteCall()
{
    static ShellExecuteFunction call = &::ShellExecuteW;
    return call;
}

// The game's window: the active one, or else the first one on screen.
HWND ownerWindow()
{
    QWidget* window = QApplication::activeWindow();
    if (!window) {
        for (QWidget* candidate : QApplication::topLevelWidgets()) {
            if (candidate->isVisible()) {
                window = candidate;
                break;
            }
        }
    }
    return window ? reinterpret_cast<HWND>(window->winId()) : nullptr;
}

} // namespace

void openWebAddress(const QUrl& address)
{
    const QString file = address.toString(QUrl::FullyEncoded);
    // The result is the shell's business: the game reports nothing of its own.
    shellExecuteCall()(ownerWindow(), L"open", reinterpret_cast<LPCWSTR>(file.utf16()), nullptr, nullptr,
                       SW_SHOWNORMAL);
}

void setShellExecuteFunction(ShellExecuteFunction call)
{
    shellExecuteCall() = call ? call : &::ShellExecuteW;
}

} // namespace dorvane::platform

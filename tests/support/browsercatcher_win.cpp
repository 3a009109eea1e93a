// SPDX-FileCopyrightText: 2026 Dorvane Games
// SPDX-License-Identifier: MIT
#include "browsercatcher.h"

#include "windows/shellcall.h"

#include <QString>

namespace {

BrowserCatcher* catcher = nullptr;

HINSTANCE WINAPI catchAddress(HWND, LPCWSTR, LPCWSTR file, LPCWSTR, LPCWSTR, INT)
{
    if (catcher)
        catcher->open(QUrl(QString::fromWCharArray(file)));
    return reinterpret_cast<HINSTANCE>(42); // what the shell gives for success
}

} // namespace

// The shell itself is replaced: no browser starts.
BrowserCatcher::BrowserCatcher()
{
    catcher = this;
    dorvane::platform::setShellExecuteFunction(&catchAddress);
}

BrowserCatcher::~BrowserCatcher()
{
    dorvane::platform::setShellExecuteFunction(nullptr);
    catcher = nullptr;
}

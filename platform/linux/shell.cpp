// SPDX-FileCopyrightText: 2026 Dorvane Games
// SPDX-License-Identifier: MIT
#include "shell.h"

#include <QDesktopServices>
#include <QUrl>

namespace dorvane::platform {

void openWebAddress(const QUrl& address)
{
    QDesktopServices::openUrl(address);
}

} // namespace dorvane::platform

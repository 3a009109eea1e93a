// SPDX-FileCopyrightText: 2026 Dorvane Games
// SPDX-License-Identifier: MIT
#include "language.h"

#include <QLocale>

namespace dorvane::platform {

// The user interface's languages, as Windows lists them for the user
// (Qt asks GetUserPreferredUILanguages): "es-ES", "en-US".
std::vector<std::string> systemLanguages()
{
    std::vector<std::string> wanted;
    for (const QString& language : QLocale::system().uiLanguages())
        wanted.push_back(language.toStdString());
    return wanted;
}

} // namespace dorvane::platform

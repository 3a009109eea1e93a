// SPDX-FileCopyrightText: 2026 Dorvane Games
// SPDX-License-Identifier: MIT
#include "language.h"

#include <QByteArray>
#include <QList>

namespace dorvane::platform {

// As gettext reads them, except that LANGUAGE counts under the C locale too:
// LANGUAGE=de is how a player asks for German from a terminal.
std::vector<std::string> systemLanguages()
{
    std::vector<std::string> wanted;
    for (const QByteArray& language : qgetenv("LANGUAGE").split(':'))
        if (!language.isEmpty())
            wanted.push_back(language.toStdString());
    for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const QByteArray locale = qgetenv(variable);
        if (!locale.isEmpty()) {
            wanted.push_back(locale.toStdString());
            break;
        }
    }
    return wanted;
}

} // namespace dorvane::platform

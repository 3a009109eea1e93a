// SPDX-FileCopyrightText: 2026 Dorvane Games
// SPDX-License-Identifier: MIT
#pragma once

#include <QString>

#include <string>
#include <vector>

namespace dorvane::platform {

// The player's languages as the system gives them, the most wanted first:
// on Linux LANGUAGE (a list, "de:fr"), then the first of LC_ALL, LC_MESSAGES
// and LANG that is set; on Windows the user interface's languages.
std::vector<std::string> systemLanguages();

// Speaks the first of the languages that the game has (English when none):
// the game's words from its catalogue and Qt's own (the error box's button)
// from Qt's translations. Made once the application exists and before the
// window, whose layout takes its words as it is built. Gives back the
// language in use ("de", "pt_BR", "en").
QString useLanguage(const std::vector<std::string>& wanted);

} // namespace dorvane::platform

// SPDX-FileCopyrightText: 2026 Dorvane Games
// SPDX-License-Identifier: MIT
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace dorvane {

// The player's words come from the catalogue (po/), compiled in: each text a
// player meets is written here in English and looked up in the language in
// use. translate and translatePlural are also the marks the catalogue's
// template is made from, so every English text passes through one of them.

// The language in use, as the catalogue names it ("en", "de", "pt_BR").
std::string_view language();

// Uses the first of the languages that the catalogue has, in the order given
// (tags such as "de", "de_DE.UTF-8", "pt-BR", "fr-CA"); English when none is
// there. Gives back the language now in use.
std::string_view useLanguage(const std::vector<std::string>& wanted);

// The languages the catalogue has, English first.
std::vector<std::string_view> languages();

// The text in the language in use; the English itself where the catalogue
// has no word for it.
std::string translate(const char* english);

// The text for a count, in the plural form the language in use takes for it.
std::string translatePlural(const char* singular, const char* plural, long count);

} // namespace dorvane

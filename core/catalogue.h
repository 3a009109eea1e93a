// SPDX-FileCopyrightText: 2026 Dorvane Games
// SPDX-License-Identifier: MIT
#pragma once

#include <cstddef>
#include <string_view>

// The catalogue's languages as the build compiles them in from po/ (the table
// itself is written by tools/pogen.py). Only words.cpp reads it.
namespace dorvane::catalogue {

struct Entry {
    std::string_view english;       // msgid
    std::string_view englishPlural; // msgid_plural, empty for a plain text
    const std::string_view* forms;  // msgstr, or msgstr[0..n-1]
    int formCount;
};

struct Language {
    std::string_view code;             // "de", "pt_BR"
    int (*pluralForm)(unsigned long n); // the header's Plural-Forms
    const Entry* entries;               // sorted by english, then englishPlural
    std::size_t entryCount;
};

extern const Language languages[];
extern const std::size_t languageCount;

} // namespace dorvane::catalogue

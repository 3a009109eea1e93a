// SPDX-FileCopyrightText: 2026 Dorvane Games
// SPDX-License-Identifier: MIT
#pragma once

#include <cstdio>
#include <string>

namespace dorvane {

// A text made from a printf format and whole numbers, as every number the
// game shows is written: plain decimal, of no fixed width.
template <class... Ints>
std::string Format(const char* format, Ints... values)
{
    char text[160]; // room for the game's longest line with the longest ints
    std::snprintf(text, sizeof text, format, static_cast<int>(values)...);
    return text;
}

} // namespace dorvane

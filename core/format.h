// SPDX-FileCopyrightText: 2026 Dorvane Games
// SPDX-License-Identifier: MIT
#pragma once

#include <cstdio>
#include <string>

namespace dorvane {

// A text made from a printf format and whole numbers, as every number the
// game shows is written: plain decimal, of no fixed width. The format may be
// a translation, so the text takes whatever room it needs.
template <class... Ints>
std::string Format(const char* format, Ints... values)
{
    char text[160]; // room for most lines; a longer one is written again
    const int length = std::snprintf(text, sizeof text, format, static_cast<int>(values)...);
    if (length < 0)
        return {};
    if (std::size_t(length) < sizeof text)
        return std::string(text, std::size_t(length));
    std::string longer(std::size_t(length) + 1, '\0');
    std::snprintf(longer.data(), longer.size(), format, static_cast<int>(values)...);
    longer.resize(std::size_t(length));
    return longer;
}

} // namespace dorvane

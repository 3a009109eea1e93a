// SPDX-FileCopyrightText: 2026 Dorvane Games
// SPDX-License-Identifier: MIT
#pragma once

#include <cstdio>
#include <string>

namespace dorvane {

// A text made from a printf format and whole numbers, as every number the
// game shows is written: plain decimal, of no fixed width.
// The text grows to whatever the format and the numbers make.
template <class... Ints>
std::string Format(const char* format, Ints... values)
{
    const int length = std::snprintf(nullptr, 0, format, static_cast<int>(values)...);
    if (length <= 0)
        return {};
    std::string text(size_t(length), '\0');
    std::snprintf(text.data(), text.size() + 1, format, static_cast<int>(values)...);
    return text;
}

} // namespace dorvane

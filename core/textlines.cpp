// SPDX-FileCopyrightText: 2026 Dorvane Games
// SPDX-License-Identifier: MIT
#include "textlines.h"

#include <algorithm>
#include <string_view>

namespace dorvane {

namespace {

// Treats one string as a list of lines numbered from 0. No index of the lines is kept, so counting
// or finding one scans the text afresh. Both kinds of deletion cut from the offset lineStart
// gives, and the caller's string is edited in place.
char folded(char c)
{
    return c >= 'A' && c <= 'Z' ? char(c - 'A' + 'a') : c;
}

bool sameIgnoringCase(std::string_view a, std::string_view b)
{
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return folded(x) == folded(y);
           });
}

} // namespace

int StringLines::Count() const
{
    const auto breaks = std::count(text.begin(), text.end(), '\n');
    // "a\nb" has one break and an open last line, "a\nb\n" two breaks and none: both count 2.
    const bool openLast = !text.empty() && text.back() != '\n';
    return int(breaks) + (openLast ? 1 : 0);
}

std::size_t StringLines::lineStart(int index) const
{
    if (index < 0)
        return std::string::npos;
    std::size_t start = 0;
    for (int n = 0; n < index; ++n) {
        const std::size_t end = text.find('\n', start);
        if (end == std::string::npos)
            return std::string::npos;
        start = end + 1;
    }
    return start < text.size() ? start : std::string::npos;
}

void StringLines::Add(const std::string& line)
{
    // Without this break the new line would run on from an unfinished last one.
    if (!text.empty() && text.back() != '\n')
        text += '\n';
    text += line;
    text += '\n';
}

int StringLines::IndexOf(const std::string& line) const
{
    const std::string_view all(text);
    std::size_t start = 0;
    for (int index = 0; start < all.size(); ++index) {
        std::size_t end = all.find('\n', start);
        if (end == std::string_view::npos)
            end = all.size();
        if (sameIgnoringCase(all.substr(start, end - start), line))
            return index;
        start = end + 1;
    }
    return -1;
}

void StringLines::Delete(int index)
{
    const std::size_t start = lineStart(index);
    if (start == std::string::npos)
        return;
    const std::size_t end = text.find('\n', start);
    // With its line break; the last line, when the text does not end in one, alone.
    text.erase(start, end == std::string::npos ? std::string::npos : end + 1 - start);
}

void StringLines::TrimTo(int count)
{
    // Line number count is the first to go: "a\nb\nc\n" cut to 1 leaves "a\n". A negative count
    // empties the text.
    const std::size_t start = lineStart(std::max(count, 0));
    if (start != std::string::npos)
        text.erase(start);
}

} // namespace dorvane

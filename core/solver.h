// SPDX-FileCopyrightText: 2026 Dorvane Games
// SPDX-License-Identifier: MIT
#pragma once

#include "keypad.h"

#include <string>
#include <vector>

namespace dorvane {

// The text the answers are written to, a line at a time.
class ReportLines {
public:
    virtual ~ReportLines() = default;
    virtual void Add(const std::string& line) = 0;
    // Index of the first line equal to the text, ignoring letter case, or -1.
    virtual int IndexOf(const std::string& line) const = 0;
};

// An answer found: the slots of the two exchanges and the rows they give.
struct Solution {
    int i, j, k, l;
    int top, middle, bottom;
};

// Tries every pair of exchanges from the given arrangement (on its own copy),
// tests the equation after the second of each pair, and reports every new
// true equation with the slots exchanged. Returns the number of combinations
// tried; each answer reported is also added to found, when given.
int solveTwoSwaps(Keypad keypad, ReportLines& report, std::vector<Solution>* found = nullptr);

// "   %d - %d = %d": a true equation as the report lists it.
std::string resultLine(int top, int middle, int bottom);

} // namespace dorvane

// SPDX-FileCopyrightText: 2026 Dorvane Games
// SPDX-License-Identifier: MIT
#pragma once

#include "keypad.h"

#include <string>

namespace dorvane {

// The text the answers are written to, a line at a time.
class ReportLines {
public:
    virtual ~ReportLines() = default;
    virtual void Add(const std::string& line) = 0;
    // Index of the first line equal to the text, ignoring letter case, or -1.
    virtual int IndexOf(const std::string& line) const = 0;
};

// Tries every pair of exchanges from the current arrangement, tests the
// equation after the second of each pair, and reports every new true
// equation with the slots exchanged. The keypad is left as it was found.
// Returns the number of combinations tried.
int SolveTwoSwaps(Keypad& Keys, ReportLines& report);

// "   %d - %d = %d": a true equation as the report lists it.
std::string ResultLine(int top, int middle, int bottom);

} // namespace dorvane

// SPDX-FileCopyrightText: 2026 Dorvane Games
// SPDX-License-Identifier: MIT
#pragma once

#include <array>

namespace dorvane {

// The digit a slot holds at the start: 7 8 9 / 4 5 6 / 1 2 3.
constexpr int startDigit(int slot)
{
    return slot <= 3 ? slot + 6 : slot <= 6 ? slot : slot - 6;
}

// The puzzle's whole state: nine digits in slots 1-9, read in rows of three
// (1-3 the top row, 4-6 the middle, 7-9 the bottom) as top - middle = bottom.
// A plain value: copied, compared and drawn by each front end as it is.
class Keypad {
public:
    static constexpr int slotCount = 9;

    // The start of every game.
    constexpr Keypad()
    {
        for (int slot = 1; slot <= slotCount; ++slot)
            digits[slot - 1] = startDigit(slot);
    }

    int digit(int slot) const { return digits[slot - 1]; }

    // Exchanges the digits of two slots, in either order.
    void swapKeys(int i, int j);

    // Reads the three rows; true when top - middle = bottom. All three
    // numbers are always written.
    bool checkEquation(int& top, int& middle, int& bottom) const;

    // The first slot holding the digit, or 0 when none does.
    int slotOf(int digit) const;

    bool operator==(const Keypad&) const = default;

private:
    int row(int first) const;

    std::array<int, slotCount> digits{};
};

} // namespace dorvane

// SPDX-FileCopyrightText: 2026 Dorvane Games
// SPDX-License-Identifier: MIT
#include "keypad.h"

#include <utility>

namespace dorvane {

void Keypad::swapKeys(int i, int j)
{
    // Slots count from 1, the array from 0; nothing here checks that both lie in 1 to 9.
    std::swap(digits[i - 1], digits[j - 1]);
}

int Keypad::row(int first) const
{
    return 100 * digit(first) + 10 * digit(first + 1) + digit(first + 2);
}

bool Keypad::checkEquation(int& top, int& middle, int& bottom) const
{
    top = row(1);
    middle = row(4);
    bottom = row(7);
    // At the start 789 - 456 gives 333, not 123, so the result is false.
    return top - middle == bottom;
}

int Keypad::slotOf(int wanted) const
{
    for (int slot = 1; slot <= slotCount; ++slot)
        if (digit(slot) == wanted)
            return slot;
    // No slot is numbered 0, so it cannot pass for a match.
    return 0;
}

} // namespace dorvane

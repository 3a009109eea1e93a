// SPDX-FileCopyrightText: 2026 Dorvane Games
// SPDX-License-Identifier: MIT
#pragma once

#include "keypad.h"

#include <array>
#include <string>

// Nine keys in memory, bound to a keypad in slot order, for tests of the
// puzzle without a window.
struct FakeKeypad {
    FakeKeypad()
    {
        for (int slot = 1; slot <= dorvane::Keypad::SlotCount; ++slot)
            Keys.Bind(slot, &keys[slot - 1]);
        Keys.Reset();
    }

    // The digits in slot order, e.g. "789456123".
    std::string digits() const
    {
        std::string text;
        for (const dorvane::MemoryKey& key : keys)
            text += char('0' + key.tag);
        return text;
    }

    std::array<dorvane::MemoryKey, dorvane::Keypad::SlotCount> keys;
    dorvane::Keypad Keys;
};

// SPDX-FileCopyrightText: 2026 Dorvane Games
// SPDX-License-Identifier: MIT
#pragma once

#include "keypad.h"

#include <array>

// Nine keys in memory, bound to a keypad in slot order, for tests of the
// puzzle without a window.
class FakeKey : public dorvane::Key {
public:
    int Tag() const override { return tag; }
    void SetTag(int value) override { tag = value; }
    std::string Caption() const override { return caption; }
    void SetCaption(const std::string& text) override { caption = text; }

    int tag = 0;
    std::string caption;
};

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
        for (const FakeKey& key : keys)
            text += char('0' + key.tag);
        return text;
    }

    std::array<FakeKey, dorvane::Keypad::SlotCount> keys;
    dorvane::Keypad Keys;
};

// SPDX-FileCopyrightText: 2026 Dorvane Games
// SPDX-License-Identifier: MIT
#pragma once

#include <array>
#include <string>

namespace dorvane {

// One key of the keypad. The key itself is the state: its Tag is the digit,
// its Caption the text the player sees.
class Key {
public:
    virtual ~Key() = default;
    virtual int Tag() const = 0;
    virtual void SetTag(int tag) = 0;
    virtual std::string Caption() const = 0;
    virtual void SetCaption(const std::string& caption) = 0;
};

// A key held in memory: its digit and caption are these two fields. For a
// front end that draws its keys from them (the web page), and for tests.
class MemoryKey final : public Key {
public:
    int Tag() const override { return tag; }
    void SetTag(int value) override { tag = value; }
    std::string Caption() const override { return caption; }
    void SetCaption(const std::string& text) override { caption = text; }

    int tag = 0;
    std::string caption;
};

// Nine slots in reading order: 1-3 the top row, 4-6 the middle row, 7-9 the
// bottom row. The rows read as top - middle = bottom.
class Keypad {
public:
    static constexpr int SlotCount = 9;

    void Bind(int slot, Key* key) { slots_[slot - 1] = key; }
    Key& operator[](int slot) const { return *slots_[slot - 1]; }

    // 7 8 9 / 4 5 6 / 1 2 3: the start of every game.
    void Reset();

    // Exchanges the digits (Tag and Caption) of two slots, in either order.
    void SwapKeys(int i, int j);

    // Reads the three rows from the Tags; true when top - middle = bottom.
    // All three numbers are always written.
    bool CheckEquation(int& top, int& middle, int& bottom) const;

    // The first slot whose key carries the digit, or 0 when none does.
    int SlotOf(int tag) const;

private:
    int Row(int first) const;

    std::array<Key*, SlotCount> slots_{};
};

// The digit slot i holds after Reset.
constexpr int ResetDigit(int slot)
{
    return slot <= 3 ? slot + 6 : slot <= 6 ? slot : slot - 6;
}

} // namespace dorvane

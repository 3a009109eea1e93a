// SPDX-FileCopyrightText: 2026 Dorvane Games
// SPDX-License-Identifier: MIT
#include "keypad.h"

namespace dorvane {

void Keypad::Reset()
{
    for (int i = 1; i <= SlotCount; ++i) {
        Key& key = (*this)[i];
        key.SetCaption(std::to_string(ResetDigit(i)));
        key.SetTag(ResetDigit(i));
    }
}

void Keypad::SwapKeys(int i, int j)
{
    Key& first = (*this)[i];
    Key& second = (*this)[j];
    // What the first key holds is saved before it is overwritten; when i equals j, the key simply
    // gets its own values back.
    const std::string caption = first.Caption();
    const int tag = first.Tag();
    const std::string otherCaption = second.Caption();
    first.SetCaption(otherCaption);
    first.SetTag(second.Tag());
    second.SetCaption(caption);
    second.SetTag(tag);
}

int Keypad::Row(int first) const
{
    // Takes the Tags as hundreds, tens and units, so captions play no part: after Reset, Row(1) is
    // 700 + 80 + 9 = 789.
    return 100 * (*this)[first].Tag() + 10 * (*this)[first + 1].Tag() + (*this)[first + 2].Tag();
}

bool Keypad::CheckEquation(int& top, int& middle, int& bottom) const
{
    top = Row(1);
    middle = Row(4);
    bottom = Row(7);
    return top - middle == bottom;
}

int Keypad::SlotOf(int tag) const
{
    for (int i = 1; i <= SlotCount; ++i)
        if ((*this)[i].Tag() == tag)
            return i;
    // Slots count from 1, so 0 can mean none.
    return 0;
}

} // namespace dorvane

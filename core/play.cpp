// SPDX-FileCopyrightText: 2026 Dorvane Games
// SPDX-License-Identifier: MIT
#include "play.h"

#include <cstdio>

namespace dorvane {

namespace {

std::string answerText(const char* format, int top, int middle, int bottom)
{
    char text[96]; // room for the longest ints
    std::snprintf(text, sizeof text, format, top, middle, bottom);
    return text;
}

} // namespace

void Play::FormActivate(const std::array<Key*, Keypad::SlotCount>& buttons, TextLines& Memo1)
{
    for (int slot = 1; slot <= Keypad::SlotCount; ++slot)
        Keys.Bind(slot, buttons[slot - 1]);
    IntroLineCount = Memo1.Count();
    ResetBtnClick(Memo1);
}

void Play::ResetBtnClick(TextLines& Memo1)
{
    Keys.Reset();
    FirstKey = 0;
    view.SetSolveEnabled(true);
    view.ShowAnswer(ResetAnswer);
    Memo1.TrimTo(IntroLineCount);
}

void Play::KeyBtnClick(int Tag)
{
    if (FirstKey == 0) {
        FirstKey = Tag;
        return;
    }
    SecondKey = Tag;
    const int i = Keys.SlotOf(FirstKey);
    const int j = Keys.SlotOf(SecondKey);
    Keys.SwapKeys(j, i);
    int top, middle, bottom;
    if (Keys.CheckEquation(top, middle, bottom)) {
        view.ShowAnswer(answerText("%d - %d = %d", top, middle, bottom));
        view.PlaySound("tada.wav");
    } else {
        view.ShowAnswer(answerText("%d - %d <> %d", top, middle, bottom));
        view.PlaySound("balloon.wav");
    }
    FirstKey = 0;
}

void Play::SolveBtnClick(TextLines& Memo1)
{
    ResetBtnClick(Memo1);
    Memo1.Add("Starting from the orignal (reset) position...");
    const int SolveCount = SolveTwoSwaps(Keys, Memo1);
    Memo1.Add("");
    Memo1.Add("All " + std::to_string(SolveCount) + " pair swaps checked");
    view.SetSolveEnabled(false);
}

} // namespace dorvane

// SPDX-FileCopyrightText: 2026 Dorvane Games
// SPDX-License-Identifier: MIT
#include "play.h"

#include "format.h"
#include "sounds.h"
#include "words.h"

namespace dorvane {

namespace {

// "<>" is no word: the spoken answer says whether the equation holds.
Answer answerOf(std::string text, bool holds)
{
    std::string spoken = text + ". "
                         + (holds ? translate("The equation holds.") : translate("The equation does not hold."));
    return {std::move(text), holds, std::move(spoken)};
}

// The count, then each answer as the report gives it, in words.
std::string spokenReport(int count, const std::vector<Solution>& answers)
{
    // TRANSLATORS: spoken after Solve; the count is always 1296.
    const std::string checked =
        Format(translatePlural("All %d pair swap checked.", "All %d pair swaps checked.", count).c_str(), count);
    if (answers.empty())
        return translate("Solve found no answer that the text box does not already hold.") + " " + checked;
    std::string words = Format(
        translatePlural("Solve found %d answer.", "Solve found %d answers.", long(answers.size())).c_str(),
        answers.size());
    words += " " + checked;
    for (const Solution& a : answers)
        // TRANSLATORS: spoken: the slots of the two exchanges (keys numbered 1 to 9 in reading
        // order), then the equation they give, in words.
        words += " " + Format(translate("Swap keys %d and %d, then %d and %d: %d minus %d equals %d.").c_str(), a.i,
                              a.j, a.k, a.l, a.top, a.middle, a.bottom);
    return words;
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
    view.ShowAnswer(answerOf(ResetAnswer, false));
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
        view.ShowAnswer(answerOf(Format("%d - %d = %d", top, middle, bottom), true));
        view.PlaySound(std::string(sounds::cheer));
    } else {
        view.ShowAnswer(answerOf(Format("%d - %d <> %d", top, middle, bottom), false));
        view.PlaySound(std::string(sounds::sigh));
    }
    FirstKey = 0;
}

void Play::SolveBtnClick(TextLines& Memo1)
{
    ResetBtnClick(Memo1);
    // TRANSLATORS: the first line of Solve's report in the text box.
    Memo1.Add(translate("Starting from the orignal (reset) position..."));
    std::vector<Solution> found;
    const int SolveCount = SolveTwoSwaps(Keys, Memo1, &found);
    Memo1.Add("");
    // TRANSLATORS: the last line of Solve's report; the count is always 1296.
    Memo1.Add(Format(translatePlural("All %d pair swap checked", "All %d pair swaps checked", SolveCount).c_str(),
                     SolveCount));
    view.SetSolveEnabled(false);
    std::string spoken = spokenReport(SolveCount, found);
    view.ShowSolved({SolveCount, std::move(found), std::move(spoken)});
}

} // namespace dorvane

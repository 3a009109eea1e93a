// SPDX-FileCopyrightText: 2026 Dorvane Games
// SPDX-License-Identifier: MIT
#include "play.h"

#include "format.h"
#include "sounds.h"

namespace dorvane {

namespace {

// "<>" is no word: the spoken answer says whether the equation holds.
Answer answerOf(std::string text, bool holds)
{
    // Built while text is still whole: the braced list below is evaluated left to right and moves
    // text away first.
    std::string spoken = text + (holds ? ". The equation holds." : ". The equation does not hold.");
    return {std::move(text), holds, std::move(spoken)};
}

// The count, then each answer as the report gives it, in words.
std::string spokenReport(int count, const std::vector<Solution>& answers)
{
    const std::string checked = Format(" All %d pair swaps checked.", count);
    if (answers.empty())
        return "Solve found no answer that the text box does not already hold." + checked;
    std::string words = answers.size() == 1 ? std::string("Solve found 1 answer.")
                                            : Format("Solve found %d answers.", answers.size());
    words += checked;
    for (const Solution& a : answers)
        words += Format(" Swap keys %d and %d, then %d and %d: %d minus %d equals %d.", a.i, a.j, a.k, a.l, a.top,
                        a.middle, a.bottom);
    return words;
}

} // namespace

void Play::FormActivate(const std::array<Key*, Keypad::SlotCount>& buttons, TextLines& Memo1)
{
    // The slots start out null and the reset below writes through them, so binding comes first.
    for (int slot = 1; slot <= Keypad::SlotCount; ++slot)
        Keys.Bind(slot, buttons[slot - 1]);
    // Counted before any report line is added, as each Reset trims back to this many lines.
    IntroLineCount = Memo1.Count();
    ResetBtnClick(Memo1);
}

void Play::ResetBtnClick(TextLines& Memo1)
{
    Keys.Reset();
    // Drops a half-made exchange, so the next key click counts as a first one.
    FirstKey = 0;
    view.SetSolveEnabled(true);
    view.ShowAnswer(answerOf(ResetAnswer, false));
    Memo1.TrimTo(IntroLineCount);
}

// The first click only stores its Tag; 0 in FirstKey means none is waiting. From the reset keys, 2
// then 8 are found in slots 8 and 2, and the swap gives 729 - 456 = 273, not 183. The same key
// twice changes nothing but still gets an answer and a sound.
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
    // Restores the starting keys and trims any earlier report before the search. It also enables
    // Solve, so the disabling below must come later.
    ResetBtnClick(Memo1);
    Memo1.Add("Starting from the orignal (reset) position...");
    std::vector<Solution> found;
    const int SolveCount = SolveTwoSwaps(Keys, Memo1, &found);
    Memo1.Add("");
    Memo1.Add("All " + std::to_string(SolveCount) + " pair swaps checked");
    view.SetSolveEnabled(false);
    std::string spoken = spokenReport(SolveCount, found);
    view.ShowSolved({SolveCount, std::move(found), std::move(spoken)});
}

} // namespace dorvane

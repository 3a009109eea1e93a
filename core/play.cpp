// SPDX-FileCopyrightText: 2026 Dorvane Games
// SPDX-License-Identifier: MIT
#include "play.h"

#include "format.h"
#include "sounds.h"
#include "words.h"

#include <utility>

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

void Play::start(TextLines& textBox)
{
    introLines = textBox.Count();
    reset(textBox);
}

void Play::reset(TextLines& textBox)
{
    keys = Keypad();
    firstKey = 0;
    view.showKeys(keys);
    view.setSolveEnabled(true);
    view.showAnswer(answerOf(resetAnswer, false));
    textBox.TrimTo(introLines);
}

// The play is settled before the view hears of it: whatever the view or the
// sound throws, the exchange stands and no key is left chosen.
void Play::pressKey(int slot)
{
    if (slot < 1 || slot > Keypad::slotCount)
        return;
    // Only a Reset moves the keys between the two presses, and it forgets
    // the first: its slot still holds the key pressed.
    if (firstKey == 0) {
        firstKey = slot;
        return;
    }
    const int first = std::exchange(firstKey, 0);
    keys.swapKeys(slot, first);
    int top, middle, bottom;
    const bool holds = keys.checkEquation(top, middle, bottom);
    view.showKeys(keys);
    if (holds) {
        view.showAnswer(answerOf(Format("%d - %d = %d", top, middle, bottom), true));
        view.playSound(std::string(sounds::cheer));
    } else {
        view.showAnswer(answerOf(Format("%d - %d <> %d", top, middle, bottom), false));
        view.playSound(std::string(sounds::sigh));
    }
}

void Play::solve(TextLines& textBox)
{
    reset(textBox);
    // TRANSLATORS: the first line of Solve's report in the text box.
    textBox.Add(translate("Starting from the orignal (reset) position..."));
    std::vector<Solution> found;
    const int count = solveTwoSwaps(keys, textBox, &found);
    textBox.Add("");
    // TRANSLATORS: the last line of Solve's report; the count is always 1296.
    textBox.Add(Format(translatePlural("All %d pair swap checked", "All %d pair swaps checked", count).c_str(), count));
    view.setSolveEnabled(false);
    std::string spoken = spokenReport(count, found);
    view.showSolved({count, std::move(found), std::move(spoken)});
}

} // namespace dorvane

// SPDX-FileCopyrightText: 2026 Dorvane Games
// SPDX-License-Identifier: MIT
#pragma once

#include "keypad.h"
#include "solver.h"

#include <string>
#include <vector>

namespace dorvane {

// The text box as a list of lines. A line is a paragraph of the text, and the
// text ends in a line break, so the empty paragraph after the last line is not
// a line. Adding a line writes its text and one line break at the end.
class TextLines : public ReportLines {
public:
    virtual int Count() const = 0;
    virtual void Delete(int index) = 0;
    // Deletes lines from the last one back until no more than count are left.
    // A front end may do the same in one step, so long as the text ends the same.
    virtual void TrimTo(int count)
    {
        for (int n = Count(); n > count; --n)
            Delete(n - 1);
    }
};

// The answer after an exchange or a Reset: the equation as the window shows
// it, whether it holds, and what a screen reader says of it.
struct Answer {
    std::string text;
    bool holds = false;
    std::string spoken;
};

// What Solve found: the combinations it tried, the answers it added to the
// report, and what a screen reader says of them.
struct Solved {
    int count = 0;
    std::vector<Solution> answers;
    std::string spoken;
};

// What the play shows and sounds: the front end's side of the game.
class PlayView {
public:
    virtual ~PlayView() = default;
    // The digits to show on the keys, after each change of the keypad.
    virtual void showKeys(const Keypad& keypad) = 0;
    virtual void showAnswer(const Answer& answer) = 0;
    // After Solve has written its report and turned itself off.
    virtual void showSolved(const Solved& solved) = 0;
    // Starts the named sound and returns at once.
    virtual void playSound(const std::string& name) = 0;
    virtual void setSolveEnabled(bool enabled) = 0;
};

// The rules of play, the same for every front end: the window's handlers
// and the web page's events come here. The play owns the keypad and tells
// its view what to draw; the text box stays the front end's own, reached
// through its lines.
class Play {
public:
    explicit Play(PlayView& view) : view(view) {}

    // The window's first activation: counts the puzzle text's lines, resets.
    void start(TextLines& textBox);
    void reset(TextLines& textBox);
    // The key in the slot (1-9, in reading order); any other slot is no key.
    void pressKey(int slot);
    void solve(TextLines& textBox);

    const Keypad& keypad() const { return keys; }
    // The lines of the text box that are the puzzle's; Reset keeps them.
    int introLineCount() const { return introLines; }

private:
    PlayView& view;
    Keypad keys;
    int firstKey = 0; // the slot of the first key of a pending exchange; 0: none
    int introLines = 0;
};

// The answer shown at the start and after every Reset.
inline constexpr const char* resetAnswer = "789 - 456 <> 123";

} // namespace dorvane

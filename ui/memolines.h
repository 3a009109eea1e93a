// SPDX-FileCopyrightText: 2026 Dorvane Games
// SPDX-License-Identifier: MIT
#pragma once

#include "play.h"

#include <QTextCursor>

class QPlainTextEdit;
class QString;

// The text box seen as the game's list of lines, a line being a paragraph.
// Lines added through one MemoLines make one edit of the text box, which
// lays itself out once, when the MemoLines goes.
class MemoLines : public dorvane::TextLines {
public:
    explicit MemoLines(QPlainTextEdit* memo) : memo(memo) {}
    ~MemoLines() override;
    MemoLines(const MemoLines&) = delete;
    MemoLines& operator=(const MemoLines&) = delete;

    int Count() const override;
    void Add(const std::string& line) override;
    int IndexOf(const std::string& line) const override;
    void Delete(int index) override;
    // The same text as deleting line by line, in one edit.
    void TrimTo(int count) override;

private:
    void editFinally();

    QPlainTextEdit* memo;
    QTextCursor adding; // at the end, in an open edit once a line is added
    bool editing = false; // the text box keeps no undo until this goes
};

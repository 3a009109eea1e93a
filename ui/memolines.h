#pragma once

#include "solver.h"

#include <QTextCursor>

class QPlainTextEdit;
class QString;

// The text box seen as a list of lines. A line is a paragraph of the text;
// the text ends in a line break, so the empty paragraph after the last one
// is not a line. Adding a line writes its text and one line break at the end.
// Lines added through one MemoLines make one edit of the text box, which
// lays itself out once, when the MemoLines goes.
class MemoLines : public dorvane::ReportLines {
public:
    explicit MemoLines(QPlainTextEdit* memo) : memo(memo) {}
    ~MemoLines() override;
    MemoLines(const MemoLines&) = delete;
    MemoLines& operator=(const MemoLines&) = delete;

    int Count() const;
    void Add(const std::string& line) override;
    int IndexOf(const std::string& line) const override;
    // Deletes lines from the end until Count() is no more than count.
    void TrimTo(int count);

private:
    QPlainTextEdit* memo;
    QTextCursor adding; // at the end, in an open edit once a line is added
};

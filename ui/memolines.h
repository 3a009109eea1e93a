#pragma once

#include "solver.h"

class QPlainTextEdit;
class QString;

// The text box seen as a list of lines. A line is a paragraph of the text;
// the text ends in a line break, so the empty paragraph after the last one
// is not a line. Adding a line writes its text and one line break at the end.
class MemoLines : public dorvane::ReportLines {
public:
    explicit MemoLines(QPlainTextEdit* memo) : memo(memo) {}

    int Count() const;
    void Add(const std::string& line) override;
    int IndexOf(const std::string& line) const override;
    // Deletes lines from the end until Count() is no more than count.
    void TrimTo(int count);

private:
    QPlainTextEdit* memo;
};

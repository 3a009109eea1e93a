// SPDX-FileCopyrightText: 2026 Dorvane Games
// SPDX-License-Identifier: MIT
#pragma once

#include "play.h"

#include <cstddef>
#include <string>

namespace dorvane {

// The text box's lines over its whole text, for a front end that hands the
// text over and takes it back (the web page's text area). A line is a
// paragraph: the text between line breaks; an empty paragraph after the last
// break is not a line. Letter case is ignored for ASCII letters, which is all
// the report ever writes.
class StringLines : public TextLines {
public:
    explicit StringLines(std::string& text) : text(text) {}

    int Count() const override;
    void Add(const std::string& line) override;
    int IndexOf(const std::string& line) const override;
    void Delete(int index) override;
    // The same text as deleting line by line, in one cut.
    void TrimTo(int count) override;

private:
    // Where line `index` starts, or npos when there is no such line.
    std::size_t lineStart(int index) const;

    std::string& text;
};

} // namespace dorvane

// SPDX-FileCopyrightText: 2026 Dorvane Games
// SPDX-License-Identifier: MIT
#pragma once

#include <QPlainTextDocumentLayout>

class QPlainTextEdit;

// The text box's layout: lines wrap at word boundaries, and a word too long
// for a line breaks anywhere, as Qt's own layout does; but a very long word
// is broken line by line without Qt measuring the whole rest of the word for
// every line, so that pasting one takes a time that grows with its length
// only.
class WrapLayout : public QPlainTextDocumentLayout {
    Q_OBJECT
public:
    // The layout of a document the view will show, as wide as the view.
    WrapLayout(QTextDocument* text, QPlainTextEdit* view);

    void documentChanged(int from, int charsRemoved, int charsAdded) override;
    QRectF blockBoundingRect(const QTextBlock& block) const override;

    // Words longer than this many characters are broken by WrapLayout itself.
    static constexpr int longWord = 1000;
    // Paragraphs longer than this many characters keep their analysis, up to
    // this many characters in all: a 10 MB paste, and a little more.
    static constexpr int hugeParagraph = 100000;
    static constexpr qsizetype keptCharacters = 12 * 1024 * 1024;

private:
    static bool hasLongWord(const QTextBlock& block);
    void keepAnalysis(const QTextBlock& block) const;
    void layOut(const QTextBlock& block) const;

    QPlainTextEdit* view;
};

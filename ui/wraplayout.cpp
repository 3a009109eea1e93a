// SPDX-FileCopyrightText: 2026 Dorvane Games
// SPDX-License-Identifier: MIT
#include "wraplayout.h"

#include <QTextBlock>
#include <QTextBoundaryFinder>
#include <QTextDocument>
#include <QTextLayout>

#include <algorithm>
#include <cmath>

namespace {

// A word longer than this breaks anywhere at once; a paragraph longer than
// this is laid out here.
constexpr int longWord = 1000;
// Qt analyses a whole paragraph again for each cursor move and each paint
// unless it keeps the analysis: seconds for a huge one. That takes some 35
// bytes a character, so only a text of up to this many characters keeps it:
// a 10 MB paste, and a little more.
constexpr int keptCharacters = 12 * 1024 * 1024;

} // namespace

void WrapLayout::documentChanged(int from, int charsRemoved, int charsAdded)
{
    const QTextDocument* text = document();
    const QTextBlock last = text->findBlock(std::max(0, from + charsAdded - 1));
    bool ours = false;
    for (QTextBlock block = text->findBlock(from); block.isValid(); block = block.next()) {
        if (block.length() > longWord) {
            ours = true;
            block.layout()->setCacheEnabled(text->characterCount() <= keptCharacters);
        }
        if (block == last)
            break;
    }
    // Qt lays out a change within one paragraph at once, its own way; one said
    // to reach past the end only marks the paragraphs, laid out when shown.
    const int pastEnd = ours ? std::max(0, text->characterCount() + 1 - (from + charsAdded)) : 0;
    QPlainTextDocumentLayout::documentChanged(from, charsRemoved, charsAdded + pastEnd);
}

QRectF WrapLayout::blockBoundingRect(const QTextBlock& block) const
{
    if (block.isValid() && block.length() > longWord && block.layout()->lineCount() == 0)
        layOut(block);
    return QPlainTextDocumentLayout::blockBoundingRect(block);
}

// Qt's own lines, except that a line starting in a long word breaks anywhere
// within it: the same break, since such a word cannot fit on the line.
void WrapLayout::layOut(const QTextBlock& block) const
{
    const QTextDocument* text = document();
    const QTextOption usual = text->defaultTextOption();
    QTextOption anywhere = usual;
    anywhere.setWrapMode(QTextOption::WrapAnywhere);
    const qreal margin = text->documentMargin();
    const qreal width = qreal(view->width()) - 2 * margin;
    const QString words = block.text();
    QTextBoundaryFinder breaks(QTextBoundaryFinder::Line, words);

    QTextLayout* layout = block.layout();
    layout->setTextOption(usual);
    layout->beginLayout();
    qreal height = 0;
    int wordEnd = 0; // the next place a line may break, found once per word
    for (QTextLine line = layout->createLine(); line.isValid(); line = layout->createLine()) {
        line.setLeadingIncluded(true);
        const int start = line.textStart();
        if (start >= wordEnd) {
            breaks.setPosition(start);
            wordEnd = breaks.toNextBoundary();
            if (wordEnd < 0)
                wordEnd = int(words.size());
        }
        if (wordEnd - start > longWord && usual.wrapMode() == QTextOption::WrapAtWordBoundaryOrAnywhere) {
            layout->setTextOption(anywhere);
            line.setLineWidth(width);
            layout->setTextOption(usual);
            // The end of the word fits: the line goes on past it as usual.
            if (line.textStart() + line.textLength() >= wordEnd)
                line.setLineWidth(width);
        } else {
            line.setLineWidth(width);
        }
        line.setPosition(QPointF(margin, height));
        height += line.height();
        if (line.leading() < 0)
            height += std::ceil(line.leading());
    }
    layout->endLayout();
    // The view scrolls, and finds the cursor, by the lines each paragraph says
    // it has. (This is const for the view; the document reaches its layout.)
    QTextBlock counted = block;
    const int lines = block.isVisible() ? layout->lineCount() : 0;
    if (counted.lineCount() != lines) {
        counted.setLineCount(lines);
        emit text->documentLayout()->documentSizeChanged(documentSize());
    }
}

// SPDX-FileCopyrightText: 2026 Dorvane Games
// SPDX-License-Identifier: MIT
#include "wraplayout.h"

#include <QList>
#include <QPlainTextEdit>
#include <QTextBlock>
#include <QTextBoundaryFinder>
#include <QTextDocument>
#include <QTextLayout>

#include <climits>
#include <cmath>

WrapLayout::WrapLayout(QTextDocument* text, QPlainTextEdit* view)
    : QPlainTextDocumentLayout(text), view(view)
{
}

bool WrapLayout::hasLongWord(const QTextBlock& block)
{
    if (block.length() <= longWord)
        return false;
    int run = 0;
    for (const QChar c : block.text()) {
        run = c.isSpace() ? 0 : run + 1;
        if (run > longWord)
            return true;
    }
    return false;
}

void WrapLayout::documentChanged(int from, int charsRemoved, int charsAdded)
{
    QTextDocument* text = document();
    const QTextBlock first = text->findBlock(from);
    const QTextBlock last = text->findBlock(std::max(0, from + charsAdded - 1));
    QList<QTextBlock> withLongWords;
    for (QTextBlock block = first; block.isValid(); block = block.next()) {
        keepAnalysis(block);
        if (hasLongWord(block))
            withLongWords << block;
        if (block == last)
            break;
    }
    if (withLongWords.isEmpty()) {
        QPlainTextDocumentLayout::documentChanged(from, charsRemoved, charsAdded);
        return;
    }
    // Qt lays out a change within one line at once, its own way; a change
    // said to reach past the end is only marked for layout, done below.
    const int pastEnd = text->characterCount() + 1 - (from + charsAdded);
    QPlainTextDocumentLayout::documentChanged(from, charsRemoved, charsAdded + std::max(0, pastEnd));
    for (const QTextBlock& block : withLongWords) {
        if (block.layout()->lineCount() == 0)
            layOut(block);
    }
}

// Qt analyses a whole paragraph again for each cursor move and each paint
// unless it keeps the analysis: seconds for a huge one. A kept analysis takes
// some 35 bytes a character, so only so many characters' worth are kept.
void WrapLayout::keepAnalysis(const QTextBlock& block) const
{
    if (block.length() <= hugeParagraph || block.layout()->cacheEnabled())
        return;
    qsizetype kept = 0;
    for (QTextBlock other = document()->begin(); other.isValid(); other = other.next()) {
        if (other.length() > hugeParagraph && other != block && other.layout()->cacheEnabled())
            kept += other.length();
    }
    if (kept + block.length() <= keptCharacters)
        block.layout()->setCacheEnabled(true);
}

QRectF WrapLayout::blockBoundingRect(const QTextBlock& block) const
{
    if (block.isValid() && block.layout()->lineCount() == 0 && hasLongWord(block))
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
    const qreal width = (view->lineWrapMode() == QPlainTextEdit::WidgetWidth ? qreal(view->viewport()->width()) : qreal(INT_MAX)) - 2 * margin;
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
    // The view scrolls, and finds the cursor, by the lines each paragraph
    // says it has.
    QTextBlock counted = block;
    const int lines = block.isVisible() ? layout->lineCount() : 0;
    if (counted.lineCount() != lines) {
        counted.setLineCount(lines);
        emit const_cast<WrapLayout*>(this)->documentSizeChanged(documentSize());
    }
}

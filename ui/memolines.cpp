// SPDX-FileCopyrightText: 2026 Dorvane Games
// SPDX-License-Identifier: MIT
#include "memolines.h"

#include <QPlainTextEdit>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextDocumentFragment>

#include <algorithm>

int MemoLines::Count() const
{
    const QTextDocument* text = memo->document();
    const int blocks = text->blockCount();
    return text->lastBlock().length() == 1 ? blocks - 1 : blocks;
}

MemoLines::~MemoLines()
{
    if (!adding.isNull())
        adding.endEditBlock();
    // Undo comes back for the player's own typing, with none of the game's
    // edits in it: it cannot take a report away behind the back of Solve,
    // which stays disabled until Reset.
    if (editing)
        memo->document()->setUndoRedoEnabled(true);
}

// The game's own edits are final, so the text box keeps no undo for them;
// with none to keep it also lets go of the text they removed, which it
// would otherwise hold for ever, a report's worth for every Solve and Reset.
void MemoLines::editFinally()
{
    if (editing)
        return;
    editing = true;
    memo->document()->setUndoRedoEnabled(false);
}

void MemoLines::Add(const std::string& line)
{
    if (adding.isNull()) {
        editFinally();
        adding = QTextCursor(memo->document());
        adding.beginEditBlock();
    }
    adding.movePosition(QTextCursor::End);
    if (!adding.atBlockStart())
        adding.insertBlock();
    adding.insertText(QString::fromStdString(line));
    adding.insertBlock();
}

int MemoLines::IndexOf(const std::string& line) const
{
    const QString wanted = QString::fromStdString(line);
    const int count = Count();
    QTextBlock block = memo->document()->firstBlock();
    for (int index = 0; index < count; ++index, block = block.next()) {
        // length() counts the line break too; the cheap test skips most lines.
        if (block.length() - 1 == wanted.size()
            && block.text().compare(wanted, Qt::CaseInsensitive) == 0)
            return index;
    }
    return -1;
}

void MemoLines::Delete(int index)
{
    const QTextBlock line = memo->document()->findBlockByNumber(index);
    if (!line.isValid())
        return;
    editFinally();
    QTextCursor cursor(line);
    if (line.next().isValid())
        cursor.setPosition(line.next().position(), QTextCursor::KeepAnchor); // with its line break
    else
        cursor.movePosition(QTextCursor::EndOfBlock, QTextCursor::KeepAnchor);
    cursor.removeSelectedText();
}

void MemoLines::TrimTo(int count)
{
    if (Count() <= count)
        return;
    QTextDocument* text = memo->document();
    editFinally();
    const QTextBlock firstTrimmed = text->findBlockByNumber(count);
    const int kept = firstTrimmed.position();
    if (text->characterCount() - kept <= kept) {
        // One edit from the start of line `count` to the end: the same text as
        // deleting the lines one at a time from the last, at a fraction of the cost.
        QTextCursor cursor(firstTrimmed);
        cursor.movePosition(QTextCursor::End, QTextCursor::KeepAnchor);
        cursor.removeSelectedText();
    } else {
        // The text box deletes line by line, so a tail longer than the lines
        // kept (a paste of many lines) is cheaper to drop whole: the lines
        // kept start the text anew, and the player's cursor stays where it
        // was, or at the new end when it was in the lines trimmed.
        QTextCursor own = memo->textCursor();
        const int anchor = std::min(own.anchor(), kept);
        const int position = std::min(own.position(), kept);
        // (Selected from its end back, so the cursor never looks at the long tail.)
        QTextCursor head(firstTrimmed);
        head.setPosition(0, QTextCursor::KeepAnchor);
        const QTextDocumentFragment keep = head.selection();
        text->clear();
        QTextCursor(text).insertFragment(keep);
        own.setPosition(anchor);
        own.setPosition(position, QTextCursor::KeepAnchor);
        memo->setTextCursor(own);
    }
    // The trim is final either way (see editFinally): undo in the text box
    // starts afresh and never brings trimmed lines back.
}

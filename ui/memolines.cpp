#include "memolines.h"

#include <QPlainTextEdit>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>

int MemoLines::Count() const
{
    const QTextDocument* text = memo->document();
    const int blocks = text->blockCount();
    return text->lastBlock().length() == 1 ? blocks - 1 : blocks;
}

void MemoLines::Add(const std::string& line)
{
    QTextCursor cursor(memo->document());
    cursor.movePosition(QTextCursor::End);
    cursor.beginEditBlock();
    if (!cursor.atBlockStart())
        cursor.insertBlock();
    cursor.insertText(QString::fromStdString(line));
    cursor.insertBlock();
    cursor.endEditBlock();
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

void MemoLines::TrimTo(int count)
{
    if (Count() <= count)
        return;
    // One edit from the start of line `count` to the end: the same text as
    // deleting the lines one at a time from the last, at a fraction of the cost.
    QTextCursor cursor(memo->document()->findBlockByNumber(count));
    cursor.movePosition(QTextCursor::End, QTextCursor::KeepAnchor);
    cursor.removeSelectedText();
}

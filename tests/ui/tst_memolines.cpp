// SPDX-FileCopyrightText: 2026 Dorvane Games
// SPDX-License-Identifier: MIT
#include "memolines.h"

#include <QApplication>
#include <QPlainTextEdit>
#include <QTest>

// Pins down how MemoLines treats the text of a QPlainTextEdit as a list of lines. A break ends a
// line, and what follows the last break is a line of its own only if it is not empty; counting,
// adding, trimming and searching all have to agree on this. Each test builds its own memo, wraps
// it in an adapter and compares the result with the row's expected column, so the tests share no
// state and can run in any order. The later ones also check what an edit does to the player's
// cursor and to the undo history.
class MemoLinesTest : public QObject {
    Q_OBJECT
private slots:
    void count_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("count");
        QTest::newRow("empty") << "" << 0;
        QTest::newRow("one line, no break") << "a" << 1;
        // The editor's document has two blocks here, the second one empty, so the count cannot
        // simply be the number of blocks.
        QTest::newRow("one line") << "a\n" << 1;
        QTest::newRow("two lines, no final break") << "a\nb" << 2;
        QTest::newRow("blank line at the end") << "a\n\n" << 2;
        QTest::newRow("only a break") << "\n" << 1;
    }

    void count()
    {
        QFETCH(QString, text);
        QPlainTextEdit memo(text);
        QTEST(MemoLines(&memo).Count(), "count");
    }

    void add_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("line");
        QTest::addColumn<QString>("after");
        QTest::newRow("to empty") << "" << "x" << "x\n";
        QTest::newRow("after a break") << "a\n" << "x" << "a\nx\n";
        // The open line is closed first, so "x" does not run on from "a".
        QTest::newRow("after a line the user left open") << "a" << "x" << "a\nx\n";
        QTest::newRow("empty line") << "a\n" << "" << "a\n\n";
        QTest::newRow("keeps spaces") << "a\n" << "   1 - 2 = 3" << "a\n   1 - 2 = 3\n";
    }

    void add()
    {
        QFETCH(QString, text);
        QFETCH(QString, line);
        QPlainTextEdit memo(text);
        MemoLines lines(&memo);
        // Taken through the same adapter that adds the line, which must therefore give the new
        // count afterwards and not the earlier one.
        const int before = lines.Count();
        lines.Add(line.toStdString());
        QTEST(memo.toPlainText(), "after");
        // One more in every row: an empty line counts, and the break that closes an open line does
        // not count as a line.
        QCOMPARE(lines.Count(), before + 1);
    }

    void trimTo_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("keep");
        QTest::addColumn<QString>("after");
        QTest::newRow("report lines") << "a\nb\nr1\n\nr3\n" << 2 << "a\nb\n";
        // The break after the last line kept stays; only what follows it goes.
        QTest::newRow("typed without a final break") << "a\nb\ntyped" << 2 << "a\nb\n";
        QTest::newRow("nothing to trim") << "a\nb\n" << 2 << "a\nb\n";
        QTest::newRow("fewer lines than kept") << "a\n" << 2 << "a\n";
        // With two lines there is nothing to trim, and the missing break is not put back.
        QTest::newRow("final break removed by the user") << "a\nb" << 2 << "a\nb";
        QTest::newRow("keep none") << "a\nb\n" << 0 << "";
        QTest::newRow("blank lines typed") << "a\n\n\n\n" << 1 << "a\n";
        QTest::newRow("long lines kept, a short tail") << "a long first line\nanother long line\nx\n" << 2
                                                      << "a long first line\nanother long line\n";
        // The line separator breaks a line on screen but does not end it here: this text is two
        // lines, so keeping 2 keeps all of it.
        const QString odd = QString("no\u00a0break\tand tab\n") + "line" + QChar(QChar::LineSeparator) + "break\n";
        // 300 characters of tail against 28 kept; the row below has a tail of only two.
        QTest::newRow("odd characters, a long tail") << odd + QString("typed\n").repeated(50) << 2 << odd;
        QTest::newRow("odd characters, a short tail") << odd + "t\n" << 2 << odd;
    }

    void trimTo()
    {
        QFETCH(QString, text);
        QFETCH(int, keep);
        QPlainTextEdit memo(text);
        MemoLines(&memo).TrimTo(keep);
        // The text as stored, with the characters toPlainText() would change.
        const auto stored = [](QPlainTextEdit& memo) {
            // toPlainText() would turn the no-break space into a plain space and the line
            // separator into a line break, hiding a change to the kept text. The raw text leaves
            // both alone but parts the lines with paragraph separators, which are made line breaks
            // to match the rows.
            return memo.document()->toRawText().replace(QChar::ParagraphSeparator, '\n');
        };
        QTEST(stored(memo), "after");

        // Deleting the lines one at a time from the last, as every front end
        // may, leaves the same text.
        QPlainTextEdit byLine(text);
        MemoLines lines(&byLine);
        // The qualified name calls the base class's version even where MemoLines overrides it. It
        // needs a memo of its own, since the first one is already trimmed.
        lines.dorvane::TextLines::TrimTo(keep);
        QTEST(stored(byLine), "after");
    }

    // The player's cursor stays in the lines kept, or goes to the new end;
    // what was trimmed is not brought back by undo. Short and long tails
    // are trimmed in different ways; both must do the same.
    void trimKeepsCursor_data()
    {
        QTest::addColumn<QString>("tail");
        QTest::addColumn<int>("position");
        QTest::addColumn<int>("after");
        // 1100 characters, far longer than the 35 kept, where the short tail has two.
        const QString longTail = QString("typed line\n").repeated(100);
        QTest::newRow("short tail, cursor kept") << "x\n" << 3 << 3;
        // Position 36 lies just after the "x", in the part cut off, so the cursor ends at 35, the
        // end of the kept text.
        QTest::newRow("short tail, cursor in it") << "x\n" << 36 << 35;
        QTest::newRow("long tail, cursor kept") << longTail << 3 << 3;
        QTest::newRow("long tail, cursor in it") << longTail << 500 << 35;
        QTest::newRow("long tail, cursor at its start") << longTail << 35 << 35;
    }

    void trimKeepsCursor()
    {
        QFETCH(QString, tail);
        QFETCH(int, position);
        const QString head = "a long first line\nanother long one\n"; // 35 characters
        QPlainTextEdit memo(head + tail);
        QTextCursor cursor = memo.textCursor();
        cursor.setPosition(position);
        // textCursor() hands out a copy; the editor's own cursor moves only when the copy is set
        // back.
        memo.setTextCursor(cursor);
        MemoLines(&memo).TrimTo(2);
        QCOMPARE(memo.toPlainText(), head);
        QTEST(memo.textCursor().position(), "after");
        QVERIFY(!memo.document()->isUndoAvailable());
    }

    // Lines added through one adapter are a report, final as a trim is:
    // undo brings back neither what was there before nor takes them away,
    // and what is typed after them can be undone.
    void addedLinesAreFinal()
    {
        QPlainTextEdit memo("puzzle\n");
        memo.moveCursor(QTextCursor::End);
        // Leaves a step that could be undone, so the check below shows that adding lines clears
        // the history and not that it was empty all along.
        memo.insertPlainText("typed\n");
        {
            // The adapter's life ends with this block, before the undo checks.
            MemoLines lines(&memo);
            lines.Add("heading");
            lines.Add("");
            // After "puzzle" and "typed", whatever the case. Searching between two additions must
            // find the lines already added and not disturb the ones to come.
            QCOMPARE(lines.IndexOf("HEADING"), 2);
            lines.Add("count");
        }
        const QString report("puzzle\ntyped\nheading\n\ncount\n");
        QCOMPARE(memo.toPlainText(), report);
        QVERIFY(!memo.document()->isUndoAvailable());
        memo.document()->undo();
        QCOMPARE(memo.toPlainText(), report);
        memo.moveCursor(QTextCursor::End);
        memo.insertPlainText("note");
        // Takes away the note alone; the report before it is out of undo's reach.
        memo.document()->undo();
        QCOMPARE(memo.toPlainText(), report);
    }

    void indexOf_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("wanted");
        QTest::addColumn<int>("index");
        QTest::newRow("exact") << "one\n   7 - 4 = 3\n" << "   7 - 4 = 3" << 1;
        QTest::newRow("other case") << "Swap Keys\nHello World\n" << "hello WORLD" << 1;
        // Ignoring case has to work for letters beyond ASCII, which are more than one byte each in
        // the UTF-8 string passed in.
        QTest::newRow("accented, other case") << "x\nÉTÉ\n" << "été" << 1;
        QTest::newRow("first of two") << "a\nb\na\n" << "A" << 0;
        // Only a whole line matches, so a result is not mistaken for a longer one that begins with
        // it.
        QTest::newRow("part of a line") << "   7 - 4 = 33\n" << "   7 - 4 = 3" << -1;
        QTest::newRow("longer than any line") << "ab\n" << "abc" << -1;
        QTest::newRow("spaces count") << "7 - 4 = 3\n" << "   7 - 4 = 3" << -1;
        QTest::newRow("blank line") << "a\n\nb\n" << "" << 1;
        // Agrees with the count of 1 for the same text; in the row above, the empty line has a
        // break of its own and is found.
        QTest::newRow("the open end is not a line") << "a\n" << "" << -1;
        QTest::newRow("last line without a break") << "a\nlast" << "LAST" << 1;
    }

    void indexOf()
    {
        QFETCH(QString, text);
        QFETCH(QString, wanted);
        QPlainTextEdit memo(text);
        QTEST(MemoLines(&memo).IndexOf(wanted.toStdString()), "index");
    }
};

// Supplies the application object that QPlainTextEdit, being a widget, cannot do without.
QTEST_MAIN(MemoLinesTest)
#include "tst_memolines.moc"

// SPDX-FileCopyrightText: 2026 Dorvane Games
// SPDX-License-Identifier: MIT
#include "textlines.h"

#include <QTest>

// The lines of a text box handed over as one text: each case is a text and
// what the game sees of it.
class TextLinesTest : public QObject {
    Q_OBJECT

    // Deleting one line at a time from the end: the reference for TrimTo.
    static std::string trimmedLineByLine(std::string text, int count)
    {
        // StringLines works on the string it is given, so the deletions below show up in text,
        // which is then returned.
        dorvane::StringLines lines(text);
        // Going down from the last line keeps n equal to the number of lines left. When count is
        // not below Count(), the loop does not run and the text stays as it was.
        for (int n = lines.Count(); n > count; --n)
            lines.Delete(n - 1);
        return text;
    }

private slots:
    // Qt Test calls the function ending in _data first, then runs the test of the same name once
    // for each row.
    void count_data()
    {
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<int>("count");
        // An empty text has no lines, rather than one empty line.
        QTest::newRow("empty") << QByteArray("") << 0;
        QTest::newRow("one line") << QByteArray("a\n") << 1;
        // A break ends a line, and whatever follows the last break counts as one more, open line.
        QTest::newRow("no final break") << QByteArray("a\nb") << 2;
        QTest::newRow("blank lines") << QByteArray("\n\n\n") << 3;
        QTest::newRow("a break alone") << QByteArray("\n") << 1;
        QTest::newRow("a space after the last break") << QByteArray("a\n ") << 2;
    }

    void count()
    {
        QFETCH(QByteArray, text);
        // A named string is needed because StringLines edits its argument in place; the tests that
        // change the text read the outcome from it.
        std::string value = text.toStdString();
        QTEST(dorvane::StringLines(value).Count(), "count");
    }

    // An added line always starts a line of its own and ends in a break.
    void add_data()
    {
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<QByteArray>("line");
        QTest::addColumn<QByteArray>("after");
        QTest::newRow("to nothing") << QByteArray("") << QByteArray("x") << QByteArray("x\n");
        QTest::newRow("after a break") << QByteArray("a\n") << QByteArray("x") << QByteArray("a\nx\n");
        // The open line has to be closed first, or the result would be "ax" and a break.
        QTest::newRow("after an open line") << QByteArray("a") << QByteArray("x") << QByteArray("a\nx\n");
        // An empty line adds exactly one break.
        QTest::newRow("an empty line") << QByteArray("a\n") << QByteArray("") << QByteArray("a\n\n");
    }

    void add()
    {
        QFETCH(QByteArray, text);
        QFETCH(QByteArray, line);
        std::string value = text.toStdString();
        dorvane::StringLines lines(value);
        lines.Add(line.toStdString());
        QTEST(QByteArray::fromStdString(value), "after");
    }

    void deleteLine_data()
    {
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<int>("index");
        QTest::addColumn<QByteArray>("after");
        QTest::newRow("first") << QByteArray("a\nb\n") << 0 << QByteArray("b\n");
        QTest::newRow("last") << QByteArray("a\nb\n") << 1 << QByteArray("a\n");
        // Only the open "b" goes; the break before it belongs to "a" and stays.
        QTest::newRow("open last") << QByteArray("a\nb") << 1 << QByteArray("a\n");
        // Deleting a blank line removes its single break and leaves both neighbours whole.
        QTest::newRow("blank") << QByteArray("a\n\nb\n") << 1 << QByteArray("a\nb\n");
        // One line means index 0 is the only valid one. Index 1, like -1 in the next row, leaves
        // the text alone.
        QTest::newRow("past the end") << QByteArray("a\n") << 1 << QByteArray("a\n");
        QTest::newRow("before the start") << QByteArray("a\n") << -1 << QByteArray("a\n");
    }

    void deleteLine()
    {
        QFETCH(QByteArray, text);
        QFETCH(int, index);
        std::string value = text.toStdString();
        dorvane::StringLines(value).Delete(index);
        QTEST(QByteArray::fromStdString(value), "after");
    }

    // One cut, the same text as line by line from the end.
    void trimTo_data()
    {
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<int>("count");
        QTest::addColumn<QByteArray>("after");
        QTest::newRow("typed lines") << QByteArray("p\nq\nmine\nmore\n") << 2 << QByteArray("p\nq\n");
        // The third line is open, and the cut falls right after the break that ends "q", so the
        // kept text still ends in a break.
        QTest::newRow("typed without a break") << QByteArray("p\nq\nnote") << 2 << QByteArray("p\nq\n");
        // Three lines here: "p" and two blank ones. Keeping one must remove both extra breaks but
        // not the one that ends "p".
        QTest::newRow("blank lines") << QByteArray("p\n\n\n") << 1 << QByteArray("p\n");
        QTest::newRow("nothing to trim") << QByteArray("p\nq\n") << 2 << QByteArray("p\nq\n");
        // A count above the number of lines is no error and adds no blank lines to make up the
        // difference.
        QTest::newRow("fewer lines than kept") << QByteArray("p\n") << 2 << QByteArray("p\n");
        QTest::newRow("to nothing") << QByteArray("p\nq\n") << 0 << QByteArray("");
    }

    void trimTo()
    {
        QFETCH(QByteArray, text);
        QFETCH(int, count);
        std::string value = text.toStdString();
        dorvane::StringLines(value).TrimTo(count);
        QTEST(QByteArray::fromStdString(value), "after");
        // The second check ties TrimTo to Delete: a change in how either treats breaks shows up
        // here, even if the table above is edited to suit it.
        QCOMPARE(value, trimmedLineByLine(text.toStdString(), count));
    }

    void indexOf_data()
    {
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<QByteArray>("line");
        QTest::addColumn<int>("index");
        QTest::newRow("found") << QByteArray("a\n   729 - 546 = 183\n") << QByteArray("   729 - 546 = 183") << 1;
        QTest::newRow("letter case ignored") << QByteArray("Swap Keys\n") << QByteArray("swap keys") << 0;
        QTest::newRow("the first of two") << QByteArray("x\nx\n") << QByteArray("X") << 0;
        // The text sought sits inside the longer line, after two spaces and before a 4, so a plain
        // substring search would wrongly give 0.
        QTest::newRow("whole lines only") << QByteArray("  729 - 546 = 1834\n") << QByteArray("729 - 546 = 183") << -1;
        QTest::newRow("open last line") << QByteArray("a\nlast") << QByteArray("last") << 1;
        // Two breaks in a row enclose an empty line, here at index 1. In the next row the only
        // break ends "a" and starts nothing, in keeping with a count of 1 for that text.
        QTest::newRow("empty line") << QByteArray("a\n\n") << QByteArray("") << 1;
        QTest::newRow("no empty line after the last break") << QByteArray("a\n") << QByteArray("") << -1;
        QTest::newRow("not there") << QByteArray("a\n") << QByteArray("b") << -1;
    }

    void indexOf()
    {
        QFETCH(QByteArray, text);
        QFETCH(QByteArray, line);
        std::string value = text.toStdString();
        QTEST(dorvane::StringLines(value).IndexOf(line.toStdString()), "index");
    }
};

// A main without a GUI application is enough, as these tests handle plain strings and need no
// display.
QTEST_GUILESS_MAIN(TextLinesTest)
#include "tst_textlines.moc"

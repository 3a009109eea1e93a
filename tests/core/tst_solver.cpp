// SPDX-FileCopyrightText: 2026 Dorvane Games
// SPDX-License-Identifier: MIT
#include "solver.h"

#include <QString>
#include <QTest>

#include <vector>

// A report list in memory, compared without regard to letter case.
class FakeReport : public dorvane::ReportLines {
public:
    void Add(const std::string& line) override { lines.push_back(line); }
    int IndexOf(const std::string& line) const override
    {
        // Recorded before the search, so a lookup that finds nothing is kept too.
        queries.push_back(line);
        for (size_t i = 0; i < lines.size(); ++i)
            if (QString::fromStdString(lines[i]).compare(QString::fromStdString(line), Qt::CaseInsensitive) == 0)
                return int(i);
        return -1;
    }
    std::vector<std::string> lines;
    mutable std::vector<std::string> queries; // one a true equation met
};

Q_DECLARE_METATYPE(std::vector<std::string>)

class SolverTest : public QObject {
    Q_OBJECT
private slots:
    void fromTheStart()
    {
        FakeReport report;
        // Nine slots give 36 pairs, and every first pair is tried with every second: 36 * 36 =
        // 1296.
        QCOMPARE(dorvane::solveTwoSwaps(dorvane::Keypad(), report), 1296);
        // An answer is three lines: a blank one, the swaps, the equation. The vectors are compared
        // whole, so the order of the answers counts too.
        const std::vector<std::string> expected{
            "", "Swap keys 2 w 8 and 4 w 5", "   729 - 546 = 183",
            "", "Swap keys 3 w 9 and 4 w 6", "   783 - 654 = 129"};
        QCOMPARE(report.lines, expected);
    }

    // Four combinations hold; the last two reach answers already listed.
    void trueCombinationsInSearchOrder()
    {
        FakeReport report;
        dorvane::solveTwoSwaps(dorvane::Keypad(), report);
        // The pairs 2 w 8 and 4 w 5 share no slot, so either order gives 729 - 546 = 183; likewise
        // 3 w 9 and 4 w 6. The repeats are looked up but add no lines, as fromTheStart shows.
        const std::vector<std::string> expected{"   729 - 546 = 183", "   783 - 654 = 129",
                                                "   729 - 546 = 183", "   783 - 654 = 129"};
        QCOMPARE(report.queries, expected);
    }

    void existingLineSuppressesItsGroup_data()
    {
        QTest::addColumn<std::vector<std::string>>("before");
        QTest::addColumn<std::vector<std::string>>("added");
        const std::vector<std::string> first{"", "Swap keys 2 w 8 and 4 w 5", "   729 - 546 = 183"};
        const std::vector<std::string> second{"", "Swap keys 3 w 9 and 4 w 6", "   783 - 654 = 129"};
        // The equation line alone holds back its whole group; the blank line and the swaps line
        // need not be there.
        QTest::newRow("first answer known") << std::vector<std::string>{"intro", "   729 - 546 = 183"} << second;
        QTest::newRow("second answer known") << std::vector<std::string>{"   783 - 654 = 129", "more"} << first;
        QTest::newRow("both known") << std::vector<std::string>{"   783 - 654 = 129", "   729 - 546 = 183"}
                                    << std::vector<std::string>{};
        // Whole lines only: the same text inside a longer line does not count.
        QTest::newRow("part of a line") << std::vector<std::string>{"   729 - 546 = 1830"}
                                        << [&] { auto all = first; all.insert(all.end(), second.begin(), second.end()); return all; }();
    }

    void existingLineSuppressesItsGroup()
    {
        QFETCH(std::vector<std::string>, before);
        QFETCH(std::vector<std::string>, added);
        FakeReport report;
        report.lines = before;
        // The return value counts combinations checked, not answers added, so it stays 1296 even
        // when both are known.
        QCOMPARE(dorvane::solveTwoSwaps(dorvane::Keypad(), report), 1296);
        std::vector<std::string> expected = before;
        expected.insert(expected.end(), added.begin(), added.end());
        QCOMPARE(report.lines, expected);
    }

    // The search starts from the arrangement it is given: from an answer, the
    // very first combination (a pair undone by itself) already holds.
    void fromAnAnswer()
    {
        dorvane::Keypad keypad;
        // These two swaps turn 789 456 123 into 729 546 183, which holds before the search makes
        // any move.
        keypad.swapKeys(2, 8);
        keypad.swapKeys(4, 5);
        FakeReport report;
        QCOMPARE(dorvane::solveTwoSwaps(keypad, report), 1296);
        QVERIFY(report.lines.size() >= 3);
        QCOMPARE(report.lines[1], std::string("Swap keys 1 w 2 and 1 w 2"));
        QCOMPARE(report.lines[2], std::string("   729 - 546 = 183"));
        // The list began empty and each answer adds three lines, so the size is a multiple of
        // three, however many answers are found.
        QCOMPARE(report.lines.size() % 3, size_t(0));
    }

    void resultLineFormat()
    {
        QCOMPARE(dorvane::resultLine(729, 546, 183), std::string("   729 - 546 = 183"));
        // 123 - 456 is -333: the minus sign of a negative result follows the equals sign and one
        // space, with no padding.
        QCOMPARE(dorvane::resultLine(123, 456, -333), std::string("   123 - 456 = -333"));
    }
};

QTEST_GUILESS_MAIN(SolverTest)
#include "tst_solver.moc"

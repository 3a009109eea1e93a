// SPDX-FileCopyrightText: 2026 Dorvane Games
// SPDX-License-Identifier: MIT
#include "keypad.h"

#include <QRandomGenerator>
#include <QTest>

#include <algorithm>
#include <string>
#include <vector>

using Swaps = std::vector<std::pair<int, int>>;
// Lets a test table hold Swaps in a column and QFETCH read it back. The alias is needed here,
// since the comma in std::pair<int, int> would split the macro's argument.
Q_DECLARE_METATYPE(Swaps)

namespace {

// The digits in slot order, e.g. "789456123".
std::string digits(const dorvane::Keypad& keypad)
{
    std::string text;
    // Slots count from 1, so the loop runs up to and including slotCount.
    for (int slot = 1; slot <= dorvane::Keypad::slotCount; ++slot)
        text += char('0' + keypad.digit(slot));
    return text;
}

} // namespace

class KeypadTest : public QObject {
    Q_OBJECT
private slots:
    void startArrangement()
    {
        const dorvane::Keypad keypad;
        QCOMPARE(digits(keypad), std::string("789456123"));
        for (int slot = 1; slot <= dorvane::Keypad::slotCount; ++slot)
            QCOMPARE(keypad.digit(slot), dorvane::startDigit(slot));
    }

    void exchanges_data()
    {
        QTest::addColumn<Swaps>("swaps");
        QTest::addColumn<QString>("digits");
        QTest::addColumn<int>("top");
        QTest::addColumn<int>("middle");
        QTest::addColumn<int>("bottom");
        QTest::addColumn<bool>("holds");
        QTest::newRow("start") << Swaps{} << "789456123" << 789 << 456 << 123 << false;
        // The numbers in a pair are slots. Slot 2 holds 8 and slot 8 holds 2, so the rows become
        // 729, 456 and 183; 729 - 456 is 273, so the equation fails.
        QTest::newRow("2w8 alone") << Swaps{{2, 8}} << "729456183" << 729 << 456 << 183 << false;
        QTest::newRow("2w8 then 4w5") << Swaps{{2, 8}, {4, 5}} << "729546183" << 729 << 546 << 183 << true;
        QTest::newRow("3w9 then 4w6") << Swaps{{3, 9}, {4, 6}} << "783654129" << 783 << 654 << 129 << true;
        QTest::newRow("order of a pair is free") << Swaps{{8, 2}, {5, 4}} << "729546183" << 729 << 546 << 183 << true;
        QTest::newRow("swap undone") << Swaps{{1, 9}, {9, 1}} << "789456123" << 789 << 456 << 123 << false;
        QTest::newRow("self exchange") << Swaps{{5, 5}} << "789456123" << 789 << 456 << 123 << false;
        // No range check: the difference may be negative.
        QTest::newRow("negative difference") << Swaps{{1, 7}, {2, 8}, {3, 9}} << "123456789" << 123 << 456 << 789
                                             << false;
    }

    void exchanges()
    {
        QFETCH(Swaps, swaps);
        QFETCH(QString, digits);
        dorvane::Keypad keypad;
        for (auto [i, j] : swaps)
            keypad.swapKeys(i, j);
        // The fetched column named digits hides the helper function, hence the :: before the call.
        QCOMPARE(::digits(keypad), digits.toStdString());
        // No row of keys can read -1, so an output that checkEquation leaves unwritten fails the
        // test, also when the equation does not hold.
        int top = -1, middle = -1, bottom = -1;
        const bool holds = keypad.checkEquation(top, middle, bottom);
        QTEST(top, "top");
        QTEST(middle, "middle");
        QTEST(bottom, "bottom");
        QTEST(holds, "holds");
    }

    // A value: a copy changes alone, and equal arrangements compare equal.
    void copiedAndCompared()
    {
        const dorvane::Keypad start;
        dorvane::Keypad moved = start;
        QVERIFY(moved == start);
        moved.swapKeys(2, 8);
        QVERIFY(moved != start);
        QCOMPARE(digits(start), std::string("789456123"));
        moved.swapKeys(8, 2);
        QVERIFY(moved == start);
    }

    void slotOfFindsEachDigit()
    {
        dorvane::Keypad keypad;
        // Slot 1 now holds 3 and slot 9 holds 7, so mixing up slots and digits would show below.
        keypad.swapKeys(1, 9);
        QCOMPARE(keypad.slotOf(3), 1);
        QCOMPARE(keypad.slotOf(7), 9);
        QCOMPARE(keypad.slotOf(5), 5);
        // No key shows 0, and slots start at 1, so the result 0 means not found.
        QCOMPARE(keypad.slotOf(0), 0);
    }

    // Any run of exchanges keeps each digit in exactly one slot.
    void invariantAfterRandomExchanges()
    {
        // The fixed seed repeats the same exchanges on every run, so a failure can be reproduced.
        QRandomGenerator random(20261221);
        dorvane::Keypad keypad;
        for (int step = 0; step < 5000; ++step) {
            // The upper bound is exclusive, so slots 1 to 9 are drawn, and both may be the same.
            keypad.swapKeys(random.bounded(1, 10), random.bounded(1, 10));
            std::string sorted = digits(keypad);
            std::sort(sorted.begin(), sorted.end());
            QCOMPARE(sorted, std::string("123456789"));
        }
    }
};

QTEST_GUILESS_MAIN(KeypadTest)
#include "tst_keypad.moc"

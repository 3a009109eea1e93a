// SPDX-FileCopyrightText: 2026 Dorvane Games
// SPDX-License-Identifier: MIT
#include "fakekeys.h"

#include <QRandomGenerator>
#include <QTest>

#include <algorithm>
#include <vector>

using Swaps = std::vector<std::pair<int, int>>;
// Checks the keypad over nine keys in memory: the reset arrangement, exchanges by slot, the
// equation read from the three rows, and the search for a digit's slot. Each test or table row
// builds its own FakeKeypad, which binds and resets its keys, so no state passes between them.
// Swaps is registered as a metatype so that the data table can carry it.
Q_DECLARE_METATYPE(Swaps)

class KeypadTest : public QObject {
    Q_OBJECT
private slots:
    void resetArrangement()
    {
        FakeKeypad pad;
        // The constructor has already reset the pad, so slot 1 is spoiled to show that Reset
        // rewrites both fields.
        pad.keys[0].tag = 0;         // a stale key is fully rewritten
        pad.keys[0].caption.assign(2, 'x');
        pad.Keys.Reset();
        QCOMPARE(pad.digits(), std::string("789456123"));
        for (const dorvane::MemoryKey& key : pad.keys)
            QCOMPARE(key.caption, std::to_string(key.tag));
    }

    void exchanges_data()
    {
        QTest::addColumn<Swaps>("swaps");
        QTest::addColumn<int>("top");
        QTest::addColumn<int>("middle");
        QTest::addColumn<int>("bottom");
        QTest::addColumn<bool>("holds");
        QTest::newRow("start") << Swaps{} << 789 << 456 << 123 << false;
        QTest::newRow("2w8 alone") << Swaps{{2, 8}} << 729 << 456 << 183 << false;
        // Slots 2 and 8 start as 8 and 2, slots 4 and 5 as 4 and 5; 729 - 546 = 183 holds.
        QTest::newRow("2w8 then 4w5") << Swaps{{2, 8}, {4, 5}} << 729 << 546 << 183 << true;
        QTest::newRow("3w9 then 4w6") << Swaps{{3, 9}, {4, 6}} << 783 << 654 << 129 << true;
        QTest::newRow("order of a pair is free") << Swaps{{8, 2}, {5, 4}} << 729 << 546 << 183 << true;
        QTest::newRow("swap undone") << Swaps{{1, 9}, {9, 1}} << 789 << 456 << 123 << false;
        QTest::newRow("self exchange") << Swaps{{5, 5}} << 789 << 456 << 123 << false;
        // No range check: the difference may be negative.
        QTest::newRow("negative difference") << Swaps{{1, 7}, {2, 8}, {3, 9}} << 123 << 456 << 789 << false;
    }

    void exchanges()
    {
        QFETCH(Swaps, swaps);
        FakeKeypad pad;
        for (auto [i, j] : swaps)
            pad.Keys.SwapKeys(i, j);
        // No row expects -1, so a number CheckEquation left unwritten would fail.
        int top = -1, middle = -1, bottom = -1;
        const bool holds = pad.Keys.CheckEquation(top, middle, bottom);
        QTEST(top, "top");
        QTEST(middle, "middle");
        QTEST(bottom, "bottom");
        QTEST(holds, "holds");
    }

    void swapMovesCaptionWithTag()
    {
        FakeKeypad pad;
        pad.Keys.SwapKeys(2, 8);
        QCOMPARE(pad.keys[1].caption, std::string("2"));
        QCOMPARE(pad.keys[1].tag, 2);
        QCOMPARE(pad.keys[7].caption, std::string("8"));
        QCOMPARE(pad.keys[7].tag, 8);
    }

    void selfExchangeWritesNothingNew()
    {
        FakeKeypad pad;
        pad.Keys.SwapKeys(5, 5);
        QCOMPARE(pad.digits(), std::string("789456123"));
        QCOMPARE(pad.keys[4].caption, std::string("5"));
    }

    void slotOfFindsEachDigit()
    {
        FakeKeypad pad;
        // Arguments are slots, not digits: slot 1 held 7 and slot 9 held 3, so 3 is now found in
        // slot 1.
        pad.Keys.SwapKeys(1, 9);
        QCOMPARE(pad.Keys.SlotOf(3), 1);
        QCOMPARE(pad.Keys.SlotOf(7), 9);
        QCOMPARE(pad.Keys.SlotOf(5), 5);
        // No key shows 0, and slots count from 1, so 0 stands for not found.
        QCOMPARE(pad.Keys.SlotOf(0), 0);
    }

    // Any run of exchanges keeps each digit on exactly one key, every key
    // showing its own digit.
    void invariantAfterRandomExchanges()
    {
        // The fixed seed makes a failing run repeatable.
        QRandomGenerator random(20261221);
        FakeKeypad pad;
        for (int step = 0; step < 5000; ++step) {
            // The upper bound is exclusive: slots 1 to 9, sometimes the same one twice.
            pad.Keys.SwapKeys(random.bounded(1, 10), random.bounded(1, 10));
            std::string sorted = pad.digits();
            std::sort(sorted.begin(), sorted.end());
            QCOMPARE(sorted, std::string("123456789"));
            for (const dorvane::MemoryKey& key : pad.keys)
                QCOMPARE(key.caption, std::to_string(key.tag));
        }
    }
};

QTEST_GUILESS_MAIN(KeypadTest)
#include "tst_keypad.moc"

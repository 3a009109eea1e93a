// SPDX-FileCopyrightText: 2026 Dorvane Games
// SPDX-License-Identifier: MIT
#include "format.h"

#include <QTest>

#include <climits>
#include <string>

// Runs dorvane::Format over a table of %d patterns and compares the whole returned string;
// wholeText_data fills the rows, and Qt Test calls wholeText once for each of them.
class FormatTest : public QObject {
    Q_OBJECT
private slots:
    // However long the text, it comes back whole, its numbers plain decimal.
    void wholeText_data()
    {
        QTest::addColumn<QString>("format");
        QTest::addColumn<int>("value");
        QTest::addColumn<QString>("expected");
        QTest::newRow("an answer") << "%d - %d = %d" << 729 << "729 - 729 = 729";
        // INT_MIN takes eleven characters, sign included, the longest a 32-bit int prints in
        // decimal.
        QTest::newRow("the widest numbers") << "%d - %d <> %d" << INT_MIN << "-2147483648 - -2147483648 <> -2147483648";
        const QString words = QString("All pair swaps checked, one after the other. ").repeated(8);
        QTest::newRow("a text of 380 characters") << words + "%d, %d and %d" << 42 << words + "42, 42 and 42";
        QTest::newRow("nothing") << "" << 0 << "";
    }

    void wholeText()
    {
        QFETCH(QString, format);
        QFETCH(int, value);
        QFETCH(QString, expected);
        const std::string pattern = format.toStdString();
        // The row's one value is passed three times, so a pattern may hold up to three %d.
        QCOMPARE(QString::fromStdString(dorvane::Format(pattern.c_str(), value, value, value)), expected);
    }
};

QTEST_APPLESS_MAIN(FormatTest)
#include "tst_format.moc"

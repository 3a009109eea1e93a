// SPDX-FileCopyrightText: 2026 Dorvane Games
//
// SPDX-License-Identifier: MIT

#pragma once

// What every front end's tests read from one place: the tables of cases in
// tests/data, and the controls of the window's stored layout (ui/U_Dorvane.ui),
// which the page is made from too.

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QList>
#include <QMap>
#include <QRect>
#include <QString>
#include <QStringList>
#include <QTest>


namespace shareddata {

inline QString read(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        qFatal("cannot read %s", qPrintable(path));
    return QString::fromUtf8(file.readAll());
}

// A file of tests/data, whole.
inline QString file(const char* name)
{
    return read(QStringLiteral(DORVANE_TEST_DATA "/") + name);
}

// The lines of a file of tests/data that are not comments.
inline QStringList lines(const char* name)
{
    QStringList kept;
    for (const QString& line : file(name).split('\n'))
        if (!line.startsWith('#'))
            kept << line;
    if (kept.last().isEmpty())
        kept.removeLast(); // after the final line break
    return kept;
}

// A table of cases: one row a line, columns separated by tabs, "\n" in a
// cell a line break; blank lines and comments (#) left out.
inline QList<QStringList> table(const char* name, int columns)
{
    QList<QStringList> rows;
    for (const QString& line : file(name).split('\n')) {
        if (line.isEmpty() || line.startsWith('#'))
            continue;
        QStringList cells = line.split('\t');
        if (cells.size() != columns)
            qFatal("%s: not %d columns: %s", name, columns, qPrintable(line));
        for (QString& cell : cells)
            cell.replace(QStringLiteral("\\n"), QStringLiteral("\n"));
        rows << cells;
    }
    if (rows.isEmpty())
        qFatal("%s has no cases", name);
    return rows;
}

// The shared tables as QtTest data, the same columns for every front end.
// play.tsv: the clicks, then the keys in slot order, the answer shown and
// the sounds heard.
inline void playRows()
{
    QTest::addColumn<QString>("clicks");
    QTest::addColumn<QString>("keys");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<QStringList>("heard");
    for (const QStringList& row : table("play.tsv", 5))
        QTest::newRow(qPrintable(row[0])) << row[1] << row[2] << row[3] << row[4].split(',', Qt::SkipEmptyParts);
}

// solve.tsv: the clicks before Solve and the text typed below the puzzle.
inline void solveRows()
{
    QTest::addColumn<QString>("before");
    QTest::addColumn<QString>("typed");
    for (const QStringList& row : table("solve.tsv", 3))
        QTest::newRow(qPrintable(row[0])) << row[1] << row[2];
}

// typed.tsv: text typed below the puzzle, which Reset takes away.
inline void typedRows()
{
    QTest::addColumn<QString>("typed");
    for (const QStringList& row : table("typed.tsv", 2))
        QTest::newRow(qPrintable(row[0])) << row[1];
}

// languages.tsv: each language's words in play. The language, Solve's and
// Reset's captions, the puzzle text's first line, what a screen reader hears
// after Reset and after an exchange that makes the equation hold, Solve's
// report, what is heard after it, and the error box for an unnamed error.
inline void languageRows()
{
    for (const char* column : {"language", "solveCaption", "resetCaption", "firstLine", "resetSpoken", "holdsSpoken",
                               "report", "solveSpoken", "unknownError"})
        QTest::addColumn<QString>(column);
    for (const QStringList& row : table("languages.tsv", 9)) {
        auto& data = QTest::newRow(qPrintable(row[0]));
        for (const QString& cell : row)
            data << cell;
    }
}

// language-choice.tsv: the player's languages, most wanted first, and the
// language the game speaks for them.
inline void languageChoiceRows()
{
    QTest::addColumn<QStringList>("wanted");
    QTest::addColumn<QString>("spoken");
    for (const QStringList& row : table("language-choice.tsv", 3))
        QTest::newRow(qPrintable(row[0])) << row[1].split(' ', Qt::SkipEmptyParts) << row[2];
}

// view-errors.tsv: the play's call to its front end that fails, the clicks
// while it fails and after, the keys then and the clicks that ended in an error.
inline void viewErrorRows()
{
    QTest::addColumn<QString>("failing");
    QTest::addColumn<QString>("clicks");
    QTest::addColumn<QString>("after");
    QTest::addColumn<QString>("keys");
    QTest::addColumn<int>("errors");
    for (const QStringList& row : table("view-errors.tsv", 6))
        QTest::newRow(qPrintable(row[0])) << row[1] << row[2] << row[3] << row[4] << row[5].toInt();
}

// Solve's report from the start, as every front end writes it below the
// puzzle. Read once: some tests ask for it again and again.
inline const QString& solveReport()
{
    static const QString report = file("solve-report.txt");
    return report;
}

// What a screen reader hears after Solve from the start, in every front end.
inline QString solveSpoken()
{
    const QStringList said = lines("solve-spoken.txt");
    if (said.size() != 1)
        qFatal("solve-spoken.txt holds not one line but %d", int(said.size()));
    return said.first();
}

// A control as the stored layout places and dresses it: its place on the
// form, its text, its font's pixel size and boldness (inherited from the
// controls it sits in) and whether it is enabled. The layout is read once, by
// the page's generator (tools/uigen.py --controls), whose reading the page's
// tests compare against too.
struct StoredControl {
    QRect rect;
    QString text;
    bool plainText = false; // the text is the control's plainText, not its text
    int pixels = 13;
    bool bold = false;
    bool enabled = true;
};

inline QJsonObject storedLayout()
{
    QJsonParseError error;
    const QJsonDocument layout = QJsonDocument::fromJson(read(QStringLiteral(DORVANE_CONTROLS)).toUtf8(), &error);
    if (!layout.isObject())
        qFatal("%s: %s", DORVANE_CONTROLS, qPrintable(error.errorString()));
    return layout.object();
}

// Every control of the stored layout by name, the form itself included.
inline QMap<QString, StoredControl> layoutControls()
{
    QMap<QString, StoredControl> controls;
    const QJsonObject all = storedLayout().value(QStringLiteral("controls")).toObject();
    for (auto c = all.begin(); c != all.end(); ++c) {
        const QJsonObject o = c.value().toObject();
        const QJsonArray r = o.value(QStringLiteral("rect")).toArray();
        controls[c.key()] = {QRect(r[0].toInt(), r[1].toInt(), r[2].toInt(), r[3].toInt()),
                             o.value(QStringLiteral("text")).toString(),
                             o.value(QStringLiteral("plainText")).toBool(),
                             o.value(QStringLiteral("pixels")).toInt(),
                             o.value(QStringLiteral("bold")).toBool(),
                             o.value(QStringLiteral("enabled")).toBool()};
    }
    if (controls.isEmpty())
        qFatal("%s holds no controls", DORVANE_CONTROLS);
    return controls;
}

// The text a control of the stored layout holds (its text or plainText).
inline QString layoutText(const QString& control)
{
    const QMap<QString, StoredControl> controls = layoutControls();
    if (!controls.contains(control))
        qFatal("the stored layout has no control %s", qPrintable(control));
    return controls[control].text;
}

} // namespace shareddata

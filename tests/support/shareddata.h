#pragma once

// What every front end's tests read from one place: the tables of cases in
// tests/data, and the texts of the window's stored layout (ui/U_Dorvane.ui),
// which the page is made from too.

#include <QFile>
#include <QList>
#include <QString>
#include <QStringList>
#include <QTest>
#include <QXmlStreamReader>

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

// Solve's report from the start, as every front end writes it below the puzzle.
inline QString solveReport()
{
    return file("solve-report.txt");
}

// What a screen reader hears after Solve from the start, in every front end.
inline QString solveSpoken()
{
    const QStringList said = lines("solve-spoken.txt");
    if (said.size() != 1)
        qFatal("solve-spoken.txt holds not one line but %d", int(said.size()));
    return said.first();
}

// The text a control of the stored layout holds (its text or plainText).
inline QString layoutText(const QString& control)
{
    QXmlStreamReader xml(read(QStringLiteral(DORVANE_LAYOUT)));
    QStringList widgets; // the widget being read, innermost last
    while (!xml.atEnd()) {
        xml.readNext();
        if (xml.isEndElement() && xml.name() == u"widget")
            widgets.removeLast();
        if (!xml.isStartElement())
            continue;
        if (xml.name() == u"widget")
            widgets << xml.attributes().value(QStringLiteral("name")).toString();
        const auto property = xml.attributes().value(QStringLiteral("name"));
        if (xml.name() == u"property" && !widgets.isEmpty() && widgets.last() == control
            && (property == u"text" || property == u"plainText") && xml.readNextStartElement())
            return xml.readElementText();
    }
    qFatal("the stored layout has no text for %s", qPrintable(control));
}

} // namespace shareddata

// SPDX-FileCopyrightText: 2026 Dorvane Games
//
// SPDX-License-Identifier: MIT

#pragma once

// What every front end's tests read from one place: the tables of cases in
// tests/data, and the texts of the window's stored layout (ui/U_Dorvane.ui),
// which the page is made from too.

#include <QFile>
#include <QList>
#include <QMap>
#include <QRect>
#include <QString>
#include <QStringList>
#include <QTest>
#include <QXmlStreamReader>

#include <algorithm>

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
// form, its text, its font's pixel size and boldness (inherited from
// the controls it sits in) and whether it is enabled. The page's test reads
// the layout by the same rules (tests/web/page.test.mjs, readLayout).
struct StoredControl {
    QRect rect;
    QString text;
    bool plainText = false; // the text is the control's plainText, not its text
    int pixels = 13;
    bool bold = false;
    bool enabled = true;
};

namespace detail {

struct Element {
    QString tag, name, text;
    QList<Element> children;

    const Element* child(QStringView wanted) const
    {
        for (const Element& c : children)
            if (c.tag == wanted)
                return &c;
        return nullptr;
    }
    int number(QStringView wanted) const
    {
        const Element* c = child(wanted);
        return c ? c->text.toInt() : 0;
    }
    QMap<QString, const Element*> properties() const
    {
        QMap<QString, const Element*> found;
        for (const Element& c : children)
            if (c.tag == u"property")
                found[c.name] = &c;
        return found;
    }
};

inline Element readElement(QXmlStreamReader& xml)
{
    Element e{xml.name().toString(), xml.attributes().value(QStringLiteral("name")).toString(), {}, {}};
    while (xml.readNext() != QXmlStreamReader::EndElement && !xml.atEnd()) {
        if (xml.isStartElement())
            e.children << readElement(xml);
        else if (xml.isCharacters())
            e.text += xml.text();
    }
    return e;
}

inline void walk(const Element& widget, QPoint origin, StoredControl inherited, const QRect* placed,
                 QMap<QString, StoredControl>& controls)
{
    const auto p = widget.properties();
    StoredControl c = inherited;
    QRect geometry;
    if (const Element* g = p.value(QStringLiteral("geometry")); g && g->child(u"rect"))
        geometry = QRect(g->child(u"rect")->number(u"x"), g->child(u"rect")->number(u"y"),
                         g->child(u"rect")->number(u"width"), g->child(u"rect")->number(u"height"));
    c.rect = placed ? *placed : geometry.translated(origin);
    if (const Element* f = p.value(QStringLiteral("font")); f && f->child(u"font"))
        if (const Element* bold = f->child(u"font")->child(u"bold"))
            c.bold = bold->text == u"true";
    if (const Element* size = p.value(QStringLiteral("fontPixelSize")))
        c.pixels = size->number(u"number");
    c.text.clear();
    c.plainText = false;
    if (const Element* t = p.value(QStringLiteral("text")))
        c.text = t->child(u"string") ? t->child(u"string")->text : QString();
    if (const Element* t = p.value(QStringLiteral("plainText"))) {
        c.text = t->child(u"string") ? t->child(u"string")->text : QString();
        c.plainText = true;
    }
    c.enabled = !p.value(QStringLiteral("enabled")) || p.value(QStringLiteral("enabled"))->child(u"bool")->text != u"false";
    controls[widget.name] = c;
    const QPoint inside = c.rect.topLeft();
    for (const Element& child : widget.children) {
        if (child.tag == u"widget")
            walk(child, inside, c, nullptr, controls);
        if (child.tag != u"layout")
            continue;
        // A column: items of a fixed height keep it, the rest share what is left.
        QList<const Element*> items;
        for (const Element& item : child.children)
            if (item.tag == u"item" && item.child(u"widget"))
                items << item.child(u"widget");
        const auto fixed = [](const Element* w) {
            const Element* most = w->properties().value(QStringLiteral("maximumSize"));
            return most && most->child(u"size") ? most->child(u"size")->number(u"height") : -1;
        };
        int rest = c.rect.height();
        for (const Element* item : items)
            rest -= std::max(fixed(item), 0);
        int top = 0;
        for (const Element* item : items) {
            const int height = fixed(item) >= 0 ? fixed(item) : rest;
            const QRect place(inside.x(), inside.y() + top, c.rect.width(), height);
            walk(*item, place.topLeft(), c, &place, controls);
            top += height;
        }
    }
}

} // namespace detail

// Every control of the stored layout by name, the form itself included.
inline QMap<QString, StoredControl> layoutControls()
{
    QXmlStreamReader xml(read(QStringLiteral(DORVANE_LAYOUT)));
    if (!xml.readNextStartElement())
        qFatal("the stored layout is empty");
    const detail::Element ui = detail::readElement(xml);
    const detail::Element* form = ui.child(u"widget");
    if (!form)
        qFatal("the stored layout has no form");
    QMap<QString, StoredControl> controls;
    detail::walk(*form, {0, 0}, {}, nullptr, controls);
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

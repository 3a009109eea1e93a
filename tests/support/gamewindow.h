// SPDX-FileCopyrightText: 2026 Dorvane Games
// SPDX-License-Identifier: MIT
#pragma once

// What the window tests know of the game's window from the outside: its
// texts, its controls by name and the keypad as the player sees it.

#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QString>
#include <QStringList>
#include <QTextBlock>
#include <QWidget>

namespace gamewindow {

inline QStringList puzzleLines()
{
    return {
        "Adapted from a puzzle in a classic collection of ",
        "calculator and number recreations.",
        "",
        "The professor noticed that the keys on his ",
        "calculator formed an equation, but not one ",
        "that was true.",
        "",
        "           7 8 9",
        "        -  4 5 6",
        "        =  1 2 3",
        "",
        "But if he interchanged  pairs of keys two times ",
        "he could make a valid equation.   Can you find ",
        "the  2 pairs of keys  to swap to  equation  ",
        "true?  (Click the 1st key of each pair to swap, ",
        "then the 2nd to perform the swap.)",
        "",
        "Hint: There are two solutions and each ",
        "involves \"borrowing\" in the subtraction.",
        " " + QString(63, '-'),
    };
}

// The text box at the start: the puzzle, every line ending in a break.
inline QString puzzleText()
{
    return puzzleLines().join('\n') + '\n';
}

// What Solve writes below the puzzle from the starting position.
inline QString solveReport()
{
    return QStringList{
               "Starting from the orignal (reset) position...",
               "",
               "Swap keys 2 w 8 and 4 w 5",
               "   729 - 546 = 183",
               "",
               "Swap keys 3 w 9 and 4 w 6",
               "   783 - 654 = 129",
               "",
               "All 1296 pair swaps checked",
           }
               .join('\n')
        + '\n';
}

inline const QString resetAnswer = QStringLiteral("789 - 456 <> 123");

template <class T = QWidget>
T* control(QWidget* form, const QString& name)
{
    T* found = form->findChild<T*>(name);
    if (!found)
        qFatal("no control %s", qPrintable(name));
    return found;
}

inline QPlainTextEdit* memo(QWidget* form) { return control<QPlainTextEdit>(form, "Memo1"); }
inline QLabel* answerLabel(QWidget* form) { return control<QLabel>(form, "AnsLbl"); }
inline QPushButton* key(QWidget* form, int slot) { return control<QPushButton>(form, QString("Button%1").arg(slot)); }

// The text box's lines joined by line breaks, each line as it is. (Its
// toPlainText() shows a line separator inside a line as a break, and so
// hides where a line really ends.)
inline QString memoLines(QPlainTextEdit* memo)
{
    QStringList lines;
    for (QTextBlock block = memo->document()->firstBlock(); block.isValid(); block = block.next())
        lines << block.text();
    return lines.join('\n');
}

// The digits on the keys in slot order, e.g. "789456123", or what is wrong
// with them: every Tag once, every caption its Tag's text.
inline QString digits(QWidget* form)
{
    QString shown;
    bool seen[10] = {};
    for (int slot = 1; slot <= 9; ++slot) {
        QPushButton* button = key(form, slot);
        const int tag = button->property("Tag").toInt();
        if (tag < 1 || tag > 9 || seen[tag])
            return QString("slot %1 has Tag %2, out of range or twice").arg(slot).arg(tag);
        seen[tag] = true;
        if (button->text() != QString::number(tag))
            return QString("slot %1 shows \"%2\" but has Tag %3").arg(slot).arg(button->text()).arg(tag);
        shown += button->text();
    }
    return shown;
}

// The key showing the digit, wherever it is now.
inline QPushButton* keyShowing(QWidget* form, QChar digit)
{
    for (int slot = 1; slot <= 9; ++slot)
        if (key(form, slot)->text() == digit)
            return key(form, slot);
    qFatal("no key shows %c", digit.toLatin1());
}

} // namespace gamewindow

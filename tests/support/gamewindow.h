// SPDX-FileCopyrightText: 2026 Dorvane Games
// SPDX-License-Identifier: MIT
#pragma once

// What the window tests know of the game's window from the outside: its
// texts, its controls by name and the keypad as the player sees it.

#include "shareddata.h"

#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QString>
#include <QStringList>
#include <QTextBlock>
#include <QWidget>

namespace gamewindow {

// The text box at the start: the puzzle as the stored layout holds it, every
// line ending in a break. Read once: the monkey asks after every event.
inline const QString& puzzleText()
{
    static const QString text = shareddata::layoutText(QStringLiteral("textBox"));
    return text;
}

inline QStringList puzzleLines()
{
    QStringList lines = puzzleText().split('\n');
    lines.removeLast(); // after the final line break
    return lines;
}

using shareddata::solveReport;

inline const QString resetAnswer = QStringLiteral("789 - 456 <> 123");

template <class T = QWidget>
T* control(QWidget* form, const QString& name)
{
    T* found = form->findChild<T*>(name);
    if (!found)
        qFatal("no control %s", qPrintable(name));
    return found;
}

inline QPlainTextEdit* memo(QWidget* form) { return control<QPlainTextEdit>(form, "textBox"); }
inline QLabel* answerLabel(QWidget* form) { return control<QLabel>(form, "answerLine"); }
inline QPushButton* key(QWidget* form, int slot) { return control<QPushButton>(form, QString("key%1").arg(slot)); }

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
// with them: every key one digit, every digit on one key.
inline QString digits(QWidget* form)
{
    QString shown;
    for (int slot = 1; slot <= 9; ++slot) {
        const QString text = key(form, slot)->text();
        if (text.size() != 1 || text[0] < '1' || text[0] > '9' || shown.contains(text))
            return QString("slot %1 shows \"%2\", not a digit or twice").arg(slot).arg(text);
        shown += text;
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

// The button showing the caption, in the language the window speaks.
inline QPushButton* buttonShowing(QWidget* form, const QString& caption)
{
    for (QPushButton* button : form->findChildren<QPushButton*>())
        if (button->text() == caption)
            return button;
    qFatal("no button shows %s", qPrintable(caption));
}

} // namespace gamewindow

// SPDX-FileCopyrightText: 2026 Dorvane Games
// SPDX-License-Identifier: MIT
#include "memoedit.h"

#include "wraplayout.h"

#include <QKeyEvent>
#include <QMimeData>
#include <QTextDocument>

MemoEdit::MemoEdit(QWidget* parent)
    : QPlainTextEdit(parent)
{
    // The text box's own document from the start, so that the puzzle text is
    // laid out once, by the layout that will show it.
    auto* text = new QTextDocument(this);
    text->setDocumentLayout(new WrapLayout(text, viewport()));
    setDocument(text);
}

// Qt would take markdown or rich text as formatted text, and builds a whole
// second document of a plain paste before copying it in, paragraph by
// paragraph: ten megabytes of lines took seconds more than typing them in.
void MemoEdit::insertFromMimeData(const QMimeData* source)
{
    if (isReadOnly() || !source)
        return;
    const QString text = source->text();
    if (!text.isNull())
        insertPlainText(text);
    ensureCursorVisible();
}

// Qt makes Shift+Enter a soft break inside the paragraph, which is no line of
// the text: Reset, which trims by lines, and the page, where it is a line
// break, would take the text otherwise.
void MemoEdit::keyPressEvent(QKeyEvent* event)
{
    const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    if (enter && event->modifiers().testFlag(Qt::ShiftModifier)) {
        QKeyEvent plain(event->type(), event->key(), event->modifiers() & ~Qt::ShiftModifier, event->text(),
                        event->isAutoRepeat(), ushort(event->count()));
        QPlainTextEdit::keyPressEvent(&plain);
        event->setAccepted(plain.isAccepted());
        return;
    }
    QPlainTextEdit::keyPressEvent(event);
}

// SPDX-FileCopyrightText: 2026 Dorvane Games
// SPDX-License-Identifier: MIT
#include "memoedit.h"

#include "wraplayout.h"

#include <QMimeData>
#include <QTextDocument>

MemoEdit::MemoEdit(QWidget* parent)
    : QPlainTextEdit(parent)
{
    // The text box's own document from the start, so that the puzzle text is
    // laid out once, by the layout that will show it.
    auto* text = new QTextDocument(this);
    text->setDocumentLayout(new WrapLayout(text, this));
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

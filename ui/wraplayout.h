// SPDX-FileCopyrightText: 2026 Dorvane Games
// SPDX-License-Identifier: MIT
#pragma once

#include <QPlainTextDocumentLayout>

// The text box's layout. Qt breaks a word too long for its line anywhere, but
// measures the whole rest of the word for each line it fills: a pasted word of
// millions of letters would take hours. Long paragraphs are laid out here
// instead, into the same lines.
class WrapLayout : public QPlainTextDocumentLayout {
    Q_OBJECT
public:
    // The layout of a document shown in the view, as wide as the view.
    WrapLayout(QTextDocument* text, const QWidget* view) : QPlainTextDocumentLayout(text), view(view) {}

    void documentChanged(int from, int charsRemoved, int charsAdded) override;
    QRectF blockBoundingRect(const QTextBlock& block) const override;

private:
    void layOut(const QTextBlock& block) const;

    const QWidget* view;
};

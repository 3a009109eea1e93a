// SPDX-FileCopyrightText: 2026 Dorvane Games
// SPDX-License-Identifier: MIT
#pragma once

#include <QPlainTextEdit>

// The puzzle's text box: plain text laid out by WrapLayout. Whatever comes
// in from the clipboard, a drop or the selection comes in as its plain text,
// straight at the cursor. Shift+Enter breaks the line as Enter does.
class MemoEdit : public QPlainTextEdit {
    Q_OBJECT
public:
    explicit MemoEdit(QWidget* parent = nullptr);

protected:
    void insertFromMimeData(const QMimeData* source) override;
    void keyPressEvent(QKeyEvent* event) override;
};

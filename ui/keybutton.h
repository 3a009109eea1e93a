// SPDX-FileCopyrightText: 2026 Dorvane Games
// SPDX-License-Identifier: MIT
#pragma once

#include "keypad.h"

#include <QPushButton>

// A digit key of the keypad: the button is the key, its Tag the digit and
// its text the caption the player sees.
class KeyButton : public QPushButton, public dorvane::Key {
    Q_OBJECT
    Q_PROPERTY(int Tag READ Tag WRITE SetTag)
public:
    using QPushButton::QPushButton;

    int Tag() const override { return tag; }
    void SetTag(int value) override { tag = value; }
    std::string Caption() const override { return text().toStdString(); }
    void SetCaption(const std::string& caption) override { setText(QString::fromStdString(caption)); }

private:
    int tag = 0;
};

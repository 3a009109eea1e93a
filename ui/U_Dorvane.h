// SPDX-FileCopyrightText: 2026 Dorvane Games
// SPDX-License-Identifier: MIT
#pragma once

#include "announcer.h"
#include "memolines.h"
#include "play.h"
#include "ui_U_Dorvane.h"

#include <QEvent>
#include <QPushButton>
#include <QWidget>

#include <array>

// The game's one window: the puzzle text, the keypad, the answer, Solve,
// Reset and the credit line. The controls come from the stored layout; the
// rules of play and the keypad are the core's, which the window draws.
class GameWindow : public QWidget, private Ui::GameWindow, private dorvane::PlayView {
    Q_OBJECT
public:
    explicit GameWindow(QWidget* parent = nullptr);

    void solve();
    void pressKey(int slot);
    void start();
    void reset();
    void openCreditLink();

protected:
    bool event(QEvent* event) override;

private:
    void showKeys(const dorvane::Keypad& keypad) override;
    void showAnswer(const dorvane::Answer& answer) override;
    void showSolved(const dorvane::Solved& solved) override;
    void playSound(const std::string& name) override;
    void setSolveEnabled(bool enabled) override;

    std::array<QPushButton*, dorvane::Keypad::slotCount> keyButtons() const;
    void showReadableColours();
    void fitScrollRange();
    void place(QEvent::Type type);
    void keepOnScreen();

    dorvane::Play play{*this};
    bool activated = false;
    enum class Placing { BeforeShow, UntilFramed, Done };
    Placing placing = Placing::BeforeShow;
    const QPoint storedPlace{192, 107};
    QColor answerColour, creditColour; // as the layout stores them
    // Made in the constructor's body: a child made sooner would send the
    // window an event before its members are set.
    Announcer* announcer = nullptr;
};

// SPDX-FileCopyrightText: 2026 Dorvane Games
// SPDX-License-Identifier: MIT
#pragma once

#include "announcer.h"
#include "memolines.h"
#include "play.h"
#include "ui_U_Dorvane.h"

#include <QEvent>
#include <QWidget>

#include <array>

// The game's one window: the puzzle text, the keypad, the answer, Solve,
// Reset and the credit line. The controls come from the stored layout and
// are themselves the game's state; the rules of play are the core's.
class TForm1 : public QWidget, private Ui::TForm1, private dorvane::PlayView {
    Q_OBJECT
public:
    explicit TForm1(QWidget* parent = nullptr);

    void SolveBtnClick(QObject* Sender);
    void KeyBtnClick(QObject* Sender);
    void FormActivate(QObject* Sender);
    void ResetBtnClick(QObject* Sender);
    void StaticText1Click(QObject* Sender);

protected:
    bool event(QEvent* event) override;

private:
    void ShowAnswer(const dorvane::Answer& answer) override;
    void ShowSolved(const dorvane::Solved& solved) override;
    void PlaySound(const std::string& name) override;
    void SetSolveEnabled(bool enabled) override;

    std::array<KeyButton*, dorvane::Keypad::SlotCount> keyButtons() const;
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

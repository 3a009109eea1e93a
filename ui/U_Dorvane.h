#pragma once

#include "keypad.h"
#include "memolines.h"
#include "ui_U_Dorvane.h"

#include <QWidget>

// The game's one window: the puzzle text, the keypad, the answer, Solve,
// Reset and the credit line. The controls come from the stored layout and
// are themselves the game's state.
class TForm1 : public QWidget, private Ui::TForm1 {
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
    void showAnswer(const QString& text);
    MemoLines Memo1Lines() const { return MemoLines(Memo1); }

    dorvane::Keypad Keys;
    int FirstKey = 0;
    int SecondKey = 0;
    int IntroLineCount = 0;
    bool activated = false;
};

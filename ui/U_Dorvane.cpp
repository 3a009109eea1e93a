#include "U_Dorvane.h"

#include "application.h"
#include "dorvane_config.h"
#include "fonts.h"
#include "shell.h"
#include "solver.h"
#include "sound.h"

#include <QEvent>
#include <QIcon>
#include <QPixmap>
#include <QUrl>

#include "dorvane.xpm"

namespace {

// Designer stores point sizes only; the layout's fonts are sized in pixels
// and say so in their fontPixelSize property.
void applyPixelSizes(QWidget* form)
{
    QList<QWidget*> widgets = form->findChildren<QWidget*>();
    widgets.prepend(form);
    for (QWidget* widget : widgets) {
        const QVariant size = widget->property("fontPixelSize");
        if (!size.isValid())
            continue;
        QFont font = widget->font();
        font.setPixelSize(size.toInt());
        widget->setFont(font);
    }
}

} // namespace

TForm1::TForm1(QWidget* parent)
    : QWidget(parent)
{
    // The layout asks for the classic face; the platform puts in its stand-in.
    dorvane::platform::substituteFonts(this);
    setupUi(this);
    setObjectName(QStringLiteral("Form1"));
    setWindowIcon(QIcon(QPixmap(dorvane_icon)));
    applyPixelSizes(this);
    move(192, 107);
    StaticText1->setText(QStringLiteral(DORVANE_CREDIT_TEXT));

    const auto onClick = [this](QAbstractButton* control, void (TForm1::*handler)(QObject*)) {
        connect(control, &QAbstractButton::clicked, this, [this, control, handler] {
            dorvane::platform::runHandler([&] { (this->*handler)(control); });
        });
    };
    onClick(SolveBtn, &TForm1::SolveBtnClick);
    for (QAbstractButton* key : {Button1, Button2, Button3, Button4, Button5, Button6, Button7, Button8, Button9})
        onClick(key, &TForm1::KeyBtnClick);
    onClick(ResetBtn, &TForm1::ResetBtnClick);
    connect(StaticText1, &ClickLabel::clicked, this, [this] {
        dorvane::platform::runHandler([&] { StaticText1Click(StaticText1); });
    });
    Memo1->setFocus();
}

// The first time the window is shown or activated stands for the one
// activation of the game: whichever comes first, always before any click.
bool TForm1::event(QEvent* event)
{
    const bool handled = QWidget::event(event);
    if (!activated && (event->type() == QEvent::Show || event->type() == QEvent::WindowActivate)) {
        activated = true;
        // A new main window takes the keyboard, so that typing goes straight
        // into the text box; with no window manager nobody else would give it.
        if (event->type() == QEvent::Show && !isMinimized())
            activateWindow();
        dorvane::platform::runHandler([&] { FormActivate(this); });
    }
    return handled;
}

void TForm1::FormActivate(QObject* Sender)
{
    KeyButton* const buttons[] = {Button1, Button2, Button3, Button4, Button5, Button6, Button7, Button8, Button9};
    for (int slot = 1; slot <= dorvane::Keypad::SlotCount; ++slot)
        Keys.Bind(slot, buttons[slot - 1]);
    IntroLineCount = Memo1Lines().Count();
    ResetBtnClick(Sender);
}

void TForm1::ResetBtnClick(QObject*)
{
    Keys.Reset();
    FirstKey = 0;
    SolveBtn->setEnabled(true);
    showAnswer(QStringLiteral("789 - 456 <> 123"));
    Memo1Lines().TrimTo(IntroLineCount);
}

void TForm1::KeyBtnClick(QObject* Sender)
{
    const int tag = static_cast<KeyButton*>(Sender)->Tag();
    if (FirstKey == 0) {
        FirstKey = tag;
        return;
    }
    SecondKey = tag;
    const int i = Keys.SlotOf(FirstKey);
    const int j = Keys.SlotOf(SecondKey);
    Keys.SwapKeys(j, i);
    int top, middle, bottom;
    if (Keys.CheckEquation(top, middle, bottom)) {
        showAnswer(QString::asprintf("%d - %d = %d", top, middle, bottom));
        dorvane::platform::playSound(QStringLiteral("tada.wav"));
    } else {
        showAnswer(QString::asprintf("%d - %d <> %d", top, middle, bottom));
        dorvane::platform::playSound(QStringLiteral("balloon.wav"));
    }
    FirstKey = 0;
}

void TForm1::SolveBtnClick(QObject* Sender)
{
    ResetBtnClick(Sender);
    MemoLines report = Memo1Lines();
    report.Add("Starting from the orignal (reset) position...");
    const int SolveCount = dorvane::SolveTwoSwaps(Keys, report);
    report.Add("");
    report.Add("All " + std::to_string(SolveCount) + " pair swaps checked");
    SolveBtn->setEnabled(false);
}

void TForm1::StaticText1Click(QObject*)
{
    dorvane::platform::openWebAddress(QUrl(QStringLiteral(DORVANE_WEB_ADDRESS)));
}

// The answer grows to the right from its place, as wide as its text.
void TForm1::showAnswer(const QString& text)
{
    AnsLbl->setText(text);
    AnsLbl->resize(AnsLbl->sizeHint().width(), AnsLbl->height());
}

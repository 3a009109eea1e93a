// SPDX-FileCopyrightText: 2026 Dorvane Games
// SPDX-License-Identifier: MIT
#include "U_Dorvane.h"

#include "application.h"
#include "colours.h"
#include "dorvane_config.h"
#include "fonts.h"
#include "shell.h"
#include "sound.h"

#include <QApplication>
#include <QEvent>
#include <QIcon>
#include <QImage>
#include <QPixmap>
#include <QScreen>
#include <QShortcut>
#include <QStyle>
#include <QUrl>

#include <algorithm>

#include "dorvane_icon.h"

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

// The window's font size as the stored layout gives it.
constexpr int windowFontPixelSize = 11;

} // namespace

TForm1::TForm1(QWidget* parent)
    : QWidget(parent)
{
    announcer = new Announcer(this);
    // The layout asks for the classic face; the platform puts in its stand-in.
    dorvane::platform::substituteFonts(this);
    // The text box lays out its still empty text the moment it is made, in
    // the application's font, before the layout gives it the window's: a face
    // the window never shows would be found and loaded for that alone. While
    // the layout is built, the application's font is the window's, with the
    // face the platform puts in.
    const QFont applicationFont = QApplication::font();
    QFont windowFont = applicationFont;
    windowFont.setFamilies({dorvane::platform::classicFace()});
    windowFont.setPixelSize(windowFontPixelSize);
    setFont(windowFont);
    QApplication::setFont(font());
    setupUi(this);
    setObjectName(QStringLiteral("Form1"));
    QIcon icon;
    for (const auto& picture : dorvane_icon::pictures)
        icon.addPixmap(QPixmap::fromImage(QImage(reinterpret_cast<const uchar*>(picture.pixels), picture.size,
                                                 picture.size, QImage::Format_ARGB32_Premultiplied)));
    setWindowIcon(icon);
    applyPixelSizes(this);
    QApplication::setFont(applicationFont);
    move(storedPlace);
    StaticText1->setText(QStringLiteral(DORVANE_CREDIT_TEXT));
    answerColour = AnsLbl->palette().color(QPalette::WindowText);
    creditColour = StaticText1->palette().color(QPalette::WindowText);
    showReadableColours();
    fitScrollRange();

    const auto onClick = [this](QAbstractButton* control, void (TForm1::*handler)(QObject*)) {
        connect(control, &QAbstractButton::clicked, this, [this, control, handler] {
            dorvane::platform::runHandler([&] { (this->*handler)(control); });
        });
    };
    onClick(SolveBtn, &TForm1::SolveBtnClick);
    for (KeyButton* key : keyButtons())
        onClick(key, &TForm1::KeyBtnClick);
    onClick(ResetBtn, &TForm1::ResetBtnClick);
    connect(StaticText1, &ClickLabel::clicked, this, [this] {
        dorvane::platform::runHandler([&] { StaticText1Click(StaticText1); });
    });
    if (const QKeySequence quit = dorvane::platform::quitKeys(); !quit.isEmpty()) {
        auto* shortcut = new QShortcut(quit, this);
        connect(shortcut, &QShortcut::activated, this, &QWidget::close);
    }
    Memo1->setFocus();
}

// The first time the window is shown or activated stands for the one
// activation of the game: whichever comes first, always before any click.
bool TForm1::event(QEvent* event)
{
    const bool handled = QWidget::event(event);
    switch (event->type()) {
    case QEvent::PaletteChange:
    case QEvent::ApplicationPaletteChange:
        showReadableColours();
        break;
    case QEvent::Show:
    case QEvent::WindowActivate:
    case QEvent::Move:
        place(event->type());
        break;
    default:
        break;
    }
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

void TForm1::FormActivate(QObject*)
{
    MemoLines lines(Memo1);
    std::array<dorvane::Key*, dorvane::Keypad::SlotCount> keys;
    std::ranges::copy(keyButtons(), keys.begin());
    play.FormActivate(keys, lines);
    // The screen reader reads the new window itself; the start needs no announcement.
    announcer->cancel();
}

// The keypad's buttons in slot order: the button of slot 1 first.
std::array<KeyButton*, dorvane::Keypad::SlotCount> TForm1::keyButtons() const
{
    return {Button1, Button2, Button3, Button4, Button5, Button6, Button7, Button8, Button9};
}

void TForm1::ResetBtnClick(QObject*)
{
    MemoLines lines(Memo1);
    play.ResetBtnClick(lines);
}

void TForm1::KeyBtnClick(QObject* Sender)
{
    play.KeyBtnClick(static_cast<KeyButton*>(Sender)->Tag());
}

void TForm1::SolveBtnClick(QObject*)
{
    const std::array<KeyButton*, dorvane::Keypad::SlotCount> keys = keyButtons();
    NameChangesHeld held({keys.begin(), keys.end()});
    MemoLines lines(Memo1);
    play.SolveBtnClick(lines);
}

void TForm1::StaticText1Click(QObject*)
{
    dorvane::platform::openWebAddress(QUrl(QStringLiteral(DORVANE_WEB_ADDRESS)));
}

// The answer grows to the right from its place, as wide as its text.
void TForm1::ShowAnswer(const dorvane::Answer& answer)
{
    AnsLbl->setText(QString::fromStdString(answer.text));
    AnsLbl->resize(AnsLbl->sizeHint().width(), AnsLbl->height());
    fitScrollRange();
    announcer->say(QString::fromStdString(answer.spoken));
}

// The report is in the text box; a screen reader hears what it found.
void TForm1::ShowSolved(const dorvane::Solved& solved)
{
    announcer->say(QString::fromStdString(solved.spoken));
}

// The answer and the credit line keep their colours on a light desktop; on
// a dark one the same hues, lightened until they read.
void TForm1::showReadableColours()
{
    // Both stand on the window's own colour.
    const QColor window = palette().color(QPalette::Window);
    const auto paint = [&window](QWidget* control, const QColor& wanted) {
        const QColor shown = colours::readableOn(wanted, window);
        QPalette own; // sets this one colour only; the rest follows the window
        for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled})
            own.setColor(group, QPalette::WindowText, shown);
        control->setPalette(own);
    };
    paint(AnsLbl, answerColour);
    paint(StaticText1, creditColour);
}

// The window scrolls only when it is smaller than its controls: the area
// scrolled is as large as they reach, no larger.
void TForm1::fitScrollRange()
{
    QRect reach;
    for (QWidget* control : clientArea->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        reach |= control->geometry();
    clientArea->resize(reach.right() + 1, reach.bottom() + 1);
}

// Placed on screen as it first shows, with the frame the style would draw,
// and once more when the window manager has framed or activated it, if the
// real frame does not fit; from then on it stays wherever the player puts it.
void TForm1::place(QEvent::Type type)
{
    if (placing == Placing::Done || (!isVisible() && type != QEvent::Show))
        return;
    if (placing == Placing::BeforeShow) {
        keepOnScreen();
        placing = Placing::UntilFramed;
        return;
    }
    // The window manager's activation comes once it has framed and placed
    // the window (Qt may learn of the frame later, or never).
    if (frameGeometry() == geometry() && type != QEvent::WindowActivate)
        return;
    keepOnScreen();
    placing = Placing::Done;
}

// The stored place holds whenever the window fits on its screen; otherwise it
// moves, and if need be shrinks, so that its title bar and every control
// (by scrolling) can be reached.
void TForm1::keepOnScreen()
{
    const QScreen* screen = this->screen();
    if (!screen || isMaximized() || isFullScreen())
        return;
    const QRect room = screen->availableGeometry();
    const QRect frame = frameGeometry();
    const QRect inside = geometry();
    QMargins border(inside.left() - frame.left(), inside.top() - frame.top(), frame.right() - inside.right(),
                    frame.bottom() - inside.bottom());
    const auto sane = [](int side) { return side >= 0 && side < 100; };
    if (frame == inside || !sane(border.left()) || !sane(border.top()) || !sane(border.right())
        || !sane(border.bottom())) {
        // The frame is not known yet (or Qt caught it half made): allow for
        // a title bar and borders as the style draws them.
        const int title = style()->pixelMetric(QStyle::PM_TitleBarHeight, nullptr, this);
        const int side = style()->pixelMetric(QStyle::PM_MdiSubWindowFrameWidth, nullptr, this);
        border = QMargins(side, title + side, side, side);
    }
    const QSize edges(border.left() + border.right(), border.top() + border.bottom());
    const QSize fitting = size().boundedTo(room.size() - edges);
    if (fitting != size())
        resize(fitting);
    // Each way the window fits at its stored place, it stays there.
    const auto into = [](int start, int length, int roomStart, int roomLength) {
        if (start >= roomStart && start + length <= roomStart + roomLength)
            return start;
        return std::clamp(start, roomStart, roomStart + roomLength - length);
    };
    const QSize outer = fitting + edges;
    const QPoint place(into(storedPlace.x(), outer.width(), room.x(), room.width()),
                       into(storedPlace.y(), outer.height(), room.y(), room.height()));
    if (pos() != place)
        move(place);
}

void TForm1::PlaySound(const std::string& name)
{
    dorvane::platform::playSound(QString::fromStdString(name));
}

void TForm1::SetSolveEnabled(bool enabled)
{
    SolveBtn->setEnabled(enabled);
}

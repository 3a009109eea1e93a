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

GameWindow::GameWindow(QWidget* parent)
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
    QIcon icon;
    for (const auto& picture : dorvane_icon::pictures)
        icon.addPixmap(QPixmap::fromImage(QImage(reinterpret_cast<const uchar*>(picture.pixels), picture.size,
                                                 picture.size, QImage::Format_ARGB32_Premultiplied)));
    setWindowIcon(icon);
    applyPixelSizes(this);
    QApplication::setFont(applicationFont);
    move(storedPlace);
    creditLine->setText(QStringLiteral(DORVANE_CREDIT_TEXT));
    answerColour = answerLine->palette().color(QPalette::WindowText);
    creditColour = creditLine->palette().color(QPalette::WindowText);
    showReadableColours();
    fitScrollRange();

    const auto onClick = [this](QAbstractButton* control, auto handler) {
        connect(control, &QAbstractButton::clicked, this,
                [handler] { dorvane::platform::runHandler(handler); });
    };
    onClick(solveButton, [this] { solve(); });
    const auto keys = keyButtons();
    for (int slot = 1; slot <= dorvane::Keypad::slotCount; ++slot)
        onClick(keys[slot - 1], [this, slot] { pressKey(slot); });
    onClick(resetButton, [this] { reset(); });
    connect(creditLine, &ClickLabel::clicked, this, [this] { dorvane::platform::runHandler([this] { openCreditLink(); }); });
    if (const QKeySequence quit = dorvane::platform::quitKeys(); !quit.isEmpty()) {
        auto* shortcut = new QShortcut(quit, this);
        connect(shortcut, &QShortcut::activated, this, &QWidget::close);
    }
    textBox->setFocus();
}

// The first time the window is shown or activated stands for the one
// activation of the game: whichever comes first, always before any click.
bool GameWindow::event(QEvent* event)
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
        dorvane::platform::runHandler([this] { start(); });
    }
    return handled;
}

void GameWindow::start()
{
    MemoLines lines(textBox);
    play.start(lines);
    // The screen reader reads the new window itself; the start needs no announcement.
    announcer->cancel();
}

// The keypad's buttons in slot order: the button of slot 1 first.
std::array<QPushButton*, dorvane::Keypad::slotCount> GameWindow::keyButtons() const
{
    return {key1, key2, key3, key4, key5, key6, key7, key8, key9};
}

void GameWindow::reset()
{
    MemoLines lines(textBox);
    play.reset(lines);
}

void GameWindow::pressKey(int slot)
{
    play.pressKey(slot);
}

void GameWindow::solve()
{
    MemoLines lines(textBox);
    play.solve(lines);
}

void GameWindow::openCreditLink()
{
    dorvane::platform::openWebAddress(QUrl(QStringLiteral(DORVANE_WEB_ADDRESS)));
}

// A key's text changes only with its digit, so that a screen reader hears
// of the keys an exchange moved and of no other.
void GameWindow::showKeys(const dorvane::Keypad& keypad)
{
    const auto keys = keyButtons();
    for (int slot = 1; slot <= dorvane::Keypad::slotCount; ++slot) {
        const QString digit = QString::number(keypad.digit(slot));
        if (keys[slot - 1]->text() != digit)
            keys[slot - 1]->setText(digit);
    }
}

// The answer grows to the right from its place, as wide as its text.
void GameWindow::showAnswer(const dorvane::Answer& answer)
{
    answerLine->setText(QString::fromStdString(answer.text));
    answerLine->resize(answerLine->sizeHint().width(), answerLine->height());
    fitScrollRange();
    announcer->say(QString::fromStdString(answer.spoken));
}

// The report is in the text box; a screen reader hears what it found.
void GameWindow::showSolved(const dorvane::Solved& solved)
{
    announcer->say(QString::fromStdString(solved.spoken));
}

// The answer and the credit line keep their colours on a light desktop; on
// a dark one the same hues, lightened until they read.
void GameWindow::showReadableColours()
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
    paint(answerLine, answerColour);
    paint(creditLine, creditColour);
}

// The window scrolls only when it is smaller than its controls: the area
// scrolled is as large as they reach, no larger.
void GameWindow::fitScrollRange()
{
    QRect reach;
    for (QWidget* control : clientArea->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        reach |= control->geometry();
    clientArea->resize(reach.right() + 1, reach.bottom() + 1);
}

// Placed on screen as it first shows, with the frame the style would draw,
// and once more when the window manager has framed or activated it, if the
// real frame does not fit; from then on it stays wherever the player puts it.
void GameWindow::place(QEvent::Type type)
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
void GameWindow::keepOnScreen()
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

void GameWindow::playSound(const std::string& name)
{
    dorvane::platform::playSound(QString::fromStdString(name));
}

void GameWindow::setSolveEnabled(bool enabled)
{
    solveButton->setEnabled(enabled);
}

// SPDX-FileCopyrightText: 2026 Dorvane Games
// SPDX-License-Identifier: MIT
// A monkey at the window: a seeded stream of clicks, keys, typing, pasting
// and resizing, with the game's rules checked against a small model of the
// puzzle after every single event.
//
//   DORVANE_MONKEY_SEED    the stream's seed (default 20261221)
//   DORVANE_MONKEY_EVENTS  how many events (default 3000)
//
//   DORVANE_MONKEY_SHRINK_SECONDS  how long a failure may be shrunk (default 120)
//
// A failure names the seed and the shortest run of events that shows it.

#include "U_Dorvane.h"
#include "application.h"
#include "browsercatcher.h"
#include "gamewindow.h"
#include "sound.h"
#include "soundnames.h"

#include <QClipboard>
#include <QElapsedTimer>
#include <QTest>
#include <QUrl>

#include <algorithm>
#include <memory>
#include <optional>
#include <random>

using namespace gamewindow;

namespace {

enum class Action {
    ClickKey,       // the mouse on the key in slot `slot`
    ClickReset,
    ClickSolve,     // also while Solve is disabled
    ClickSign,      // the disabled minus or equals sign
    ClickCredit,
    FocusKey,       // the keyboard focus onto the key in slot `slot`
    Space,          // on whatever has the focus
    Return,         // on whatever has the focus
    Tab,
    Backtab,
    Type,           // into the text box at a place, over a selection
    Paste,          // the same, from the clipboard
    Backspace,
    Delete,
    Cut,
    Undo,
    Redo,
    Resize,
    PastePuzzleOverAll, // select all, paste the puzzle text back
};

struct Event {
    Action action = Action::ClickKey;
    int slot = 1;
    bool inPuzzle = false; // the edit's place is inside the puzzle text
    int where = 0;         // the place, from the start of the text or from the end of the puzzle
    int span = 0;          // characters selected from the place
    QString text;
    QSize size;
};

QString quoted(const QString& text)
{
    QString out;
    for (QChar c : text) {
        if (c == '\n')
            out += "\\n";
        else if (c == '\\' || c == '"')
            out += QString('\\') + c;
        else if (c.unicode() < 0x20 || c.unicode() > 0x7e)
            out += QString("\\u%1").arg(c.unicode(), 4, 16, QChar('0'));
        else
            out += c;
    }
    return '"' + out + '"';
}

QString describe(const Event& e)
{
    const QString place = QString("%1 %2%3")
                              .arg(e.inPuzzle ? "at" : "after the puzzle +")
                              .arg(e.where)
                              .arg(e.span ? QString(" selecting %1").arg(e.span) : QString());
    switch (e.action) {
    case Action::ClickKey: return QString("click key%1").arg(e.slot);
    case Action::ClickReset: return "click Reset";
    case Action::ClickSolve: return "click Solve";
    case Action::ClickSign: return e.slot == 0 ? "click the minus sign" : "click the equals sign";
    case Action::ClickCredit: return "click the credit line";
    case Action::FocusKey: return QString("focus key%1").arg(e.slot);
    case Action::Space: return "press Space";
    case Action::Return: return "press Return";
    case Action::Tab: return "press Tab";
    case Action::Backtab: return "press Shift+Tab";
    case Action::Type: return "type " + quoted(e.text) + " " + place;
    case Action::Paste: return "paste " + quoted(e.text) + " " + place;
    case Action::Backspace: return "Backspace " + place;
    case Action::Delete: return "Delete " + place;
    case Action::Cut: return "cut " + place;
    case Action::Undo: return "press Ctrl+Z in the text box";
    case Action::Redo: return "press Ctrl+Y in the text box";
    case Action::Resize: return QString("resize to %1x%2").arg(e.size.width()).arg(e.size.height());
    case Action::PastePuzzleOverAll: return "select all and paste the puzzle text";
    }
    return "?";
}

// The stream depends on the seed alone, never on the window, so that any
// part of it can be played again.
class EventStream {
public:
    explicit EventStream(quint64 seed) : random(seed) {}

    Event next()
    {
        Event e;
        const int roll = pick(0, 999);
        // Weights in tenths of a percent: mostly play, a good deal of editing.
        struct Weight { int upTo; Action action; };
        static constexpr Weight weights[] = {
            {330, Action::ClickKey},  {370, Action::ClickReset}, {390, Action::ClickSolve},
            {400, Action::ClickSign}, {405, Action::ClickCredit}, {455, Action::FocusKey},
            {535, Action::Space},     {565, Action::Return},      {615, Action::Tab},
            {635, Action::Backtab},   {745, Action::Type},        {815, Action::Paste},
            {855, Action::Backspace}, {885, Action::Delete},      {900, Action::Cut},
            {915, Action::Undo},      {925, Action::Redo},        {990, Action::Resize},
            {1000, Action::PastePuzzleOverAll},
        };
        e.action = std::find_if(std::begin(weights), std::end(weights), [&](const Weight& w) { return roll < w.upTo; })
                       ->action;
        e.slot = pick(1, 9);
        if (e.action == Action::ClickSign)
            e.slot = pick(0, 1);
        // One edit in twenty lands inside the puzzle text.
        e.inPuzzle = pick(0, 19) == 0;
        e.where = e.inPuzzle ? pick(0, 1200) : pick(0, 120);
        e.span = pick(0, 3) == 0 ? pick(1, 40) : 0;
        if (e.action == Action::Type)
            e.text = someText(pick(1, 12));
        if (e.action == Action::Paste)
            e.text = someText(pick(0, 3) == 0 ? pick(100, 600) : pick(1, 40));
        if (e.action == Action::Resize)
            e.size = pick(0, 1) ? QSize(pick(60, 500), pick(40, 450)) : QSize(pick(500, 1800), pick(450, 1200));
        return e;
    }

private:
    int pick(int low, int high) { return std::uniform_int_distribution<int>(low, high)(random); }

    QString someText(int length)
    {
        static const QString plain = "abcdefghijklmnopqrstuvwxyz ABCXYZ 0123456789 -=<>.,;:!?\"'()   ";
        static const QString other = QString::fromUtf8("éüßØ€—…שלוםمرحبا中文") + QChar(0x2028) + QChar(0x2029)
                                   + QChar(0x200f) + QChar(0x202e) + QChar('\t') + QChar('\r') + QChar(0x1);
        QString text;
        for (int i = 0; i < length; ++i) {
            const int roll = pick(0, 99);
            if (roll < 12)
                text += '\n';
            else if (roll < 20)
                text += other[pick(0, other.size() - 1)];
            else if (roll < 21)
                text += "   783 - 654 = 129"; // a result line of the solver
            else
                text += plain[pick(0, plain.size() - 1)];
        }
        return text;
    }

    std::mt19937_64 random;
};

// One fresh window, played event by event, with the model beside it.
class Run {
public:
    explicit Run(BrowserCatcher& browser) : browser(browser)
    {
        dorvane::platform::setSoundListener([this](const QString& name) { heard << name; });
        form = std::make_unique<GameWindow>();
        form->show();
        if (!QTest::qWaitForWindowExposed(form.get()))
            qFatal("the window never showed");
        for (int slot = 1; slot <= 9; ++slot)
            keyPlaces[slot] = key(form.get(), slot)->geometry();
    }

    ~Run() { dorvane::platform::setSoundListener({}); }

    // Plays one event; returns what is wrong afterwards, if anything.
    std::optional<QString> play(const Event& e)
    {
        heard.clear();
        expectedSound.clear();
        expectedMemo.reset();
        editReachesPuzzle = false;
        const qsizetype creditsBefore = browser.opened.size();
        perform(e);
        QCoreApplication::processEvents();
        // An edit inside the puzzle spoils it unless it left the text as it was.
        if (editReachesPuzzle)
            puzzleTouched = !memoLines(text()).startsWith(puzzleText());
        exchanges += heard.size();
        exactTexts += expectedMemo.has_value();
        longestText = std::max(longestText, text()->document()->characterCount());
        if (e.action == Action::ClickCredit && browser.opened.size() != creditsBefore + 1)
            return QString("the credit line opened %1 addresses").arg(browser.opened.size() - creditsBefore);
        return check();
    }

    // What the run went through, to show it was not idle.
    QString tally() const
    {
        return QString("%1 exchanges heard, %2 times the whole text box checked, the longest text %3 characters")
            .arg(exchanges)
            .arg(exactTexts)
            .arg(longestText);
    }

private:
    QPlainTextEdit* text() const { return memo(form.get()); }

    // --- the model's side of each event

    void modelKey(int slot)
    {
        const int digit = model[slot - 1].digitValue();
        if (pending == 0) {
            pending = digit;
            return;
        }
        const int i = int(model.indexOf(QChar('0' + pending)));
        std::swap(model[i], model[slot - 1]);
        const int top = model.mid(0, 3).toInt(), middle = model.mid(3, 3).toInt(), bottom = model.mid(6, 3).toInt();
        const bool holds = top - middle == bottom;
        answer = QString("%1 - %2 %3 %4").arg(top).arg(middle).arg(holds ? "=" : "<>").arg(bottom);
        expectedSound = holds ? soundnames::cheer : soundnames::sigh;
        pending = 0;
    }

    void modelReset()
    {
        model = "789456123";
        pending = 0;
        answer = resetAnswer;
        solveEnabled = true;
        if (!puzzleTouched)
            expectedMemo = puzzleText();
    }

    void modelSolve()
    {
        modelReset();
        solveEnabled = false;
        if (!puzzleTouched)
            expectedMemo = puzzleText() + solveReport();
    }

    // A push of the button, by mouse or keyboard.
    void modelButton(QWidget* button)
    {
        const QString name = button->objectName();
        if (!button->isEnabled())
            return;
        if (name.startsWith("key") && name.size() == 4 && name[3].isDigit())
            modelKey(name[3].digitValue());
        else if (name == "resetButton")
            modelReset();
        else if (name == "solveButton")
            modelSolve();
    }

    // An edit from the place [from, to) in the text box may touch the puzzle
    // text when it starts inside it; one that starts after it must not.
    void modelEdit(int from, int /*to*/)
    {
        if (from < puzzleText().size())
            editReachesPuzzle = true;
    }

    // --- the window's side

    // Puts the text cursor where the event says, as a click into the text would.
    QTextCursor placeCursor(const Event& e)
    {
        text()->setFocus();
        QTextCursor cursor = text()->textCursor();
        const int length = text()->document()->characterCount() - 1;
        const int at = std::clamp(e.inPuzzle ? e.where : int(puzzleText().size()) + e.where, 0, length);
        cursor.setPosition(at);
        if (e.span)
            cursor.setPosition(std::min(at + e.span, length), QTextCursor::KeepAnchor);
        text()->setTextCursor(cursor);
        return cursor;
    }

    void typeInto(QWidget* target, const QString& typed)
    {
        for (QChar c : typed) {
            if (c == '\n')
                QTest::keyClick(target, Qt::Key_Return);
            else
                QTest::sendKeyEvent(QTest::Click, target, Qt::Key_unknown, QString(c), Qt::NoModifier);
        }
    }

    // The key's effect on the text box as the model sees it, from the cursor.
    void modelTextKey(Qt::Key pressed, const QString& typed)
    {
        const QTextCursor cursor = text()->textCursor();
        const int from = cursor.selectionStart(), to = cursor.selectionEnd();
        if (from != to) {
            if (pressed == Qt::Key_Backspace || pressed == Qt::Key_Delete || !typed.isEmpty())
                modelEdit(from, to);
            return;
        }
        if (pressed == Qt::Key_Backspace) {
            if (from > 0)
                modelEdit(from - 1, from);
        } else if (pressed == Qt::Key_Delete) {
            if (from < text()->document()->characterCount() - 1)
                modelEdit(from, from + 1);
        } else if (!typed.isEmpty()) {
            modelEdit(from, from);
        }
    }

    void pressOnFocus(Qt::Key pressed)
    {
        QWidget* focus = form->focusWidget();
        if (!focus)
            return;
        if (focus == text())
            modelTextKey(Qt::Key_unknown, pressed == Qt::Key_Space ? " " : "\n");
        else if (qobject_cast<QPushButton*>(focus))
            modelButton(focus);
        QTest::keyClick(focus, pressed);
    }

    void perform(const Event& e)
    {
        QWidget* form = this->form.get();
        switch (e.action) {
        case Action::ClickKey:
            modelButton(key(form, e.slot));
            QTest::mouseClick(key(form, e.slot), Qt::LeftButton);
            break;
        case Action::ClickReset:
            modelReset();
            QTest::mouseClick(control(form, "resetButton"), Qt::LeftButton);
            break;
        case Action::ClickSolve:
            if (solveEnabled)
                modelSolve();
            QTest::mouseClick(control(form, "solveButton"), Qt::LeftButton);
            break;
        case Action::ClickSign:
            QTest::mouseClick(control(form, e.slot == 0 ? "minusSign" : "equalsSign"), Qt::LeftButton);
            break;
        case Action::ClickCredit:
            QTest::mouseClick(control(form, "creditLine"), Qt::LeftButton);
            break;
        case Action::FocusKey:
            key(form, e.slot)->setFocus(Qt::TabFocusReason);
            break;
        case Action::Space:
            pressOnFocus(Qt::Key_Space);
            break;
        case Action::Return:
            pressOnFocus(Qt::Key_Return);
            break;
        case Action::Tab:
        case Action::Backtab:
            if (QWidget* focus = form->focusWidget())
                QTest::keyClick(focus, e.action == Action::Tab ? Qt::Key_Tab : Qt::Key_Backtab,
                                e.action == Action::Tab ? Qt::NoModifier : Qt::ShiftModifier);
            break;
        case Action::Type:
            placeCursor(e);
            modelTextKey(Qt::Key_unknown, e.text);
            typeInto(text(), e.text);
            break;
        case Action::Paste:
            placeCursor(e);
            QApplication::clipboard()->setText(e.text);
            modelTextKey(Qt::Key_unknown, e.text);
            QTest::keyClick(text(), Qt::Key_V, Qt::ControlModifier);
            break;
        case Action::Backspace:
        case Action::Delete:
            placeCursor(e);
            modelTextKey(e.action == Action::Backspace ? Qt::Key_Backspace : Qt::Key_Delete, {});
            QTest::keyClick(text(), e.action == Action::Backspace ? Qt::Key_Backspace : Qt::Key_Delete);
            break;
        case Action::Cut:
            placeCursor(e);
            modelTextKey(Qt::Key_Delete, {});
            QTest::keyClick(text(), Qt::Key_X, Qt::ControlModifier);
            break;
        case Action::Undo:
        case Action::Redo:
            // Whatever the undo brings back, the puzzle is whole exactly when
            // the text still begins with it.
            text()->setFocus();
            QTest::keyClick(text(), e.action == Action::Undo ? Qt::Key_Z : Qt::Key_Y, Qt::ControlModifier);
            editReachesPuzzle = true;
            break;
        case Action::Resize:
            form->resize(e.size);
            break;
        case Action::PastePuzzleOverAll:
            text()->setFocus();
            QTest::keyClick(text(), Qt::Key_A, Qt::ControlModifier);
            QApplication::clipboard()->setText(puzzleText());
            QTest::keyClick(text(), Qt::Key_V, Qt::ControlModifier);
            puzzleTouched = false;
            expectedMemo = puzzleText();
            break;
        }
    }

    std::optional<QString> check()
    {
        QWidget* form = this->form.get();
        const QString shown = digits(form);
        if (shown != model)
            return QString("keys read %1, expected %2").arg(shown, model);
        const QString label = answerLabel(form)->text();
        if (label != answer)
            return QString("the answer reads \"%1\", expected \"%2\"").arg(label, answer);
        if (control(form, "solveButton")->isEnabled() != solveEnabled)
            return QString("Solve is %1, expected %2").arg(solveEnabled ? "disabled" : "enabled",
                                                           solveEnabled ? "enabled" : "disabled");
        const QStringList expectedSounds = expectedSound.isEmpty() ? QStringList() : QStringList{expectedSound};
        if (heard != expectedSounds)
            return QString("heard %1, expected %2").arg(heard.join(", "), expectedSounds.join(", "));
        const QString memoText = memoLines(text());
        if (expectedMemo && memoText != *expectedMemo)
            return QString("the text box holds %1, expected %2").arg(quoted(memoText.right(400)),
                                                                     quoted(expectedMemo->right(400)));
        if (!puzzleTouched && !memoText.startsWith(puzzleText()))
            return QString("the puzzle text was changed by edits after it: %1").arg(quoted(memoText.left(1200)));
        for (int slot = 1; slot <= 9; ++slot)
            if (key(form, slot)->geometry() != keyPlaces[slot])
                return QString("key%1 moved").arg(slot);
        // The keyboard only ever rests on the text box and the working buttons.
        if (QWidget* focus = form->focusWidget()) {
            static const QStringList stops{"textBox",   "solveButton", "resetButton", "key1", "key2", "key3",
                                           "key4", "key5",  "key6",  "key7", "key8", "key9"};
            if (!stops.contains(focus->objectName()) || !focus->isEnabled())
                return QString("the focus is on %1%2").arg(focus->objectName(), focus->isEnabled() ? "" : ", disabled");
        }
        return std::nullopt;
    }

    BrowserCatcher& browser;
    std::unique_ptr<GameWindow> form;
    QRect keyPlaces[10];
    QStringList heard;

    // The model: the keys in slot order, the pending first key by digit,
    // the answer, Solve's state and whether the puzzle text was edited.
    QString model = "789456123";
    int pending = 0;
    QString answer = resetAnswer;
    bool solveEnabled = true;
    bool puzzleTouched = false;
    bool editReachesPuzzle = false;
    QString expectedSound;
    std::optional<QString> expectedMemo;
    qsizetype exchanges = 0;
    int exactTexts = 0;
    int longestText = 0;
};

quint64 seedFromEnvironment()
{
    bool ok = false;
    const quint64 seed = qEnvironmentVariable("DORVANE_MONKEY_SEED").toULongLong(&ok);
    return ok ? seed : 20261221;
}

int eventsFromEnvironment()
{
    bool ok = false;
    const int count = qEnvironmentVariableIntValue("DORVANE_MONKEY_EVENTS", &ok);
    return ok && count > 0 ? count : 3000;
}

struct Failure {
    qsizetype at = -1; // index of the event after which the check failed
    QString why;
};

} // namespace

class MonkeyTest : public QObject {
    Q_OBJECT

    BrowserCatcher browser;

    // Plays the events on a fresh window and stops at the first fault.
    Failure replay(const QList<Event>& events)
    {
        Run run(browser);
        for (qsizetype i = 0; i < events.size(); ++i)
            if (auto why = run.play(events[i]))
                return {i, *why};
        return {};
    }

    struct Shrunk {
        bool reproduced = false; // the prefix fails again on a fresh window
        qsizetype prefix = 0;    // the shortest failing prefix
        QList<Event> events;     // what is left of it after taking out events
        bool finished = false;   // false when the time ran out first
    };

    // The shortest prefix that fails on a fresh window, then runs of events
    // taken out while it still fails: halves first, then smaller and smaller.
    Shrunk shrink(const QList<Event>& all)
    {
        Shrunk out;
        const Failure first = replay(all);
        if (first.at < 0)
            return out;
        out.reproduced = true;
        out.prefix = first.at + 1;
        QList<Event> events = all.first(out.prefix);
        bool ok = false;
        const int seconds = qEnvironmentVariableIntValue("DORVANE_MONKEY_SHRINK_SECONDS", &ok);
        QElapsedTimer clock;
        clock.start();
        const auto inTime = [&] { return clock.elapsed() < (ok ? seconds : 120) * 1000LL; };
        for (qsizetype chunk = std::max<qsizetype>(1, events.size() / 2); inTime(); chunk /= 2) {
            // The last event, the one that shows the fault, always stays.
            for (qsizetype end = events.size() - 1; end > 0 && inTime();) {
                const qsizetype begin = std::max<qsizetype>(0, end - chunk);
                QList<Event> fewer = events;
                fewer.remove(begin, end - begin);
                const Failure f = replay(fewer);
                if (f.at >= 0) {
                    events = fewer.first(f.at + 1);
                    end = std::min(begin, events.size() - 1);
                } else {
                    end = begin;
                }
            }
            if (chunk == 1) {
                out.finished = inTime();
                break;
            }
        }
        out.events = events;
        return out;
    }

private slots:
    void randomPlay()
    {
        const quint64 seed = seedFromEnvironment();
        const int count = eventsFromEnvironment();
        qInfo("seed %llu, %d events (DORVANE_MONKEY_SEED, DORVANE_MONKEY_EVENTS)", seed, count);

        EventStream stream(seed);
        QList<Event> events;
        events.reserve(count);
        Run run(browser);
        QElapsedTimer clock;
        clock.start();
        for (int i = 0; i < count; ++i) {
            events << stream.next();
            const std::optional<QString> why = run.play(events.last());
            if (!why)
                continue;
            const qsizetype failedAt = events.size();
            const Shrunk shrunk = shrink(events);
            QString report = QString("seed %1, after event %2 (%3): %4\n").arg(seed).arg(failedAt)
                                 .arg(describe(events.last()), *why);
            if (!shrunk.reproduced) {
                report += "It does not fail again on a fresh window: it needs what earlier windows left behind.";
            } else {
                report += QString("The shortest prefix that shows it on a fresh window: %1 events, replay with "
                                  "DORVANE_MONKEY_SEED=%2 DORVANE_MONKEY_EVENTS=%1\n"
                                  "These %3 of them still show it%4:")
                              .arg(shrunk.prefix)
                              .arg(seed)
                              .arg(shrunk.events.size())
                              .arg(shrunk.finished ? "" : " (shrinking stopped at its time limit)");
                const qsizetype shownFrom = std::max<qsizetype>(0, shrunk.events.size() - 300);
                if (shownFrom > 0)
                    report += QString("\n  ... the first %1 left out here").arg(shownFrom);
                for (qsizetype n = shownFrom; n < shrunk.events.size(); ++n)
                    report += QString("\n  %1. %2").arg(n + 1).arg(describe(shrunk.events[n]));
            }
            QFAIL(qPrintable(report));
        }
        qInfo("%d events in %lld ms, no fault: %s", count, clock.elapsed(), qPrintable(run.tally()));
    }
};

int main(int argc, char** argv)
{
    dorvane::platform::Application app(argc, argv);
    MonkeyTest test;
    return QTest::qExec(&test, argc, argv);
}
#include "tst_monkey.moc"

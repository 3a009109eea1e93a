// SPDX-FileCopyrightText: 2026 Dorvane Games
// SPDX-License-Identifier: MIT
// An error escaping a handler of the window, by mouse or by keyboard: one
// error box, captioned with the application's name, then play goes on.

#include "application.h"
#include "gamewindow.h"
#include "sound.h"
#include "soundnames.h"
#include "windowfixture.h"

#include <QAbstractButton>
#include <QMessageBox>
#include <QTest>

#include <functional>
#include <memory>
#include <stdexcept>

using namespace gamewindow;

namespace {

// A copy of what an error box said. The test compares it after the click has returned, when the
// box itself has been dismissed.
struct Box {
    QString title, text;
    QMessageBox::Icon icon;
};

// Notes every error box as it shows and presses its OK button.
class BoxReader : public QObject {
public:
    // One entry for each time a box is shown, in that order, so the size tells how many errors
    // reached the player since init() last emptied the list.
    QList<Box> boxes;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        // The filter sits on the application and so sees the events of other objects too; the cast
        // gives null for whatever is not a message box.
        auto* box = qobject_cast<QMessageBox*>(watched);
        if (box && event->type() == QEvent::Show) {
            // Read at the moment of showing, so title, text and icon must be set before the box is
            // shown.
            boxes << Box{box->windowTitle(), box->text(), box->icon()};
            // Queued, so that OK is pressed from the event loop once this Show event is done with,
            // not in the middle of it. With the box as context, the call is dropped if the box is
            // destroyed first.
            QMetaObject::invokeMethod(box, [box] { box->button(QMessageBox::Ok)->click(); }, Qt::QueuedConnection);
        }
        // False lets the event go on to the box, which shows as it would for a player.
        return false;
    }
};

using Thrower = std::function<void()>;

} // namespace

// QtTest keeps the cells of a data column by their meta-type, so Thrower needs one. The macro
// specialises a template of the global namespace and has to stand outside the unnamed one.
Q_DECLARE_METATYPE(Thrower)

class HandlerErrorTest : public QObject, private WindowFixture {
    Q_OBJECT

    BoxReader reader;

private slots:
    void initTestCase() { qApp->installEventFilter(&reader); }
    void cleanupTestCase() { qApp->removeEventFilter(&reader); }

    void init()
    {
        reader.boxes.clear();
        QVERIFY(openWindow());
    }

    void cleanup()
    {
        closeWindow();
    }

    void errorBox_data()
    {
        QTest::addColumn<Thrower>("thrower");
        QTest::addColumn<bool>("byKeyboard");
        QTest::addColumn<QString>("shown"); // the box's text; null for no box
        const Thrower plain = [] { throw std::runtime_error("No sound today"); };
        // The message thrown has no full stop, the box is expected to add one; a message ending in
        // "!" stays as it is.
        QTest::newRow("by mouse") << plain << false << "No sound today.";
        QTest::newRow("by keyboard") << plain << true << "No sound today.";
        QTest::newRow("ends in a bang") << Thrower([] { throw std::runtime_error("Speaker on fire!"); }) << false
                                       << "Speaker on fire!";
        QTest::newRow("not a standard error") << Thrower([] { throw 42; }) << false << "Unknown error.";
        // A null string, not just an empty one: errorBox() tells "no box" by isNull().
        QTest::newRow("silent abort") << Thrower([] { throw dorvane::platform::SilentAbort(); }) << false
                                     << QString();
    }

    void errorBox()
    {
        QFETCH(Thrower, thrower);
        QFETCH(bool, byKeyboard);
        QFETCH(QString, shown);
        dorvane::platform::setSoundListener([&](const QString&) { thrower(); });
        if (byKeyboard) {
            form->activateWindow();
            QVERIFY(QTest::qWaitForWindowActive(form.get()));
        }
        for (QChar digit : QString("82")) {
            QPushButton* key = keyShowing(form.get(), digit);
            if (byKeyboard) {
                key->setFocus();
                QTest::keyClick(key, Qt::Key_Space);
            } else {
                QTest::mouseClick(key, Qt::LeftButton);
            }
        }
        // The handler got as far as the sound: the exchange and its answer stand.
        QCOMPARE(digits(form.get()), QString("729456183"));
        QCOMPARE(answerLabel(form.get())->text(), QString("729 - 456 <> 183"));
        if (shown.isNull()) {
            QVERIFY(reader.boxes.isEmpty());
        } else {
            QCOMPARE(reader.boxes.size(), 1);
            QCOMPARE(reader.boxes[0].text, shown);
            QCOMPARE(reader.boxes[0].title, QCoreApplication::applicationName());
            QCOMPARE(reader.boxes[0].icon, QMessageBox::Critical);
        }
        QVERIFY(!QApplication::activeModalWidget());

        // Play goes on, and a later error shows a box of its own.
        listenForSounds();
        QTest::mouseClick(control(form.get(), "resetButton"), Qt::LeftButton);
        for (QChar digit : QString("9364"))
            QTest::mouseClick(keyShowing(form.get(), digit), Qt::LeftButton);
        QCOMPARE(answerLabel(form.get())->text(), QString("783 - 654 = 129"));
        QCOMPARE(sounds, QStringList({soundnames::sigh, soundnames::cheer}));
        dorvane::platform::setSoundListener([&](const QString&) { thrower(); });
        QTest::mouseClick(keyShowing(form.get(), '1'), Qt::LeftButton);
        QTest::mouseClick(keyShowing(form.get(), '1'), Qt::LeftButton);
        QCOMPARE(reader.boxes.size(), shown.isNull() ? 0 : 2);
    }

    // The rows the window can make fail, its sound's: the play settles before
    // the sound starts, so the error box leaves no key chosen.
    void failingSound_data()
    {
        shareddata::viewErrorRows();
    }

    void failingSound()
    {
        QFETCH(QString, failing);
        QFETCH(QString, clicks);
        QFETCH(QString, after);
        QFETCH(int, errors);
        if (failing != "playSound")
            QSKIP("the window's own calls do not fail");
        dorvane::platform::setSoundListener([](const QString&) { throw std::runtime_error("No sound today"); });
        const auto play = [&](const QString& keys) {
            for (QChar c : keys)
                QTest::mouseClick(c == 'R' ? control(form.get(), "resetButton") : keyShowing(form.get(), c),
                                  Qt::LeftButton);
        };
        play(clicks);
        listenForSounds();
        play(after);
        QTEST(digits(form.get()), "keys");
        QCOMPARE(reader.boxes.size(), errors);
    }
};

int main(int argc, char** argv)
{
    // Declared before the test, so it outlives the test and any window the test still holds.
    dorvane::platform::Application app(argc, argv);
    HandlerErrorTest test;
    return QTest::qExec(&test, argc, argv);
}
#include "tst_handlererror.moc"

// SPDX-FileCopyrightText: 2026 Dorvane Games
// SPDX-License-Identifier: MIT
#include "application.h"
#include "errorbox.h"
#include "shareddata.h"

#include <QAbstractButton>
#include <QMessageBox>
#include <QTest>
#include <QTimer>

#include <memory>
#include <stdexcept>

namespace {

// Checks how errors reach the player: the wording of the message, the caption taken from the
// program's file name, and the box shown when a handler throws. A modal box holds up the code that
// opened it, so a test first starts a timer with readNextBox, which copies the box into this
// struct and presses OK from inside the box's own loop. The test then compares the copy. The
// struct must outlive the timer, which writes to it by reference, so tests declare it first.
struct Box {
    QString title, text;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    bool shown = false;
};

// Reads the error box once it is up, then presses its OK button. Stops
// looking when the returned reader goes.
std::unique_ptr<QTimer> readNextBox(Box& box)
{
    auto poll = std::make_unique<QTimer>();
    poll->setInterval(5);
    // The lambda takes the raw pointer because ownership leaves this function with the returned
    // unique_ptr. The timer is also the connection's context, so deleting it ends the polling.
    QObject::connect(poll.get(), &QTimer::timeout, poll.get(), [&box, poll = poll.get()] {
        auto* shown = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (shown) {
            // Copied before the click, since the click closes the box and its owner may then
            // destroy it.
            box = {shown->windowTitle(), shown->text(), shown->icon(), true};
            shown->button(QMessageBox::Ok)->click();
        }
        // One reader answers one box. The pointer is only tested for null here, not followed, as
        // the box has been dismissed.
        if (shown)
            poll->stop();
    });
    poll->start();
    return poll;
}

// Throws from its own event handler, as a handler of the game's window may.
class Thrower : public QObject {
public:
    bool event(QEvent* event) override
    {
        // Qt sends no event of type User by itself, so only the one a test posts throws.
        if (event->type() == QEvent::User)
            throw std::runtime_error("The keypad jammed");
        return QObject::event(event);
    }
};

} // namespace

class ApplicationTest : public QObject {
    Q_OBJECT
private slots:
    // The shared table: the page's error box says the same.
    void fullStopRule_data()
    {
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("shown");
        // A row holds the test's name, the message and the text expected in the box, in that
        // order.
        for (const QStringList& row : shareddata::table("error-box.tsv", 3))
            QTest::newRow(qPrintable(row[0])) << row[1] << row[2];
    }

    void fullStopRule()
    {
        QFETCH(QString, message);
        // QTEST fetches the expected value from the named column itself, so it needs no QFETCH.
        QTEST(QString::fromStdString(dorvane::ErrorBoxText(message.toStdString())), "shown");
    }

    // The program's title, on every system: the error box's caption.
    void titleRule_data()
    {
        // The rows expect the folder dropped at the last slash of either kind, the rest cut at its
        // first full stop, the first letter kept as it is and the others put in lower case.
        // PuzzleBox.exe gives Puzzlebox, while dorvane.exe keeps its small d. A name that starts
        // with a full stop leaves nothing.
        QTest::addColumn<QString>("executable");
        QTest::addColumn<QString>("title");
        QTest::newRow("as shipped") << R"(C:\Program Files\Dorvane\dorvane.exe)" << "dorvane";
        QTest::newRow("capitals") << R"(C:\Games\DORVANE.EXE)" << "Dorvane";
        QTest::newRow("mixed case") << R"(C:\Games\PuzzleBox.exe)" << "Puzzlebox";
        QTest::newRow("first full stop") << R"(C:\Games\Dorvane.Setup.1.exe)" << "Dorvane";
        QTest::newRow("full stop in a folder") << R"(C:\My.Games\Dorvane.exe)" << "Dorvane";
        QTest::newRow("forward slashes") << "D:/games/DorVane.exe" << "Dorvane";
        QTest::newRow("no extension") << R"(C:\Games\DORVANE)" << "Dorvane";
        QTest::newRow("name starts with a full stop") << R"(C:\Games\.dorvane.exe)" << "";
        QTest::newRow("no folder") << "Game.exe" << "Game";
        QTest::newRow("a Linux program") << "/usr/games/dorvane" << "dorvane";
        QTest::newRow("a Linux build") << "/home/me/Dorvane.d/build/DorVane.bin" << "Dorvane";
    }

    void titleRule()
    {
        QFETCH(QString, executable);
        QTEST(dorvane::platform::titleFromFileName(executable), "title");
    }

    void handlerErrorShowsBoxAndGoesOn()
    {
        Box box;
        const auto reader = readNextBox(box);
        bool after = false;
        dorvane::platform::runHandler([] { throw std::runtime_error("The keypad jammed"); });
        // Runs only if the first call swallowed its exception and returned, which it does after
        // the box is dismissed.
        dorvane::platform::runHandler([&] { after = true; });
        QVERIFY(box.shown);
        QCOMPARE(box.text, QString("The keypad jammed."));
        QCOMPARE(box.title, dorvane::platform::titleFromFileName(QCoreApplication::applicationFilePath()));
        // The literal pins the caption, since the comparison above would also pass if
        // titleFromFileName were wrong in both places.
        QCOMPARE(box.title, QString("tst_application"));
        QCOMPARE(box.icon, QMessageBox::Critical);
        QVERIFY(after);
    }

    void silentAbortShowsNothing()
    {
        Box box;
        // No box is expected, but if one did open, the reader would close it and record it instead
        // of leaving the test stuck.
        const auto reader = readNextBox(box);
        bool after = false;
        dorvane::platform::runHandler([] { throw dorvane::platform::SilentAbort(); });
        dorvane::platform::runHandler([&] { after = true; });
        QVERIFY(after);
        // Nor later: a box put off until the loop is back would come up now.
        QCoreApplication::processEvents();
        QVERIFY(!box.shown);
        QVERIFY(!QApplication::activeModalWidget());
    }

    void unknownErrorStillShown()
    {
        Box box;
        const auto reader = readNextBox(box);
        // An int carries no message and is not a std::exception, so the box has to fall back on a
        // fixed text.
        dorvane::platform::runHandler([] { throw 7; });
        QVERIFY(box.shown);
        QCOMPARE(box.text, QString("Unknown error."));
    }

    // An error from any event handler ends up in the box; the loop goes on.
    void eventLoopSurvivesThrowingHandler()
    {
        Thrower thrower;
        Box box;
        const auto reader = readNextBox(box);
        // The event queue takes ownership of the posted event. The exception is thrown later, when
        // the loop delivers it.
        QCoreApplication::postEvent(&thrower, new QEvent(QEvent::User));
        bool later = false;
        // Queued behind the throwing event, this shows that the loop still serves what comes next.
        QTimer::singleShot(0, [&] { later = true; });
        QTRY_VERIFY(later);
        QVERIFY(box.shown);
        QCOMPARE(box.text, QString("The keypad jammed."));
    }
};

int main(int argc, char** argv)
{
    // The game's own application class is needed here: eventLoopSurvivesThrowingHandler counts on
    // it to deal with exceptions from event handlers, which Qt does not do by itself.
    dorvane::platform::Application app(argc, argv);
    ApplicationTest test;
    return QTest::qExec(&test, argc, argv);
}
#include "tst_application.moc"

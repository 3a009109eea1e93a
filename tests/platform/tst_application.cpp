// SPDX-FileCopyrightText: 2026 Dorvane Games
// SPDX-License-Identifier: MIT
#include "application.h"

#include <QAbstractButton>
#include <QMessageBox>
#include <QTest>
#include <QTimer>

#include <memory>
#include <stdexcept>

namespace {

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
    QObject::connect(poll.get(), &QTimer::timeout, poll.get(), [&box, poll = poll.get()] {
        auto* shown = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (shown) {
            box = {shown->windowTitle(), shown->text(), shown->icon(), true};
            shown->button(QMessageBox::Ok)->click();
        }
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
        if (event->type() == QEvent::User)
            throw std::runtime_error("The keypad jammed");
        return QObject::event(event);
    }
};

} // namespace

class ApplicationTest : public QObject {
    Q_OBJECT
private slots:
    void fullStopRule_data()
    {
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("shown");
        QTest::newRow("letter") << "Disk full" << "Disk full.";
        QTest::newRow("digit") << "Error 42" << "Error 42.";
        QTest::newRow("full stop kept") << "Done." << "Done.";
        QTest::newRow("question mark sorts after") << "Why?" << "Why?.";
        QTest::newRow("bang sorts before") << "Stop!" << "Stop!";
        QTest::newRow("bracket sorts before") << "Failed (twice)" << "Failed (twice)";
        QTest::newRow("hyphen sorts before") << "Half-" << "Half-";
        QTest::newRow("empty") << "" << "";
    }

    void fullStopRule()
    {
        QFETCH(QString, message);
        QTEST(dorvane::platform::errorBoxText(message), "shown");
    }

    void handlerErrorShowsBoxAndGoesOn()
    {
        Box box;
        const auto reader = readNextBox(box);
        bool after = false;
        dorvane::platform::runHandler([] { throw std::runtime_error("The keypad jammed"); });
        dorvane::platform::runHandler([&] { after = true; });
        QVERIFY(box.shown);
        QCOMPARE(box.text, QString("The keypad jammed."));
        QCOMPARE(box.title, QCoreApplication::applicationName());
        QCOMPARE(box.icon, QMessageBox::Critical);
        QVERIFY(after);
    }

    void silentAbortShowsNothing()
    {
        Box box;
        const auto reader = readNextBox(box);
        bool after = false;
        dorvane::platform::runHandler([] { throw dorvane::platform::SilentAbort(); });
        dorvane::platform::runHandler([&] { after = true; });
        QVERIFY(after);
        QTest::qWait(50);
        QVERIFY(!box.shown);
    }

    void unknownErrorStillShown()
    {
        Box box;
        const auto reader = readNextBox(box);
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
        QCoreApplication::postEvent(&thrower, new QEvent(QEvent::User));
        bool later = false;
        QTimer::singleShot(0, [&] { later = true; });
        QTRY_VERIFY(later);
        QVERIFY(box.shown);
        QCOMPARE(box.text, QString("The keypad jammed."));
    }
};

int main(int argc, char** argv)
{
    dorvane::platform::Application app(argc, argv);
    ApplicationTest test;
    return QTest::qExec(&test, argc, argv);
}
#include "tst_application.moc"

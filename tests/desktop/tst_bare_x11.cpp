// SPDX-FileCopyrightText: 2026 Dorvane Games
// SPDX-License-Identifier: MIT
// The game on a bare X server: no window manager, so nobody activates the
// window or gives it the keyboard but the game itself. The keys are bound
// before the first click and typing goes into the text box at once.

#include "application.h"
#include "childserver.h"
#include "gamewindow.h"
#include "sound.h"
#include "soundnames.h"
#include "windowfixture.h"

#include <QProcess>
#include <QStandardPaths>
#include <QTest>

#include <memory>

using namespace gamewindow;

namespace {
QString startProblem; // why the X server is not there, when it is not
bool xvfbMissing = false;
} // namespace

class BareX11Test : public QObject, private WindowFixture {
    Q_OBJECT


private slots:
    void init()
    {
        if (xvfbMissing)
            QSKIP("Xvfb is not installed");
        QVERIFY2(startProblem.isEmpty(), qPrintable(startProblem));
        QCOMPARE(QGuiApplication::platformName(), QString("xcb"));
        QVERIFY(openWindow());
    }

    void cleanup()
    {
        closeWindow();
    }

    void startsReady()
    {
        QCOMPARE(form->windowTitle(), QString("Dorvane"));
        QCOMPARE(form->focusWidget(), static_cast<QWidget*>(memo(form.get())));
        QCOMPARE(answerLabel(form.get())->text(), resetAnswer);
        QCOMPARE(memo(form.get())->toPlainText(), puzzleText());
    }

    // The very first clicks after the window is mapped make an exchange.
    void firstClicksExchange()
    {
        QTest::mouseClick(keyShowing(form.get(), '8'), Qt::LeftButton);
        QTest::mouseClick(keyShowing(form.get(), '2'), Qt::LeftButton);
        QCOMPARE(digits(form.get()), QString("729456183"));
        QCOMPARE(answerLabel(form.get())->text(), QString("729 - 456 <> 183"));
        QTest::mouseClick(keyShowing(form.get(), '4'), Qt::LeftButton);
        QTest::mouseClick(keyShowing(form.get(), '5'), Qt::LeftButton);
        QCOMPARE(answerLabel(form.get())->text(), QString("729 - 546 = 183"));
        QCOMPARE(sounds, QStringList({soundnames::sigh, soundnames::cheer}));
    }

    // The window takes the keyboard by itself: with the pointer away from
    // it, keys pressed on the X server land in the text box.
    void typingGoesToTheTextBox()
    {
        QTRY_VERIFY(form->isActiveWindow());
        const QString xdotool = QStandardPaths::findExecutable("xdotool");
        if (xdotool.isEmpty())
            QSKIP("xdotool is not installed");
        memo(form.get())->moveCursor(QTextCursor::End);
        QCOMPARE(QProcess::execute(xdotool, {"mousemove", "0", "0", "type", "--delay", "10", "note"}), 0);
        QTRY_COMPARE(memo(form.get())->toPlainText(), puzzleText() + "note");
        QTest::mouseClick(control(form.get(), "resetButton"), Qt::LeftButton);
        QCOMPARE(memo(form.get())->toPlainText(), puzzleText());
    }

    // The X server shows the window as drawn, the answer in its colour and
    // the credit line in blue, and shows Solve's report once it is written.
    void drawnOnTheScreen()
    {
        const auto grab = [this] { return form->screen()->grabWindow(form->winId()).toImage(); };
        const auto shows = [](const QImage& image, QColor colour) {
            for (int y = 0; y < image.height(); ++y)
                for (int x = 0; x < image.width(); ++x)
                    if (image.pixelColor(x, y) == colour)
                        return true;
            return false;
        };
        QImage shown;
        QTRY_VERIFY_WITH_TIMEOUT((shown = grab(), shows(shown.copy(0, 436, 502, 20), QColor(0, 0, 255))
                                                      && shows(shown.copy(272, 208, 230, 24), QColor(128, 0, 64))),
                                 10000);
        const QRect belowPuzzle(24, 300, 225, 110);
        const QImage before = shown.copy(belowPuzzle);
        QTest::mouseClick(control(form.get(), "solveButton"), Qt::LeftButton);
        QCOMPARE(memo(form.get())->toPlainText(), puzzleText() + solveReport());
        QTRY_VERIFY_WITH_TIMEOUT((shown = grab(), shown.copy(belowPuzzle) != before), 10000);
        if (const QByteArray where = qgetenv("DORVANE_SCREENSHOT"); !where.isEmpty())
            shown.save(QString::fromLocal8Bit(where));
        qInfo("the window is %s", form->isActiveWindow() ? "active" : "not active");
    }
};

int main(int argc, char** argv)
{
    childserver::Server xvfb;
    const childserver::Started started = childserver::startXvfb(xvfb);
    xvfbMissing = started == childserver::Started::Missing;
    if (started == childserver::Started::Failed)
        startProblem = "Xvfb did not start";
    if (started != childserver::Started::Ready)
        qputenv("QT_QPA_PLATFORM", "offscreen");
    dorvane::platform::Application app(argc, argv);
    BareX11Test test;
    return QTest::qExec(&test, argc, argv);
}
#include "tst_bare_x11.moc"

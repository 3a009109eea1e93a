// SPDX-FileCopyrightText: 2026 Dorvane Games
// SPDX-License-Identifier: MIT
// The game under a window manager (openbox) on a private X server, at the
// scale and on the screen size the test is run with (QT_SCALE_FACTOR or
// QT_FONT_DPI, and DORVANE_TEST_SCREEN): it opens at its stored size with
// no scroll bar, at its stored place when that fits on the screen, and
// wholly on the screen when it does not.

#include "application.h"
#include "childserver.h"
#include "gamewindow.h"
#include "windowfixture.h"

#include <QProcess>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QTest>
#include <QWindow>

using namespace gamewindow;

namespace {
QString startProblem;
bool missing = false;
} // namespace

class WindowManagerTest : public QObject, private WindowFixture {
    Q_OBJECT

    QScrollArea* area() { return control<QScrollArea>(form.get(), "scrollArea"); }

    // The window with the frame the window manager gave it, as it says.
    // (Qt's own idea of the frame sometimes lags or is caught half made.)
    QRect frame() { return frame(form.get()); }
    static QRect frame(QWidget* window)
    {
        QProcess xprop;
        xprop.start("xprop", {"-id", QString::number(window->winId()), "_NET_FRAME_EXTENTS"});
        xprop.waitForFinished();
        const QString said = QString::fromLocal8Bit(xprop.readAllStandardOutput());
        const qsizetype equals = said.indexOf('=');
        const QStringList sizes = said.mid(equals + 1).split(',');
        if (equals < 0 || sizes.size() != 4)
            return {};
        const qreal ratio = window->devicePixelRatioF();
        const auto logical = [&](int i) { return qRound(sizes[i].trimmed().toInt() / ratio); };
        return window->geometry().adjusted(-logical(0), -logical(2), logical(1), logical(3));
    }

    bool scrolls()
    {
        return area()->horizontalScrollBar()->isVisible() || area()->verticalScrollBar()->isVisible();
    }

private slots:
    // One window for all: it is placed once, as the game starts.
    void initTestCase()
    {
        if (missing)
            QSKIP("Xvfb or openbox is not installed");
        QVERIFY2(startProblem.isEmpty(), qPrintable(startProblem));
        listenForSounds();
        form = std::make_unique<GameWindow>();
        form->show();
        QVERIFY(QTest::qWaitForWindowExposed(form.get(), 20000)); // however busy the machine
        // Placed for good once the window manager has framed and activated it.
        QTRY_VERIFY(form->isActiveWindow());
        QTRY_VERIFY_WITH_TIMEOUT(!frame().isEmpty(), 10000);
        // Each test waits for the place and size it checks: the window
        // manager may place it again a moment later.
    }

    void cleanupTestCase()
    {
        closeWindow();
    }

    void onScreen()
    {
        const QRect room = form->screen()->availableGeometry();
        QRect framed;
        QTRY_VERIFY2((framed = frame(), room.contains(framed)),
                     qPrintable(QString("%1,%2 %3x%4").arg(framed.x()).arg(framed.y()).arg(framed.width())
                                    .arg(framed.height())));
        // (To a point: at 150 % the place is rounded to whole screen pixels.)
        if (room.contains(QRect(QPoint(192, 107), framed.size())))
            QTRY_VERIFY2((framed = frame(), std::abs(framed.x() - 192) <= 1 && std::abs(framed.y() - 107) <= 1),
                         qPrintable(QString("%1,%2").arg(framed.x()).arg(framed.y())));
        qInfo("scale %.2f, screen %dx%d, window %d,%d %dx%d in a frame %dx%d", form->devicePixelRatioF(),
              form->screen()->size().width(), form->screen()->size().height(), form->x(), form->y(), form->width(),
              form->height(), framed.width(), framed.height());
    }

    // The stored size, to the window manager's step in screen pixels (at
    // 150 % the step is 2 pixels, and the window one point narrower), holds
    // everything without scrolling.
    void noScrollBarAtTheStoredSize()
    {
        if (form->size() != QSize(502, 456) && frame().height() >= form->screen()->availableSize().height())
            QSKIP("the screen is smaller than the window");
        QTRY_VERIFY(std::abs(form->width() - 502) <= 1 && std::abs(form->height() - 456) <= 1);
        QTRY_VERIFY(!scrolls());
    }

    void scrollsWhenSmallerThanItsControls_data()
    {
        QTest::addColumn<QSize>("size");
        QTest::addColumn<bool>("bars");
        QTest::newRow("narrower") << QSize(440, 456) << true;
        QTest::newRow("shorter") << QSize(502, 420) << true;
        QTest::newRow("narrower than the credit text") << QSize(150, 300) << true;
        QTest::newRow("just wider than the controls") << QSize(470, 445) << false;
    }

    void scrollsWhenSmallerThanItsControls()
    {
        QFETCH(QSize, size);
        form->resize(size);
        QTRY_VERIFY(std::abs(form->width() - size.width()) <= 1 && std::abs(form->height() - size.height()) <= 1);
        QFETCH(bool, bars);
        // The bars follow the size once the scroll area has taken it.
        QTRY_COMPARE(area()->size(), form->size() - QSize(0, control(form.get(), "creditLine")->height()));
        QTRY_COMPARE(scrolls(), bars);
    }

    // A new window, moved by the player the moment it is framed, even partly
    // off the screen, stays there: it is placed once, as it first shows.
    void staysWhereThePlayerPutsIt()
    {
        if (QGuiApplication::platformName() != "xcb")
            QSKIP("no window manager");
        GameWindow fresh;
        fresh.show();
        QVERIFY(QTest::qWaitForWindowExposed(&fresh, 20000));
        // Framed and activated by the window manager, however busy the machine.
        QTRY_VERIFY_WITH_TIMEOUT(fresh.isActiveWindow(), 20000);
        QTRY_VERIFY_WITH_TIMEOUT(!frame(&fresh).isEmpty(), 20000);
        const int y = fresh.y();
        QProcess xdotool;
        xdotool.start("xdotool", {"windowmove", "--sync", QString::number(fresh.winId()), "-120", QString::number(y)});
        QVERIFY(xdotool.waitForFinished());
        QCOMPARE(xdotool.exitCode(), 0);
        QTRY_VERIFY2(fresh.x() < 0, qPrintable(QString("at %1,%2").arg(fresh.x()).arg(fresh.y())));
        // The X server agrees once everything the game asked for is through.
        QProcess xwininfo;
        xwininfo.start("xwininfo", {"-id", QString::number(fresh.winId())});
        QVERIFY(xwininfo.waitForFinished());
        QCoreApplication::processEvents();
        QVERIFY2(xwininfo.readAllStandardOutput().contains("Absolute upper-left X:  -"), "the window went back");
        QVERIFY(fresh.x() < 0);
    }
};

int main(int argc, char** argv)
{
    childserver::Server xvfb, openbox;
    const QString screen = qEnvironmentVariable("DORVANE_TEST_SCREEN", "1920x1080");
    childserver::Started started = childserver::startXvfb(xvfb, screen);
    if (started == childserver::Started::Ready)
        started = childserver::startOpenbox(openbox);
    missing = started == childserver::Started::Missing;
    if (started == childserver::Started::Failed)
        startProblem = "Xvfb or openbox did not start";
    if (started != childserver::Started::Ready)
        qputenv("QT_QPA_PLATFORM", "offscreen");
    dorvane::platform::Application app(argc, argv);
    WindowManagerTest test;
    return QTest::qExec(&test, argc, argv);
}
#include "tst_window_manager.moc"

// SPDX-FileCopyrightText: 2026 Dorvane Games
// SPDX-License-Identifier: MIT
// The game's own main routine (app/Dorvane.cpp, built into this program), looked
// at once its window is up: it names the desktop entry, and leaves the
// application's name to Qt, which takes the executable's.

#include "U_Dorvane.h"
#include "dorvane_config.h"

#include <QApplication>
#include <QFileInfo>
#include <QTest>
#include <QTimer>

class MainTest : public QObject {
    Q_OBJECT
private slots:
    void desktopFileNameIsTheApplicationId()
    {
        QCOMPARE(QGuiApplication::desktopFileName(), QString(DORVANE_APP_ID));
    }

    // Qt's default: under X11 it is the window's class, which the desktop
    // entry's StartupWMClass names, and it captions the error box.
    void applicationNameIsLeftToQt()
    {
        QCOMPARE(QCoreApplication::applicationName(),
                 QFileInfo(QCoreApplication::applicationFilePath()).baseName());
        QCOMPARE(QCoreApplication::applicationName(), QString("tst_main"));
        QCOMPARE(QGuiApplication::applicationDisplayName(), QString("tst_main"));
        QVERIFY(QCoreApplication::organizationName().isEmpty());
        QVERIFY(QCoreApplication::organizationDomain().isEmpty());
    }

    void showsTheWindow()
    {
        const QWidgetList windows = QApplication::topLevelWidgets();
        const auto form = std::find_if(windows.begin(), windows.end(),
                                       [](QWidget* w) { return qobject_cast<GameWindow*>(w); });
        QVERIFY(form != windows.end());
        QVERIFY(QTest::qWaitForWindowExposed(*form));
        QCOMPARE((*form)->windowTitle(), QString("Dorvane"));
    }
};

namespace {

// Runs as the application object is made, before main goes on: once main's
// event loop is going, the checks run and end the program with their result.
void checkOnceRunning()
{
    QTimer::singleShot(0, qApp, [] {
        MainTest test;
        QCoreApplication::exit(QTest::qExec(&test, QCoreApplication::arguments()));
    });
}

} // namespace

Q_COREAPP_STARTUP_FUNCTION(checkOnceRunning)

#include "tst_main.moc"

// SPDX-FileCopyrightText: 2026 Dorvane Games
// SPDX-License-Identifier: MIT
// The game takes no command line: Qt's own options, given to the game, leave
// its window as the stored layout has it.

#include "application.h"
#include "gamewindow.h"
#include "windowfixture.h"

#include <QPushButton>
#include <QStyle>
#include <QWindow>
#include <QTest>

using namespace gamewindow;

class CommandLineTest : public QObject, private WindowFixture {
    Q_OBJECT
private slots:
    void qtOptionsChangeNothing()
    {
        QCOMPARE(QCoreApplication::arguments().size(), 1);
        // The windowing system is the environment's, not the command line's.
        QCOMPARE(QGuiApplication::platformName(), qEnvironmentVariable("QT_QPA_PLATFORM"));
        QCOMPARE(QGuiApplication::layoutDirection(), Qt::LeftToRight);
        QVERIFY(openWindow());
        // Where the layout puts Solve, not mirrored.
        const auto* solve = control<QPushButton>(form.get(), "solveButton");
        QCOMPARE(solve->mapTo(form.get(), QPoint(0, 0)).x(), 280);
        QCOMPARE(QApplication::style()->name(), defaultStyle);
        QCOMPARE(form->windowHandle()->title(), QString("Dorvane"));
        closeWindow();
    }

public:
    QString defaultStyle;
};

int main(int argc, char** argv)
{
    QString defaultStyle;
    {
        // The style Qt picks when nobody asks for one.
        int plainCount = 1;
        QApplication plain(plainCount, argv);
        defaultStyle = QApplication::style()->name();
    }
    // Options Qt would otherwise take: mirrored, another style, a title,
    // another windowing system.
    char reverse[] = "-reverse", style[] = "-style", other[] = "windows", styleOther[] = "fusion",
         title[] = "-qwindowtitle", named[] = "Not the game", platform[] = "-platform", minimal[] = "minimal";
    char* gameArgs[] = {argv[0], reverse, style, defaultStyle.compare("fusion", Qt::CaseInsensitive) ? styleOther : other,
                        title, named, platform, minimal, nullptr};
    int gameCount = 8;
    dorvane::platform::Application app(gameCount, gameArgs);
    CommandLineTest test;
    test.defaultStyle = defaultStyle;
    return QTest::qExec(&test, argc, argv);
}
#include "tst_command_line.moc"

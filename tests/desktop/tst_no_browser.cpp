// SPDX-FileCopyrightText: 2026 Dorvane Games
// SPDX-License-Identifier: MIT
// The credit line on a desktop with no browser at all: no xdg-open, no
// $BROWSER, nothing on the PATH. The click changes nothing in the window and
// play goes on. On X, where the desktop services would look for a browser.

#include "application.h"
#include "childserver.h"
#include "dorvane_config.h"
#include "gamewindow.h"
#include "sound.h"
#include "windowfixture.h"

#include <QDesktopServices>
#include <QTemporaryDir>
#include <QTest>
#include <QUrl>

#include <memory>

using namespace gamewindow;

namespace {
childserver::Started xserver = childserver::Started::Failed;
} // namespace

class NoBrowserTest : public QObject, private WindowFixture {
    Q_OBJECT

    QTemporaryDir emptyFolder;
    QByteArray path;

private slots:
    void initTestCase()
    {
        if (xserver == childserver::Started::Missing)
            QSKIP("Xvfb is not installed");
        QVERIFY2(xserver == childserver::Started::Ready, "Xvfb did not start");
        QVERIFY(emptyFolder.isValid());
        path = qgetenv("PATH");
        qputenv("PATH", QFile::encodeName(emptyFolder.path()));
        qunsetenv("BROWSER");
        qunsetenv("DEFAULT_BROWSER");
        // What the game leans on: with nothing to open it, the desktop says no.
        QVERIFY(!QDesktopServices::openUrl(QUrl(DORVANE_WEB_ADDRESS)));
    }

    void cleanupTestCase() { qputenv("PATH", path); }

    void init()
    {
        QVERIFY(openWindow());
    }

    void cleanup()
    {
        closeWindow();
    }

    void creditClickChangesNothing_data()
    {
        QTest::addColumn<QString>("before");  // keys clicked first, by the digit shown
        QTest::addColumn<QString>("after");   // keys clicked after the credit line
        QTest::addColumn<QString>("keys");
        QTest::addColumn<QString>("answer");
        QTest::newRow("at the start") << "" << "82" << "729456183" << "729 - 456 <> 183";
        QTest::newRow("between the two keys of an exchange") << "8" << "2" << "729456183" << "729 - 456 <> 183";
        QTest::newRow("on an answer") << "8245" << "" << "729546183" << "729 - 546 = 183";
    }

    void creditClickChangesNothing()
    {
        QFETCH(QString, before);
        QFETCH(QString, after);
        for (QChar digit : before)
            QTest::mouseClick(keyShowing(form.get(), digit), Qt::LeftButton);
        const QString keysBefore = digits(form.get());
        const QString answerBefore = answerLabel(form.get())->text();
        QWidget* focusBefore = form->focusWidget();

        QTest::mouseClick(control(form.get(), "creditLine"), Qt::LeftButton);
        QCoreApplication::processEvents();

        QVERIFY(form->isVisible());
        QCOMPARE(digits(form.get()), keysBefore);
        QCOMPARE(answerLabel(form.get())->text(), answerBefore);
        QCOMPARE(memo(form.get())->toPlainText(), puzzleText());
        QCOMPARE(form->focusWidget(), focusBefore);
        QVERIFY(control(form.get(), "solveButton")->isEnabled());
        QVERIFY(!QApplication::activeModalWidget());
        for (QChar digit : after)
            QTest::mouseClick(keyShowing(form.get(), digit), Qt::LeftButton);
        QTEST(digits(form.get()), "keys");
        QTEST(answerLabel(form.get())->text(), "answer");
    }
};

int main(int argc, char** argv)
{
    childserver::Server xvfb;
    xserver = childserver::startXvfb(xvfb);
    if (xserver != childserver::Started::Ready)
        qputenv("QT_QPA_PLATFORM", "offscreen");
    dorvane::platform::Application app(argc, argv);
    NoBrowserTest test;
    return QTest::qExec(&test, argc, argv);
}
#include "tst_no_browser.moc"

// SPDX-FileCopyrightText: 2026 Dorvane Games
// SPDX-License-Identifier: MIT
// The game under a Wayland compositor (weston, headless): the window shows
// through Qt's Wayland platform and plays.

#include "application.h"
#include "childserver.h"
#include "gamewindow.h"
#include "sound.h"
#include "soundnames.h"
#include "windowfixture.h"

#include <QTemporaryDir>
#include <QTest>

#include <memory>

using namespace gamewindow;

namespace {
// Set by main before the test object exists. It starts as Failed, so only a start that reports
// Ready lets the tests run.
childserver::Started compositor = childserver::Started::Failed;
} // namespace

class WaylandTest : public QObject, private WindowFixture {
    Q_OBJECT


private slots:
    void initTestCase()
    {
        // A skip or failure here keeps the test functions below from running, so none of them runs
        // on the offscreen platform main falls back to.
        if (compositor == childserver::Started::Missing)
            QSKIP("weston is not installed");
        QVERIFY2(compositor == childserver::Started::Ready, "weston did not start");
        // Without this check the tests could pass on another platform plugin and prove nothing
        // about Wayland.
        QCOMPARE(QGuiApplication::platformName(), QString("wayland"));
    }

    // Runs before each test function, so plays() starts from a fresh window.
    void init()
    {
        QVERIFY(openWindow());
    }

    void cleanup()
    {
        closeWindow();
    }

    void shows()
    {
        QVERIFY(form->isVisible());
        QCOMPARE(form->windowTitle(), QString("Dorvane"));
        QCOMPARE(form->size(), QSize(502, 456));
        QCOMPARE(form->focusWidget(), static_cast<QWidget*>(memo(form.get())));
        QCOMPARE(digits(form.get()), QString("789456123"));
        QCOMPARE(answerLabel(form.get())->text(), resetAnswer);
        QCOMPARE(memo(form.get())->toPlainText(), puzzleText());
    }

    void plays()
    {
        // 8 and 2 trade places, giving 729 - 456 <> 183 and the sigh; then 4 and 5 do, giving 729
        // - 546 = 183 and the cheer.
        for (QChar digit : QString("8245"))
            QTest::mouseClick(keyShowing(form.get(), digit), Qt::LeftButton);
        QCOMPARE(digits(form.get()), QString("729546183"));
        QCOMPARE(answerLabel(form.get())->text(), QString("729 - 546 = 183"));
        QCOMPARE(sounds, QStringList({soundnames::sigh, soundnames::cheer}));
        QTest::mouseClick(control(form.get(), "solveButton"), Qt::LeftButton);
        QCOMPARE(memo(form.get())->toPlainText(), puzzleText() + solveReport());
        QVERIFY(!control(form.get(), "solveButton")->isEnabled());
        QTest::mouseClick(control(form.get(), "resetButton"), Qt::LeftButton);
        QCOMPARE(memo(form.get())->toPlainText(), puzzleText());
        QVERIFY(control(form.get(), "solveButton")->isEnabled());
        // The compositor keeps the window through all of it.
        QVERIFY(form->windowHandle()->isExposed());
    }
};

int main(int argc, char** argv)
{
    // Declared before weston, so the folder is removed only after the server object is destroyed.
    QTemporaryDir runtime; // made private to us, as the compositor wants
    childserver::Server weston;
    compositor = runtime.isValid() ? childserver::startWeston(weston, runtime.path()) : childserver::Started::Failed;
    // With no compositor the application could not start on Wayland; offscreen lets it start so
    // that initTestCase can report the skip or failure.
    if (compositor != childserver::Started::Ready)
        qputenv("QT_QPA_PLATFORM", "offscreen");
    int result = 0;
    {
        // Application and test are destroyed at the end of this block, while weston and its folder
        // still exist.
        dorvane::platform::Application app(argc, argv);
        WaylandTest test;
        result = QTest::qExec(&test, argc, argv);
    }
    return result;
}
#include "tst_wayland.moc"

// The game's window on Windows: the face that stands in for "MS Sans Serif"
// keeps the puzzle text's lines as written, and the credit line hands the
// address to the shell, owned by the window.

#include "dorvane_config.h"
#include "fonts_win.h"
#include "gamewindow.h"
#include "shell_win.h"
#include "windowfixture.h"

#include <QFontDatabase>
#include <QFontInfo>
#include <QTextLayout>

namespace {

struct ShellCall {
    HWND owner = nullptr;
    QString verb, file;
};
QList<ShellCall> shellCalls;

HINSTANCE WINAPI recordShell(HWND owner, LPCWSTR verb, LPCWSTR file, LPCWSTR, LPCWSTR, INT)
{
    shellCalls.append({owner, QString::fromWCharArray(verb), QString::fromWCharArray(file)});
    return reinterpret_cast<HINSTANCE>(42);
}

} // namespace

class WindowsWindowTest : public QObject, public WindowFixture {
    Q_OBJECT
private slots:
    // One window for all: none of the checks changes it, and a real window
    // takes Wine a while to show.
    void initTestCase() { QVERIFY(openWindow()); }
    void cleanupTestCase() { closeWindow(); }
    void cleanup()
    {
        dorvane::platform::setShellExecuteFunction(nullptr);
        shellCalls.clear();
    }

    void controlsUseTheStandIn_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("pixelSize");
        QTest::newRow("text box") << "Memo1" << 11;
        QTest::newRow("key") << "Button5" << 19;
        QTest::newRow("answer") << "AnsLbl" << 19;
        QTest::newRow("credit line") << "StaticText1" << 13;
        QTest::newRow("Solve") << "SolveBtn" << 11;
    }

    // Every control gets the face this machine has, at the layout's size.
    void controlsUseTheStandIn()
    {
        QFETCH(QString, name);
        const QString face = dorvane::platform::windowFace(QFontDatabase::families());
        QVERIFY2(!face.isEmpty(), "none of the stand-in faces is installed");
        QWidget* control = gamewindow::control(form.get(), name);
        // Asked for by name, so that Windows' bitmap "MS Sans Serif" is never taken.
        QCOMPARE(control->font().families(), QStringList{face});
        const QFontInfo shown(control->font());
        QCOMPARE(shown.family(), face);
        QTEST(shown.pixelSize(), "pixelSize");
    }

    // Each of the puzzle's lines shows as one line of the text box, as written.
    void puzzleKeepsItsLines()
    {
        QPlainTextEdit* memo = gamewindow::memo(form.get());
        const QStringList lines = gamewindow::puzzleLines();
        QTextBlock block = memo->document()->firstBlock();
        for (const QString& line : lines) {
            QVERIFY(block.isValid());
            QCOMPARE(block.text(), line);
            QVERIFY2(block.layout()->lineCount() == 1,
                     qPrintable(QString("\"%1\" wraps into %2 lines").arg(line).arg(block.layout()->lineCount())));
            block = block.next();
        }
    }

    void creditLineOpensTheAddress()
    {
        dorvane::platform::setShellExecuteFunction(&recordShell);
        QTest::mouseClick(gamewindow::control(form.get(), "StaticText1"), Qt::LeftButton);
        QCOMPARE(shellCalls.size(), 1);
        QCOMPARE(shellCalls[0].verb, QString("open"));
        QCOMPARE(shellCalls[0].file, QString(DORVANE_WEB_ADDRESS));
        QCOMPARE(shellCalls[0].owner, reinterpret_cast<HWND>(form->winId()));
    }
};

QTEST_MAIN(WindowsWindowTest)
#include "tst_windows_window.moc"

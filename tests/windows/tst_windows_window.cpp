// SPDX-FileCopyrightText: 2026 Dorvane Games
// SPDX-License-Identifier: MIT
// The game's window on Windows: the face that stands in for "MS Sans Serif"
// keeps the puzzle text's lines as written and the layout's weights, and the
// credit line hands the address to the shell, owned by the window.

#include "dorvane_config.h"
#include "windows/face.h"
#include "gamewindow.h"
#include "windows/shellcall.h"
#include "windowfixture.h"

#include <QAbstractButton>
#include <QFontDatabase>
#include <QFontInfo>
#include <QFontMetrics>
#include <QImage>
#include <QLabel>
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

// The text a key or a line of the window shows.
QString shownText(QWidget* control)
{
    if (auto* button = qobject_cast<QAbstractButton*>(control))
        return button->text();
    return qobject_cast<QLabel*>(control)->text();
}

void setShownText(QWidget* control, const QString& text)
{
    if (auto* button = qobject_cast<QAbstractButton*>(control))
        button->setText(text);
    else
        qobject_cast<QLabel*>(control)->setText(text);
}

// How much ink a control puts down for its text in the given font: the
// control drawn with its text, less the control drawn without. The control
// is as it was afterwards.
qint64 textInk(QWidget* control, const QFont& font)
{
    const QString text = shownText(control);
    const QFont ownFont = control->font();
    const QRect ownGeometry = control->geometry();
    const auto drawn = [control](const QString& shown) {
        setShownText(control, shown);
        const QImage image = control->grab().toImage();
        qint64 ink = 0;
        for (int y = 0; y < image.height(); ++y) {
            for (int x = 0; x < image.width(); ++x)
                ink += 255 - qGray(image.pixel(x, y));
        }
        return ink;
    };
    control->setFont(font);
    control->resize(control->sizeHint().expandedTo(ownGeometry.size()));
    const qint64 ink = drawn(text) - drawn(QString());
    setShownText(control, text);
    control->setFont(ownFont);
    control->setGeometry(ownGeometry);
    return ink;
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
        QTest::newRow("text box") << "textBox" << 11;
        QTest::newRow("key") << "key5" << 19;
        QTest::newRow("answer") << "answerLine" << 19;
        QTest::newRow("credit line") << "creditLine" << 13;
        QTest::newRow("Solve") << "solveButton" << 11;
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

    void controlsKeepTheirWeight_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("bold");
        QTest::addColumn<bool>("underline");
        for (int key = 1; key <= 9; ++key)
            QTest::addRow("key %d", key) << QString("key%1").arg(key) << true << false;
        QTest::newRow("answer") << "answerLine" << false << false;
        QTest::newRow("credit line") << "creditLine" << false << true;
    }

    // The keys draw their digits bold and the answer and credit line theirs
    // regular, whether the stand-in has a bold face of its own or Windows
    // thickens the regular one; the credit line is underlined.
    void controlsKeepTheirWeight()
    {
        QFETCH(QString, name);
        QFETCH(bool, bold);
        QFETCH(bool, underline);
        QWidget* control = gamewindow::control(form.get(), name);
        const QFontInfo shown(control->font());
        QCOMPARE(shown.bold(), bold);
        QCOMPARE(shown.underline(), underline);

        QFont plain = control->font();
        plain.setUnderline(false);
        QFont regular = plain;
        regular.setWeight(QFont::Normal);
        const qint64 plainInk = textInk(control, plain);
        const qint64 regularInk = textInk(control, regular);
        QVERIFY(regularInk > 0);
        // A bold face's strokes are half as wide again as the regular ones, or more.
        const double weight = double(plainInk) / double(regularInk);
        QVERIFY2(bold ? weight > 1.4 : weight < 1.1,
                 qPrintable(QString("drawn %1 times as heavy as the regular weight").arg(weight)));
        // An underline is a line the text's width: at least half a dark pixel under each.
        const qint64 underlineInk = textInk(control, control->font()) - plainInk;
        const int textWidth = QFontMetrics(plain).horizontalAdvance(shownText(control));
        QVERIFY2(underline ? underlineInk > textWidth * 128 : underlineInk == 0,
                 qPrintable(QString("the underline's ink: %1 over %2 pixels of text").arg(underlineInk).arg(textWidth)));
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
        QTest::mouseClick(gamewindow::control(form.get(), "creditLine"), Qt::LeftButton);
        QCOMPARE(shellCalls.size(), 1);
        QCOMPARE(shellCalls[0].verb, QString("open"));
        QCOMPARE(shellCalls[0].file, QString(DORVANE_WEB_ADDRESS));
        QCOMPARE(shellCalls[0].owner, reinterpret_cast<HWND>(form->winId()));
    }
};

QTEST_MAIN(WindowsWindowTest)
#include "tst_windows_window.moc"

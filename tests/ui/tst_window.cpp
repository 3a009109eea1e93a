// SPDX-FileCopyrightText: 2026 Dorvane Games
// SPDX-License-Identifier: MIT
#include "application.h"
#include "colours.h"
#include "browsercatcher.h"
#include "dorvane_config.h"
#include "gamewindow.h"
#include "shareddata.h"
#include "sound.h"
#include "soundnames.h"
#include "windowfixture.h"

#include <QAccessible>
#include <QClipboard>
#include <QLabel>
#include <QMessageBox>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QTest>
#include <QAbstractTextDocumentLayout>
#include <QTextBlock>
#include <QTextLayout>
#include <QTimer>
#include <QUrl>

#include <cmath>
#include <memory>
#include <stdexcept>

namespace {

const QStringList puzzleLines = gamewindow::puzzleLines();
const QString puzzleText = gamewindow::puzzleText();
// Solve's report from the start, as the web page's test expects it too.
const QStringList report = shareddata::lines("solve-report.txt");

} // namespace

class WindowTest : public QObject, private WindowFixture {
    Q_OBJECT

    BrowserCatcher browser;

    template <class T = QWidget>
    T* control(const QString& name)
    {
        return gamewindow::control<T>(form.get(), name);
    }
    QPlainTextEdit* memo() { return gamewindow::memo(form.get()); }
    QString answer() { return gamewindow::answerLabel(form.get())->text(); }
    // The digits on the keys in slot order, e.g. "789456123".
    QString digits() { return gamewindow::digits(form.get()); }
    QPushButton* keyShowing(QChar digit) { return gamewindow::keyShowing(form.get(), digit); }

    // Digits click the key showing them; R is Reset, S is Solve.
    void play(const QString& clicks)
    {
        for (QChar c : clicks) {
            QPushButton* target = c == 'R' ? control<QPushButton>("resetButton")
                                : c == 'S' ? control<QPushButton>("solveButton")
                                : c == '-' ? control<QPushButton>("minusSign")
                                : c == '=' ? control<QPushButton>("equalsSign")
                                           : keyShowing(c);
            QTest::mouseClick(target, Qt::LeftButton);
        }
    }

    void typeAtEnd(const QString& text)
    {
        memo()->setFocus();
        memo()->moveCursor(QTextCursor::End);
        // \S in a shared table is a line break typed with Shift+Enter.
        const QStringList lines = text.split('\n');
        for (qsizetype i = 0; i < lines.size(); ++i) {
            if (i > 0)
                QTest::keyClick(memo(), Qt::Key_Return);
            const QStringList parts = lines[i].split(QStringLiteral("\\S"));
            for (qsizetype j = 0; j < parts.size(); ++j) {
                if (j > 0)
                    QTest::keyClick(memo(), Qt::Key_Return, Qt::ShiftModifier);
                QTest::keyClicks(memo(), parts[j]);
            }
        }
    }

private slots:
    void init()
    {
        browser.opened.clear();
        QVERIFY(openWindow());
    }

    void cleanup()
    {
        closeWindow();
    }

    void window()
    {
        QCOMPARE(form->objectName(), QString("gameWindow"));
        QCOMPARE(form->windowTitle(), QString("Dorvane"));
        QCOMPARE(form->size(), QSize(502, 456));
        QCOMPARE(form->pos(), QPoint(192, 107));
        QVERIFY(form->windowIcon().availableSizes().contains(QSize(32, 32)));
        QCOMPARE(form->font().pixelSize(), 11);
        QCOMPARE(QFontInfo(form->font()).family().isEmpty(), false);
    }

    // The window borrows the application's font while it is built: other
    // windows (the error box) keep the desktop's font, and the text box
    // shows and lays out its text in the window's.
    void applicationFontKept()
    {
        const QFont original = QApplication::font();
        QFont desktopFont = original;
        desktopFont.setFamilies({"Liberation Serif"});
        desktopFont.setPointSize(15);
        QApplication::setFont(desktopFont);
        {
            GameWindow another;
            QCOMPARE(QApplication::font(), desktopFont);
            auto* memo = another.findChild<QPlainTextEdit*>("textBox");
            QCOMPARE(memo->font().families(), another.font().families());
            QVERIFY(QFontInfo(memo->font()).family() != QFontInfo(desktopFont).family());
            QCOMPARE(memo->font().pixelSize(), 11);
            QCOMPARE(memo->document()->defaultFont(), memo->font());
            QCOMPARE(another.findChild<QPushButton*>("solveButton")->font(), memo->font());
        }
        QApplication::setFont(original);
    }

    void layout_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QRect>("geometry");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<int>("pixelSize");
        QTest::addColumn<bool>("bold");
        QTest::addColumn<bool>("enabled");
        // Every control the player works, as the stored layout places it; the
        // credit line shows the text the build gives it.
        const QMap<QString, shareddata::StoredControl> stored = shareddata::layoutControls();
        QStringList names{"textBox", "solveButton", "resetButton", "minusSign", "equalsSign", "creditLine"};
        for (int slot = 1; slot <= 9; ++slot)
            names << QString("key%1").arg(slot);
        for (const QString& name : names) {
            if (!stored.contains(name))
                qFatal("the stored layout has no %s", qPrintable(name));
            const shareddata::StoredControl& c = stored[name];
            const QString caption = name == "creditLine" ? QStringLiteral(DORVANE_CREDIT_TEXT)
                                  : c.plainText           ? QString()
                                                          : c.text;
            QTest::newRow(qPrintable(name)) << name << c.rect << caption << c.pixels << c.bold << c.enabled;
        }
    }

    void layout()
    {
        QFETCH(QString, name);
        QFETCH(QRect, geometry);
        QFETCH(QString, caption);
        QWidget* widget = control(name);
        QCOMPARE(QRect(widget->mapTo(form.get(), QPoint(0, 0)), widget->size()), geometry);
        if (!caption.isNull())
            QCOMPARE(widget->property("text").toString(), caption);
        QTEST(widget->font().pixelSize(), "pixelSize");
        QTEST(widget->font().bold(), "bold");
        QTEST(widget->isEnabled(), "enabled");
    }

    void fontsAndColours()
    {
        auto* answerLabel = control<QLabel>("answerLine");
        QCOMPARE(answerLabel->mapTo(form.get(), QPoint(0, 0)), QPoint(272, 208));
        QCOMPARE(answerLabel->font().pixelSize(), 19);
        QVERIFY(!answerLabel->font().bold());
        QCOMPARE(answerLabel->palette().color(QPalette::WindowText), QColor(128, 0, 64));
        auto* credit = control<QLabel>("creditLine");
        QVERIFY(credit->font().underline());
        QCOMPARE(credit->palette().color(QPalette::WindowText), QColor(Qt::blue));
        QCOMPARE(credit->alignment(), Qt::AlignCenter);
        QCOMPARE(credit->cursor().shape(), Qt::PointingHandCursor);
        QCOMPARE(credit->focusPolicy(), Qt::NoFocus);
    }

    void memoSettings()
    {
        QCOMPARE(memo()->toPlainText(), puzzleText);
        QVERIFY(!memo()->isReadOnly());
        QVERIFY(memo()->tabChangesFocus());
        QCOMPARE(memo()->lineWrapMode(), QPlainTextEdit::WidgetWidth);
        QCOMPARE(memo()->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
        QCOMPARE(memo()->horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
    }

    void startPosition()
    {
        QCOMPARE(digits(), QString("789456123"));
        QCOMPARE(answer(), QString("789 - 456 <> 123"));
        QVERIFY(control("solveButton")->isEnabled());
        QCOMPARE(form->focusWidget(), memo());
        QVERIFY(sounds.isEmpty());
    }

    // Tab walks the table's order, past the disabled signs, never to the credit line.
    void tabOrder()
    {
        form->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(form.get()));
        memo()->setFocus();
        QStringList visited{QApplication::focusWidget()->objectName()};
        for (int step = 0; step < 12; ++step) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            visited << QApplication::focusWidget()->objectName();
        }
        QCOMPARE(visited, QStringList({"textBox", "solveButton", "key1", "key2", "key5", "key4", "key8",
                                       "key7", "key3", "key6", "key9", "resetButton", "textBox"}));
    }

    // The same table the web page's test plays.
    void play_data()
    {
        shareddata::playRows();
    }

    void play()
    {
        QFETCH(QString, clicks);
        play(clicks);
        QTEST(digits(), "keys");
        QTEST(answer(), "shown");
        QTEST(sounds, "heard");
    }

    void keyboardPresses_data()
    {
        QTest::addColumn<int>("key");
        QTest::newRow("space") << int(Qt::Key_Space);
        QTest::newRow("enter") << int(Qt::Key_Return);
    }

    void keyboardPresses()
    {
        QFETCH(int, key);
        form->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(form.get()));
        for (const char* name : {"key2", "key8"}) {
            control(name)->setFocus();
            QTest::keyClick(control(name), Qt::Key(key));
        }
        QCOMPARE(digits(), QString("729456183"));
        QCOMPARE(sounds, QStringList{soundnames::sigh});
    }

    // Ctrl+Q quits where the desktop has that key (Linux); elsewhere it does nothing.
    void quitKeys()
    {
        const QKeySequence quit = dorvane::platform::quitKeys();
        form->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(form.get()));
        memo()->setFocus();
        QTest::keyClick(memo(), Qt::Key_Q, Qt::ControlModifier);
        if (quit.isEmpty()) {
            QCoreApplication::processEvents();
            QVERIFY(form->isVisible());
            QCOMPARE(memo()->toPlainText(), puzzleText);
        } else {
            QCOMPARE(quit, QKeySequence(Qt::CTRL | Qt::Key_Q));
            QTRY_VERIFY(!form->isVisible());
        }
    }

    void answerLabelFitsItsText()
    {
        play("8245");
        auto* label = control<QLabel>("answerLine");
        QCOMPARE(label->x(), 272);
        QVERIFY(label->width() >= label->fontMetrics().horizontalAdvance(label->text()));
    }

    void resetTrims_data()
    {
        shareddata::typedRows();
    }

    // Lines typed after the puzzle go on Reset; the puzzle text stays exact.
    void resetTrims()
    {
        QFETCH(QString, typed);
        typeAtEnd(typed);
        QCOMPARE(memo()->toPlainText(), puzzleText + QString(typed).replace(QStringLiteral("\\S"), QStringLiteral("\n")));
        play("R");
        QCOMPARE(memo()->toPlainText(), puzzleText);
    }

    void longPaste_data()
    {
        QTest::addColumn<QString>("pasted");
        QTest::newRow("a short paste") << "pasted\n";
        QTest::newRow("many lines") << QString("a pasted line\n").repeated(5000);
        QTest::newRow("one long line") << QString("some pasted words ").repeated(5000) + '\n';
        QTest::newRow("one long word") << QString(200000, 'w') + '\n';
        QTest::newRow("one long word, no break") << QString(200000, 'w');
        QTest::newRow("a word just long enough to break by line") << QString(3000, 'w');
    }

    // A paste below the puzzle goes with Reset, whatever its size, and for
    // good: undo does not bring it back. Solve below it reports as ever.
    void longPaste()
    {
        QFETCH(QString, pasted);
        memo()->moveCursor(QTextCursor::End);
        QGuiApplication::clipboard()->setText(pasted);
        memo()->paste();
        // The text box follows the cursor to the paste's end.
        QTRY_VERIFY2(memo()->viewport()->rect().intersects(memo()->cursorRect()), "the cursor is out of sight");
        play("R");
        QCOMPARE(memo()->toPlainText(), puzzleText);
        QCOMPARE(memo()->textCursor().position(), puzzleText.size());
        memo()->undo();
        QCOMPARE(memo()->toPlainText(), puzzleText);
        memo()->insertPlainText(pasted);
        play("S");
        QCOMPARE(memo()->toPlainText(), puzzleText + report.join('\n') + '\n');
    }

    // The text box holds plain text: whatever else a paste carries, its plain
    // text goes in as it stands, in one step that one undo takes back.
    void pasteTakesPlainText_data()
    {
        QTest::addColumn<QStringList>("formats");
        QTest::addColumn<QStringList>("contents");
        QTest::addColumn<QString>("inserted");
        QTest::newRow("plain text") << QStringList{"text/plain"} << QStringList{"7 8 9\n"} << "7 8 9\n";
        QTest::newRow("markdown first")
            << QStringList{"text/markdown", "text/plain"} << QStringList{"# Swap\n**two** pairs", "# Swap\n**two** pairs"}
            << "# Swap\n**two** pairs";
        QTest::newRow("rich text beside")
            << QStringList{"text/html", "text/plain"} << QStringList{"<b>bold</b> <i>keys</i>", "bold keys"} << "bold keys";
        QTest::newRow("Windows line ends") << QStringList{"text/plain"} << QStringList{"one\r\ntwo\r\n"} << "one\ntwo\n";
        QTest::newRow("no text at all") << QStringList{"image/png"} << QStringList{"not really a picture"} << "";
    }

    void pasteTakesPlainText()
    {
        QFETCH(QStringList, formats);
        QFETCH(QStringList, contents);
        QFETCH(QString, inserted);
        auto* data = new QMimeData;
        for (qsizetype i = 0; i < formats.size(); ++i)
            data->setData(formats[i], contents[i].toUtf8());
        QGuiApplication::clipboard()->setMimeData(data);
        const QList<QTextFormat> formatsBefore = memo()->document()->allFormats();
        memo()->moveCursor(QTextCursor::End);
        memo()->paste();
        QCOMPARE(memo()->toPlainText(), puzzleText + inserted);
        // No heading, bold or italic came in with it.
        QCOMPARE(memo()->document()->allFormats(), formatsBefore);
        if (!inserted.isEmpty()) {
            memo()->undo();
            QCOMPARE(memo()->toPlainText(), puzzleText);
        }
    }

    // Trimming goes by line count: an edit inside the puzzle costs its last line.
    void resetTrimsByCount()
    {
        QTextCursor cursor(memo()->document()->findBlockByNumber(2));
        cursor.insertText("extra\n");
        play("R");
        QCOMPARE(memo()->toPlainText().split('\n').size(), puzzleLines.size() + 1);
        QVERIFY(!memo()->toPlainText().contains(QString(63, '-')));
    }

    // How far the controls above the credit line reach, from the top left.
    QSize controlsReach()
    {
        QRect reach;
        for (QWidget* widget : control("clientArea")->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
            reach |= QRect(widget->mapTo(form.get(), QPoint(0, 0)), widget->size());
        return {reach.right() + 1, reach.bottom() + 1};
    }

    // Only the credit line follows the window. The window scrolls exactly when
    // it is smaller than its controls reach (a bar taking room may bring the
    // other), and sets no smallest size of its own.
    void resizing_data()
    {
        QTest::addColumn<QSize>("less"); // than the controls' reach with the credit line
        QTest::addColumn<bool>("across");
        QTest::addColumn<bool>("down");
        QTest::newRow("stored size") << QSize(502 - 459, 456 - 437) << false << false;
        QTest::newRow("a little smaller than stored") << QSize(480 - 459, 445 - 437) << false << false;
        QTest::newRow("just the reach") << QSize(0, 0) << false << false;
        QTest::newRow("one pixel narrower") << QSize(-1, 100) << true << false;
        QTest::newRow("one pixel shorter") << QSize(100, -1) << false << true;
        QTest::newRow("narrower, the bar takes the height") << QSize(-1, 0) << true << true;
        QTest::newRow("small") << QSize(-200, -250) << true << true;
        QTest::newRow("large") << QSize(400, 300) << false << false;
        QTest::newRow("tiny, narrower than the credit text") << QSize(-400, -400) << true << true;
    }

    void resizing()
    {
        QFETCH(QSize, less);
        QFETCH(bool, across);
        QFETCH(bool, down);
        const QSize reach = controlsReach() + QSize(0, 20);
        QCOMPARE(reach, QSize(459, 437)); // Reset's right edge; the text box's foot and the credit line
        const QSize size = reach + less;
        form->resize(size);
        QTRY_COMPARE(form->size(), size);
        QWidget* credit = control("creditLine");
        QCOMPARE(credit->geometry(), QRect(0, size.height() - 20, size.width(), 20));
        auto* area = control<QScrollArea>("scrollArea");
        // The bars follow the size once the scroll area has taken it.
        QTRY_COMPARE(area->size(), size - QSize(0, 20));
        QTRY_COMPARE(area->horizontalScrollBar()->isVisible(), across);
        QTRY_COMPARE(area->verticalScrollBar()->isVisible(), down);
        QCOMPARE(control("textBox")->size(), QSize(225, 409));
        QCOMPARE(control("key9")->geometry(), QRect(424, 136, 33, 33));
        // Scrolled to the far corner, the last controls are in sight.
        area->horizontalScrollBar()->setValue(area->horizontalScrollBar()->maximum());
        area->verticalScrollBar()->setValue(area->verticalScrollBar()->maximum());
        const QRect seen = area->viewport()->rect();
        QWidget* corner = control("resetButton");
        QVERIFY(seen.contains(QRect(corner->mapTo(area->viewport(), QPoint(0, 0)), corner->size()).bottomRight()));
    }

    // The answer drawn on a dark window keeps its hue and reads; back on a
    // light one the colours are the stored ones again, at once.
    void darkPalette_data()
    {
        QTest::addColumn<QColor>("window");
        QTest::newRow("dark grey") << QColor(53, 53, 53);
        QTest::newRow("black") << QColor(Qt::black);
        QTest::newRow("dark blue") << QColor(20, 24, 48);
        QTest::newRow("mid grey") << QColor(110, 110, 110);
    }

    void darkPalette()
    {
        QFETCH(QColor, window);
        const QPalette light = QApplication::palette();
        QPalette dark = light;
        dark.setColor(QPalette::Window, window);
        dark.setColor(QPalette::WindowText, Qt::white);
        QApplication::setPalette(dark);
        const struct { const char* name; QColor stored; } shown[] = {{"answerLine", QColor(128, 0, 64)},
                                                                     {"creditLine", QColor(Qt::blue)}};
        for (const auto& [name, stored] : shown) {
            QTRY_COMPARE(control(name)->palette().color(QPalette::Window), window);
            const QColor colour = control(name)->palette().color(QPalette::WindowText);
            QVERIFY2(colours::contrast(colour, window) >= 4.5,
                     qPrintable(QString("%1 at %2:1").arg(name).arg(colours::contrast(colour, window))));
            QVERIFY2(std::abs(colour.hslHueF() - stored.hslHueF()) < 0.01, name);
        }
        QApplication::setPalette(light);
        for (const auto& [name, stored] : shown)
            QTRY_COMPARE(control(name)->palette().color(QPalette::WindowText), stored);
    }

    // A screen reader hears the digit each key shows now, and what the signs mean.
    void accessibleNames()
    {
        play("82");
        const auto name = [this](const char* control) {
            return QAccessible::queryAccessibleInterface(this->control(control))->text(QAccessible::Name);
        };
        QCOMPARE(name("key2"), QString("2"));
        QCOMPARE(name("key8"), QString("8"));
        QCOMPARE(name("minusSign"), QString("minus"));
        QCOMPARE(name("equalsSign"), QString("equals"));
        QCOMPARE(name("answerLine"), QString("729 - 456 <> 183"));
        QVERIFY(QAccessible::queryAccessibleInterface(control("minusSign"))->state().disabled);
    }

    void creditLine()
    {
        QTest::mouseClick(control("creditLine"), Qt::LeftButton);
        QCOMPARE(browser.opened, QList<QUrl>{QUrl(DORVANE_WEB_ADDRESS)});
        QCOMPARE(answer(), QString("789 - 456 <> 123"));
        QCOMPARE(digits(), QString("789456123"));
    }

    void solve()
    {
        play("S");
        QCOMPARE(memo()->toPlainText(), puzzleText + report.join('\n') + '\n');
        QVERIFY(!control("solveButton")->isEnabled());
        QCOMPARE(digits(), QString("789456123"));
        QCOMPARE(answer(), QString("789 - 456 <> 123"));
    }

    void solveReport_data()
    {
        shareddata::solveRows();
    }

    void solveReport()
    {
        QFETCH(QString, before);
        QFETCH(QString, typed);
        play(before);
        typeAtEnd(typed);
        play("S");
        QCOMPARE(memo()->toPlainText(), puzzleText + report.join('\n') + '\n');
    }

    void resetAfterSolve()
    {
        play("S");
        QVERIFY(!control("solveButton")->isEnabled());
        play("82");
        QVERIFY(!control("solveButton")->isEnabled());
        QVERIFY(memo()->toPlainText().endsWith("All 1296 pair swaps checked\n"));
        play("R");
        QVERIFY(control("solveButton")->isEnabled());
        QCOMPARE(memo()->toPlainText(), puzzleText);
    }

    // The report is final: undo in the text box neither takes it away while
    // Solve is disabled nor, after Reset, brings it back. The player's own
    // typing after it can be undone as ever.
    void undoAfterSolve_data()
    {
        QTest::addColumn<QString>("before");
        QTest::newRow("straight after Solve") << "";
        QTest::newRow("typed before Solve") << "typed before\n";
    }

    void undoAfterSolve()
    {
        QFETCH(QString, before);
        typeAtEnd(before);
        play("S");
        const QString solved = puzzleText + report.join('\n') + '\n';
        memo()->setFocus();
        QTest::keyClick(memo(), Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(memo()->toPlainText(), solved);
        QVERIFY(!control("solveButton")->isEnabled());
        typeAtEnd("note");
        QCOMPARE(memo()->toPlainText(), solved + "note");
        QTest::keyClick(memo(), Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(memo()->toPlainText(), solved);
        QTest::keyClick(memo(), Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(memo()->toPlainText(), solved);
        play("R");
        QCOMPARE(memo()->toPlainText(), puzzleText);
        memo()->setFocus();
        QTest::keyClick(memo(), Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
        QTest::keyClick(memo(), Qt::Key_Y, Qt::ControlModifier);
        QCOMPARE(memo()->toPlainText(), puzzleText);
        QVERIFY(control("solveButton")->isEnabled());
    }

    // A word too long for a line breaks where Qt's own wrapping breaks it,
    // words still wrap at their boundaries, and the lines end exactly there;
    // a huge paragraph, whose analysis is kept, lays out as new after an edit.
    void longWordWraps_data()
    {
        const QString word = QString("unbroken").repeated(400);
        const QString huge = QString("ordinary words in a huge paragraph ").repeated(4000);
        QTest::addColumn<QString>("line");
        QTest::addColumn<QString>("edit"); // typed in the middle afterwards
        QTest::newRow("one long word") << word << "";
        QTest::newRow("words round a long word") << "some words before " + word + " and some words after it" << "";
        QTest::newRow("long word then a short end") << word + "x y" << "";
        QTest::newRow("hyphens in a long run") << QString("ab-").repeated(1200) << "";
        QTest::newRow("two long words") << word + " " + word << "";
        QTest::newRow("accents") << QString("e\u0301").repeated(1500) << "";
        QTest::newRow("ordinary words") << QString("ordinary words wrap as they always did ").repeated(40) << "";
        QTest::newRow("a huge paragraph") << huge << "";
        QTest::newRow("a huge paragraph, edited") << huge << "inserted, WIDE WORDS ";
        QTest::newRow("a huge paragraph round a long word, edited") << huge + word + huge << "x";
    }

    void longWordWraps()
    {
        QFETCH(QString, line);
        QFETCH(QString, edit);
        memo()->moveCursor(QTextCursor::End);
        memo()->insertPlainText(line);
        QTest::qWait(0);
        const QTextBlock block = memo()->document()->lastBlock();
        if (!edit.isEmpty()) {
            memo()->document()->documentLayout()->blockBoundingRect(block);
            QTextCursor middle(block);
            middle.setPosition(block.position() + line.size() / 2 + 3);
            memo()->setTextCursor(middle);
            QTest::keyClicks(memo(), edit);
            line.insert(line.size() / 2 + 3, edit);
        }
        QCOMPARE(block.text(), line);
        memo()->document()->documentLayout()->blockBoundingRect(block);
        QTextLayout* shown = block.layout();
        QVERIFY(shown->lineCount() > 1);

        QTextLayout qt(line, memo()->document()->defaultFont());
        qt.setTextOption(memo()->document()->defaultTextOption());
        QCOMPARE(qt.textOption().wrapMode(), QTextOption::WrapAtWordBoundaryOrAnywhere);
        const qreal width = memo()->viewport()->width() - 2 * memo()->document()->documentMargin();
        qt.beginLayout();
        for (QTextLine next = qt.createLine(); next.isValid(); next = qt.createLine())
            next.setLineWidth(width);
        qt.endLayout();
        QList<int> shownStarts, qtStarts;
        for (int i = 0; i < shown->lineCount(); ++i)
            shownStarts << shown->lineAt(i).textStart();
        for (int i = 0; i < qt.lineCount(); ++i)
            qtStarts << qt.lineAt(i).textStart();
        QCOMPARE(shownStarts, qtStarts);
        // Where the cursor is drawn, round the edit and at the end.
        for (int at : {int(line.size()) / 2, int(line.size()) / 2 + int(edit.size()) + 3, int(line.size())}) {
            const int lineIndex = qt.lineForTextPosition(at).lineNumber();
            QCOMPARE(shown->lineForTextPosition(at).lineNumber(), lineIndex);
            const QTextLine drawn = shown->lineAt(lineIndex);
            QCOMPARE(drawn.cursorToX(at) - drawn.x(), qt.lineAt(lineIndex).cursorToX(at));
        }

        play("R");
        QCOMPARE(memo()->toPlainText(), puzzleText);
    }

    // An answer the player wrote into the puzzle text is not listed again.
    void typedAnswerSuppressesItsGroup()
    {
        QTextCursor cursor(memo()->document()->findBlockByNumber(2));
        cursor.insertText("   783 - 654 = 129");
        play("S");
        const QStringList lines = memo()->toPlainText().split('\n');
        QCOMPARE(lines.mid(puzzleLines.size()),
                 QStringList({report[0], "", report[2], report[3], "", report[8], ""}));
    }

    // An error in a handler shows in the box; play goes on.
    void handlerErrorShown()
    {
        dorvane::platform::setSoundListener([](const QString&) { throw std::runtime_error("No sound today"); });
        QString boxText;
        QTimer poll;
        connect(&poll, &QTimer::timeout, [&] {
            if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
                boxText = box->text();
                box->button(QMessageBox::Ok)->click();
            }
        });
        poll.start(5);
        play("82");
        QCOMPARE(boxText, QString("No sound today."));
        QCOMPARE(digits(), QString("729456183"));
        listenForSounds();
        play("R45");
        QCOMPARE(digits(), QString("789546123"));
    }
};

int main(int argc, char** argv)
{
    dorvane::platform::Application app(argc, argv);
    WindowTest test;
    return QTest::qExec(&test, argc, argv);
}
#include "tst_window.moc"

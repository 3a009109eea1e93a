// SPDX-FileCopyrightText: 2026 Dorvane Games
// SPDX-License-Identifier: MIT
// Every caption fits its control, in the faces the window asks for: a longer
// text or a wider face shows clipped ("olve all the answe"). Run at Qt's
// scale factors 1 and 2 (QT_SCALE_FACTOR), where the faces are drawn at
// other sizes and their widths round differently, and in every language the
// game speaks, the pseudo-language (a third longer) too: a translation must
// fit the stored layout.

#include "application.h"
#include "gamewindow.h"
#include "language.h"
#include "windowfixture.h"
#include "words.h"

#include <QFontInfo>
#include <QLabel>
#include <QPushButton>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTest>
#include <QAbstractTextDocumentLayout>
#include <QPlainTextEdit>
#include <QTextBlock>
#include <QTextLayout>

namespace {

QString describe(const QWidget* control, const QString& text, QSize needed, QSize room)
{
    return QString("%1 \"%2\" needs %3 x %4 and has %5 x %6 (%7, %8 px)")
        .arg(control->objectName(), text)
        .arg(needed.width())
        .arg(needed.height())
        .arg(room.width())
        .arg(room.height())
        .arg(QFontInfo(control->font()).family())
        .arg(QFontInfo(control->font()).pixelSize());
}

// The face drawn is the one asked for, not a fallback of the machine's.
bool drawnInItsFace(const QWidget* control)
{
    return QFontInfo(control->font()).family() == control->font().families().value(0);
}

// Every language the game speaks, as rows of a test.
void languageRows()
{
    QTest::addColumn<QString>("language");
    for (std::string_view language : dorvane::languages())
        QTest::newRow(std::string(language).c_str()) << QString::fromUtf8(language);
}

// The lines the text box draws for its text: a paragraph too long for its
// width takes more than one.
int drawnLines(const QPlainTextEdit* memo)
{
    int lines = 0;
    for (QTextBlock block = memo->document()->firstBlock(); block.isValid(); block = block.next())
        lines += block.layout()->lineCount();
    return lines;
}

} // namespace

class CaptionsTest : public QObject, private WindowFixture {
    Q_OBJECT
private slots:
    // The row's language, before the window takes its words.
    void init()
    {
        const QString language = QString::fromUtf8(QTest::currentDataTag());
        QCOMPARE(dorvane::platform::useLanguage({language.toStdString()}), language);
        QVERIFY(openWindow());
        // The run's scale reaches the window: its faces are drawn at that many device pixels a pixel.
        QCOMPARE(form->devicePixelRatioF(), qEnvironmentVariable("QT_SCALE_FACTOR", "1").toDouble());
    }
    void cleanup()
    {
        closeWindow();
        dorvane::platform::useLanguage({});
    }

    void buttonsShowTheirCaptions_data() { languageRows(); }

    void buttonsShowTheirCaptions()
    {
        const QList<QPushButton*> buttons = form->findChildren<QPushButton*>();
        QVERIFY(buttons.size() >= 13);
        for (const QPushButton* button : buttons) {
            QVERIFY2(drawnInItsFace(button), qPrintable(button->objectName()));
            // Where the style draws the caption: the button less its frame.
            QStyleOptionButton option;
            option.initFrom(button);
            option.text = button->text();
            option.rect = button->rect();
            const QRect room = button->style()->subElementRect(QStyle::SE_PushButtonContents, &option, button);
            const QSize needed = button->fontMetrics().size(Qt::TextShowMnemonic, button->text());
            QVERIFY2(needed.width() <= room.width() && needed.height() <= room.height(),
                     qPrintable(describe(button, button->text(), needed, room.size())));
        }
    }

    void labelsShowTheirTexts_data() { languageRows(); }

    // The labels at their longest: the answer line with an equation that
    // holds, the credit line as it is.
    void labelsShowTheirTexts()
    {
        const QList<QLabel*> labels = form->findChildren<QLabel*>();
        QVERIFY(labels.size() >= 2);
        // 8 then 2, 4 then 5: "729 - 546 = 183", the longest answer there is.
        for (QChar digit : QStringLiteral("8245"))
            QTest::mouseClick(gamewindow::keyShowing(form.get(), digit), Qt::LeftButton);
        for (const QLabel* label : labels) {
            QVERIFY2(drawnInItsFace(label), qPrintable(label->objectName()));
            QVERIFY2(!label->text().isEmpty(), qPrintable(label->objectName()));
            const int margins = 2 * label->margin() + std::max(label->indent(), 0);
            const QSize room = label->contentsRect().size() - QSize(margins, 2 * label->margin());
            const QSize needed = label->fontMetrics().size(Qt::TextSingleLine, label->text());
            QVERIFY2(needed.width() <= room.width() && needed.height() <= room.height(),
                     qPrintable(describe(label, label->text(), needed, room)));
        }
    }

    void puzzleFitsItsTextBox_data() { languageRows(); }

    // The puzzle's text shows whole in its text box as the English does: no
    // more lines broken at its width than the English has, and none below
    // the box's foot. (The pseudo-language is longer on purpose: its lines
    // may break, as anything typed into the box may.)
    void puzzleFitsItsTextBox()
    {
        QFETCH(QString, language);
        QPlainTextEdit* memo = form->findChild<QPlainTextEdit*>();
        QVERIFY(memo);
        const int paragraphs = memo->document()->blockCount();
        QVERIFY(paragraphs >= 20);
        if (language != QLatin1String("qps")) {
            // The English in the same box, for its breaks.
            const QString own = memo->toPlainText();
            memo->setPlainText(gamewindow::puzzleText());
            const int englishBreaks = drawnLines(memo) - memo->document()->blockCount();
            memo->setPlainText(own);
            QVERIFY2(drawnLines(memo) - paragraphs <= englishBreaks,
                     qPrintable(QString("%1 lines drawn for %2 paragraphs, the English breaks %3")
                                    .arg(drawnLines(memo)).arg(paragraphs).arg(englishBreaks)));
            const QRectF last = memo->document()->documentLayout()->blockBoundingRect(memo->document()->lastBlock());
            QVERIFY2(last.bottom() <= memo->viewport()->height(),
                     qPrintable(QString("the text reaches %1 of %2 px").arg(last.bottom()).arg(memo->viewport()->height())));
        }
        // Reset keeps the puzzle's own lines, in its language, and nothing else.
        const QString puzzle = memo->toPlainText();
        const auto captioned = [&](const char* english) {
            return gamewindow::buttonShowing(form.get(), QString::fromStdString(dorvane::translate(english)));
        };
        QTest::mouseClick(captioned("Solve"), Qt::LeftButton);
        QVERIFY(memo->toPlainText().size() > puzzle.size());
        QTest::mouseClick(captioned("Reset"), Qt::LeftButton);
        QCOMPARE(memo->toPlainText(), puzzle);
    }
};

int main(int argc, char** argv)
{
    dorvane::platform::Application app(argc, argv);
    CaptionsTest test;
    return QTest::qExec(&test, argc, argv);
}
#include "tst_captions.moc"

// SPDX-FileCopyrightText: 2026 Dorvane Games
// SPDX-License-Identifier: MIT
// Every caption fits its control, in the faces the window asks for: a longer
// text or a wider face shows clipped ("olve all the answe"). Run at Qt's
// scale factors 1 and 2 (QT_SCALE_FACTOR), where the faces are drawn at
// other sizes and their widths round differently.

#include "application.h"
#include "windowfixture.h"

#include <QFontInfo>
#include <QLabel>
#include <QPushButton>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTest>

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

} // namespace

class CaptionsTest : public QObject, private WindowFixture {
    Q_OBJECT
private slots:
    void init()
    {
        QVERIFY(openWindow());
        // The run's scale reaches the window: its faces are drawn at that many device pixels a pixel.
        QCOMPARE(form->devicePixelRatioF(), qEnvironmentVariable("QT_SCALE_FACTOR", "1").toDouble());
    }
    void cleanup() { closeWindow(); }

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

    // The labels at their longest: the answer line with an equation that
    // holds, the credit line as it is.
    void labelsShowTheirTexts()
    {
        const QList<QPushButton*> buttons = form->findChildren<QPushButton*>();
        const QList<QLabel*> labels = form->findChildren<QLabel*>();
        QVERIFY(labels.size() >= 2);
        // 8 then 2, 4 then 5: "729 - 546 = 183", the longest answer there is.
        for (const char* digit : {"8", "2", "4", "5"}) {
            auto key = std::find_if(buttons.begin(), buttons.end(), [&](QPushButton* b) { return b->text() == digit; });
            QVERIFY(key != buttons.end());
            QTest::mouseClick(*key, Qt::LeftButton);
        }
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
};

int main(int argc, char** argv)
{
    dorvane::platform::Application app(argc, argv);
    CaptionsTest test;
    return QTest::qExec(&test, argc, argv);
}
#include "tst_captions.moc"

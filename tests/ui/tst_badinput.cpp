// SPDX-FileCopyrightText: 2026 Dorvane Games
// SPDX-License-Identifier: MIT
// Whatever lands in the text box after the puzzle — huge, odd or broken —
// the game neither crashes nor hangs, plays on, and Reset gives back exactly
// the puzzle text.

#include "application.h"
#include "gamewindow.h"
#include "sound.h"
#include "soundnames.h"
#include "windowfixture.h"

#include <QClipboard>
#include <QImage>
#include <QMimeData>
#include <QTest>

#include <memory>

using namespace gamewindow;

namespace {

QByteArray manyLines(int count, int width)
{
    QByteArray text;
    text.reserve(qsizetype(count) * (width + 1));
    for (int i = 0; i < count; ++i) {
        QByteArray line = "line " + QByteArray::number(i) + " ";
        line += QByteArray(std::max<qsizetype>(0, width - line.size()), 'x');
        text += line + '\n';
    }
    return text;
}

QByteArray controlCharacters()
{
    QString text;
    for (char16_t c = 0; c < 0x20; ++c)
        text += QChar(c);
    text += QChar(0x7f);
    text += "\r\nafter CR LF\rafter CR";
    text += QChar(0x85);                 // next line
    text += QChar(0x2028);               // line separator
    text += QChar(0x2029);               // paragraph separator
    text += QChar(0xfeff);               // byte order mark
    text += QChar(0xfffc);               // object replacement
    text += QChar(0xffff);               // not a character
    text += "\t\f\v end";
    return text.toUtf8();
}

QByteArray rightToLeft()
{
    return QString::fromUtf8("שלום עולם\n"
                             "مرحبا بالعالم ٧٨٩ - ٤٥٦ = ١٢٣\n"
                             "\u202e   729 - 546 = 183\u202c\n" // a result line, written backwards
                             "\u200fabc \u202bעברית\u202c def\u200e\n"
                             "\u2067\u05d0\u2069 isolated")
        .toUtf8();
}

QByteArray invalidUtf8()
{
    static const char bytes[] = "broken: \xff\xfe \xc3\x28 \xa0\xa1 \xe2\x28\xa1 \xf0\x90\x28\xbc \xed\xa0\x80 "
                                "\xf8\x88\x80\x80\x80 \xc0\xaf overlong\n\x80\x80\x80\nnul \0 inside\ntruncated \xe2\x82";
    return QByteArray(bytes, sizeof bytes - 1);
}

} // namespace

class BadInputTest : public QObject, private WindowFixture {
    Q_OBJECT


    void click(const QString& digits)
    {
        for (QChar digit : digits)
            QTest::mouseClick(keyShowing(form.get(), digit), Qt::LeftButton);
    }

    void pasteAtEnd(QMimeData* data)
    {
        QApplication::clipboard()->setMimeData(data);
        memo(form.get())->setFocus();
        memo(form.get())->moveCursor(QTextCursor::End);
        QTest::keyClick(memo(form.get()), Qt::Key_V, Qt::ControlModifier);
    }

private slots:
    void init()
    {
        QVERIFY(openWindow());
    }

    void cleanup()
    {
        closeWindow();
        QApplication::clipboard()->clear();
    }

    void pasteAfterPuzzle_data()
    {
        QTest::addColumn<QByteArray>("pasted"); // the clipboard's text/plain
        QTest::addColumn<int>("atLeast");       // characters the text box must have gained
        QTest::newRow("10 MB") << manyLines(10'000, 1'000) << 10'000'000;
        QTest::newRow("100 000 lines") << manyLines(100'000, 8) << 100'000 * 9;
        QTest::newRow("one line of 2 MB") << QByteArray("word ").repeated(400'000) << 2'000'000;
        // One unbroken word wraps letter by letter, at a cost that grows with
        // the square of its length: a tenth of a megabyte is already a second.
        QTest::newRow("one word of 100 000 letters") << QByteArray(100'000, 'w') << 100'000;
        QTest::newRow("one line of 2 MB of spaces") << QByteArray(2'000'000, ' ') << 2'000'000;
        QTest::newRow("control characters") << controlCharacters() << 20;
        QTest::newRow("right to left") << rightToLeft() << 60;
        QTest::newRow("invalid UTF-8") << invalidUtf8() << 40;
    }

    void pasteAfterPuzzle()
    {
        QFETCH(QByteArray, pasted);
        QFETCH(int, atLeast);
        auto* data = new QMimeData;
        data->setData("text/plain", pasted);
        pasteAtEnd(data);
        const QString afterPaste = memoLines(memo(form.get()));
        QVERIFY(afterPaste.startsWith(puzzleText()));
        QVERIFY2(afterPaste.size() >= puzzleText().size() + atLeast, qPrintable(QString::number(afterPaste.size())));

        // Play on below it, Solve and Reset all work as from a fresh start.
        click("82");
        QCOMPARE(answerLabel(form.get())->text(), QString("729 - 456 <> 183"));
        QTest::mouseClick(control(form.get(), "solveButton"), Qt::LeftButton);
        QCOMPARE(memoLines(memo(form.get())), puzzleText() + solveReport());
        QCOMPARE(digits(form.get()), QString("789456123"));

        auto* again = new QMimeData; // the same again, below the report
        again->setData("text/plain", pasted);
        pasteAtEnd(again);
        QVERIFY(memoLines(memo(form.get())).startsWith(puzzleText() + solveReport()));
        QTest::mouseClick(control(form.get(), "resetButton"), Qt::LeftButton);
        QCOMPARE(memoLines(memo(form.get())), puzzleText());
        QCOMPARE(memo(form.get())->toPlainText(), puzzleText());
        QCOMPARE(answerLabel(form.get())->text(), resetAnswer);
        QCOMPARE(sounds, QStringList{soundnames::sigh});
    }

    // Nothing the text box can take: nothing changes.
    void pasteWithoutText()
    {
        auto* data = new QMimeData;
        data->setImageData(QImage(16, 16, QImage::Format_RGB32));
        pasteAtEnd(data);
        QCOMPARE(memo(form.get())->toPlainText(), puzzleText());
        QTest::mouseClick(control(form.get(), "resetButton"), Qt::LeftButton);
        QCOMPARE(memo(form.get())->toPlainText(), puzzleText());
    }

    // Typed rather than pasted: control keys and odd characters one by one.
    void typedAfterPuzzle()
    {
        memo(form.get())->setFocus();
        memo(form.get())->moveCursor(QTextCursor::End);
        for (const QString& typed : {QString(QChar(0)), QString("\x1b"), QString("\x7f"), QString(QChar(0x2028)),
                                     QString(QChar(0x2029)), QString(QChar(0x202e)), QString("\t"), QString("\r")})
            QTest::sendKeyEvent(QTest::Click, memo(form.get()), Qt::Key_unknown, typed, Qt::NoModifier);
        for (Qt::Key key : {Qt::Key_Return, Qt::Key_Enter, Qt::Key_Tab, Qt::Key_Escape, Qt::Key_Insert})
            QTest::keyClick(memo(form.get()), key);
        QVERIFY(memoLines(memo(form.get())).startsWith(puzzleText()));
        QTest::mouseClick(control(form.get(), "resetButton"), Qt::LeftButton);
        QCOMPARE(memoLines(memo(form.get())), puzzleText());
    }
};

int main(int argc, char** argv)
{
    dorvane::platform::Application app(argc, argv);
    BadInputTest test;
    return QTest::qExec(&test, argc, argv);
}
#include "tst_badinput.moc"

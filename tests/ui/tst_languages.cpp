// SPDX-FileCopyrightText: 2026 Dorvane Games
// SPDX-License-Identifier: MIT
// The window in each language the game speaks, played end to end from the
// shared table of each language's words; and in the pseudo-language, where
// any English word a player meets is one that bypassed the catalogue.

#include "announcer.h"
#include "application.h"
#include "dorvane_config.h"
#include "gamewindow.h"
#include "language.h"
#include "shareddata.h"
#include "sound.h"
#include "windowfixture.h"
#include "words.h"

#include <QAbstractButton>
#include <QCoreApplication>
#include <QLabel>
#include <QMessageBox>
#include <QRegularExpression>
#include <QTest>
#include <QTimer>

namespace {

// The error box's text and its button's caption, for an error that is no
// standard exception escaping a sound.
struct ErrorBoxSeen {
    QString text, button;
};

} // namespace

class LanguagesTest : public QObject, private WindowFixture {
    Q_OBJECT

    QString spoken() { return form->findChild<Announcer*>()->message(); }

    void click(const QString& digits)
    {
        for (QChar digit : digits)
            QTest::mouseClick(gamewindow::keyShowing(form.get(), digit), Qt::LeftButton);
    }

    ErrorBoxSeen errorBoxForUnnamedError()
    {
        dorvane::platform::setSoundListener([](const QString&) { throw 42; });
        ErrorBoxSeen seen;
        QTimer poll;
        connect(&poll, &QTimer::timeout, [&] {
            if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
                seen = {box->text(), box->buttons().value(0)->text()};
                box->buttons().value(0)->click();
            }
        });
        poll.start(5);
        click("11");
        listenForSounds();
        return seen;
    }

private slots:
    void cleanup()
    {
        closeWindow();
        dorvane::platform::useLanguage({});
    }

    void playsInItsLanguage_data() { shareddata::languageRows(); }

    void playsInItsLanguage()
    {
        QFETCH(QString, language);
        QFETCH(QString, solveCaption);
        QFETCH(QString, resetCaption);
        QFETCH(QString, firstLine);
        QFETCH(QString, resetSpoken);
        QFETCH(QString, holdsSpoken);
        QFETCH(QString, report);
        QFETCH(QString, solveSpoken);
        QFETCH(QString, unknownError);
        QCOMPARE(dorvane::platform::useLanguage({language.toStdString()}), language);
        QVERIFY(openWindow());
        QPlainTextEdit* memo = gamewindow::memo(form.get());
        const QString puzzle = memo->toPlainText();
        QCOMPARE(puzzle.section('\n', 0, 0), firstLine);
        QCOMPARE(gamewindow::answerLabel(form.get())->text(), gamewindow::resetAnswer);
        QTest::mouseClick(gamewindow::buttonShowing(form.get(), resetCaption), Qt::LeftButton);
        QTRY_COMPARE(spoken(), resetSpoken);
        click("8245");
        QCOMPARE(gamewindow::answerLabel(form.get())->text(), QString("729 - 546 = 183"));
        QTRY_COMPARE(spoken(), holdsSpoken);
        QCOMPARE(sounds, QStringList({"balloon.wav", "tada.wav"}));
        QAbstractButton* solve = gamewindow::buttonShowing(form.get(), solveCaption);
        QTest::mouseClick(solve, Qt::LeftButton);
        QCOMPARE(memo->toPlainText(), puzzle + report);
        QVERIFY(!solve->isEnabled());
        QTRY_COMPARE(spoken(), solveSpoken);
        QTest::mouseClick(gamewindow::buttonShowing(form.get(), resetCaption), Qt::LeftButton);
        QCOMPARE(memo->toPlainText(), puzzle);
        const ErrorBoxSeen box = errorBoxForUnnamedError();
        QCOMPARE(box.text, unknownError);
        // Qt's own word for the box's button, in the same language.
        QCOMPARE(box.button, QCoreApplication::translate("QPlatformTheme", "OK"));
    }

#ifndef Q_OS_WIN
    void systemLanguages_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("lcAll");
        QTest::addColumn<QString>("lcMessages");
        QTest::addColumn<QString>("lang");
        QTest::addColumn<QString>("spoken");
        QTest::newRow("LANGUAGE first, under the C locale too") << "xx:de:fr" << "" << "" << "C" << "de";
        QTest::newRow("LC_ALL before LANG") << "" << "fr_FR.UTF-8" << "" << "de_DE.UTF-8" << "fr";
        QTest::newRow("LC_MESSAGES before LANG") << "" << "" << "pl_PL.UTF-8" << "ru_RU.UTF-8" << "pl";
        QTest::newRow("LANG alone") << "" << "" << "" << "uk_UA.UTF-8" << "uk";
        QTest::newRow("only the first locale set counts") << "" << "C.UTF-8" << "" << "de_DE.UTF-8" << "en";
        QTest::newRow("none of the game's") << "ja" << "" << "" << "ko_KR.UTF-8" << "en";
        QTest::newRow("nothing set") << "" << "" << "" << "" << "en";
    }

    // What the desktop asks for, as the game reads its environment.
    void systemLanguages()
    {
        QFETCH(QString, language);
        QFETCH(QString, lcAll);
        QFETCH(QString, lcMessages);
        QFETCH(QString, lang);
        QFETCH(QString, spoken);
        const char* names[] = {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"};
        const QString values[] = {language, lcAll, lcMessages, lang};
        QByteArray before[4];
        for (int n = 0; n < 4; ++n) {
            before[n] = qgetenv(names[n]);
            qputenv(names[n], values[n].toUtf8());
        }
        const QString used = dorvane::platform::useLanguage(dorvane::platform::systemLanguages());
        for (int n = 0; n < 4; ++n)
            qputenv(names[n], before[n]);
        QCOMPARE(used, spoken);
    }
#endif

    // Qt's own words come in each of the game's languages too: Debian's Qt
    // translations, on Windows the ones the game carries beside itself.
    void qtSpeaksTheLanguage_data() { shareddata::languageRows(); }

    void qtSpeaksTheLanguage()
    {
        QFETCH(QString, language);
        QCOMPARE(dorvane::platform::useLanguage({language.toStdString()}), language);
        const QString cancel = QCoreApplication::translate("QPlatformTheme", "Cancel");
        QVERIFY2(!cancel.isEmpty() && cancel != QLatin1String("Cancel"), qPrintable(cancel));
        dorvane::platform::useLanguage({"xx"});
        QCOMPARE(QCoreApplication::translate("QPlatformTheme", "Cancel"), QString("Cancel"));
    }

    // The error box's button is Qt's: Spanish has a word of its own for it.
    void errorBoxButtonInTheLanguage_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("button");
        QTest::newRow("Spanish") << "es" << "Aceptar";
        QTest::newRow("none of the game's") << "xx" << "OK";
    }

    void errorBoxButtonInTheLanguage()
    {
        QFETCH(QString, language);
        dorvane::platform::useLanguage({language.toStdString()});
        QVERIFY(openWindow());
        QTEST(errorBoxForUnnamedError().button, "button");
    }

    // In the pseudo-language every letter of the catalogue's words is
    // accented: a plain letter anywhere the player reads or hears is a word
    // the game wrote past the catalogue. Only the names stay: the window's
    // title and the maker's credit line, which are build settings.
    void nothingBypassesTheCatalogue()
    {
        QCOMPARE(dorvane::platform::useLanguage({"qps"}), QString("qps"));
        QVERIFY(openWindow());
        QList<std::pair<QString, QString>> seen; // where, and what a player reads or hears there
        const auto look = [&](const QString& when) {
            for (QWidget* widget : form->findChildren<QWidget*>()) {
                const QString where = when + ", " + widget->objectName();
                if (auto* button = qobject_cast<QAbstractButton*>(widget))
                    seen.append({where, button->text()});
                if (auto* label = qobject_cast<QLabel*>(widget); label && label->text() != DORVANE_CREDIT_TEXT)
                    seen.append({where, label->text()});
                seen.append({where + " (name)", widget->accessibleName()});
                seen.append({where + " (description)", widget->accessibleDescription()});
                seen.append({where + " (tip)", widget->toolTip()});
            }
            seen.append({when + ", the text box", gamewindow::memo(form.get())->toPlainText()});
            seen.append({when + ", heard", spoken()});
        };
        look("at the start");
        click("82");
        QTRY_VERIFY(!spoken().isEmpty());
        look("after an exchange");
        const QString solveCaption = QString::fromStdString(dorvane::translate("Solve"));
        QTest::mouseClick(gamewindow::buttonShowing(form.get(), solveCaption), Qt::LeftButton);
        QTRY_VERIFY(spoken().contains("1296"));
        look("after Solve");
        seen.append({"the error box", errorBoxForUnnamedError().text});
        QCOMPARE(form->windowTitle(), QString("Dorvane"));
        const QRegularExpression plainLetter("[A-Za-z]");
        QStringList bypassing;
        for (const auto& [where, text] : seen)
            if (text.contains(plainLetter))
                bypassing << where + ": " + text;
        QVERIFY2(bypassing.isEmpty(), qPrintable(bypassing.join("\n")));
    }
};

int main(int argc, char** argv)
{
    dorvane::platform::Application app(argc, argv);
    LanguagesTest test;
    return QTest::qExec(&test, argc, argv);
}
#include "tst_languages.moc"

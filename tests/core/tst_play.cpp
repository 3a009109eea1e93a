// SPDX-FileCopyrightText: 2026 Dorvane Games
//
// SPDX-License-Identifier: MIT

// The rules of play with no window: Play with the text box as plain text,
// through a view that records what it is told. The cases
// are the tables the window's and the page's tests play too.

#include "errorbox.h"
#include "play.h"
#include "shareddata.h"
#include "sounds.h"
#include "textlines.h"
#include "words.h"

#include <QTest>

#include <algorithm>
#include <exception>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace {

const std::string puzzle = shareddata::layoutText(QStringLiteral("textBox")).toStdString();
const std::string report = shareddata::solveReport().toStdString();

// Everything the play tells its view, in order. The call named by failing
// throws instead, as a front end's might.
class RecordingView : public dorvane::PlayView {
public:
    void showKeys(const dorvane::Keypad& keypad) override
    {
        failIf("showKeys");
        drawn = keypad;
    }
    void showAnswer(const dorvane::Answer& answer) override
    {
        failIf("showAnswer");
        answers.push_back(answer);
    }
    void showSolved(const dorvane::Solved& found) override { solved.push_back(found); }
    void playSound(const std::string& name) override
    {
        failIf("playSound");
        sounds.push_back(name);
        // A sound goes with the answer just shown.
        soundAfter.push_back(answers.size());
    }
    void setSolveEnabled(bool enabled) override { solveEnabled = enabled; }

    std::string failing;
    dorvane::Keypad drawn{}; // the keys as last drawn
    std::vector<dorvane::Answer> answers;
    std::vector<dorvane::Solved> solved;
    std::vector<std::string> sounds;
    std::vector<size_t> soundAfter; // how many answers had been shown before each sound
    bool solveEnabled = false;

private:
    void failIf(const char* call)
    {
        if (failing == call)
            throw std::runtime_error(failing + " failed");
    }
};

// The digits in slot order, e.g. "789456123".
std::string digitsOf(const dorvane::Keypad& keypad)
{
    std::string text;
    for (int slot = 1; slot <= dorvane::Keypad::slotCount; ++slot)
        text += char('0' + keypad.digit(slot));
    return text;
}

// The whole game as a front end holds it: the text box and the view.
struct Game {
    explicit Game(std::string text = puzzle) : memo(std::move(text))
    {
        view.drawn.swapKeys(1, 9); // not yet drawn: the start must draw them
        dorvane::StringLines lines(memo);
        play.start(lines);
    }

    // Digits click the key showing them; R is Reset, S is Solve, - and = the
    // signs, which a front end shows disabled. A disabled Solve takes no click.
    // A click whose handler throws counts as an error, and play goes on.
    bool click(const QString& clicks)
    {
        dorvane::StringLines lines(memo);
        for (QChar c : clicks) {
            try {
                if (c == 'R') {
                    play.reset(lines);
                } else if (c == 'S') {
                    if (view.solveEnabled)
                        play.solve(lines);
                } else if (c.isDigit()) {
                    const int slot = play.keypad().slotOf(c.digitValue());
                    if (slot == 0)
                        return false;
                    play.pressKey(slot);
                } else if (c != '-' && c != '=') {
                    return false;
                }
            } catch (const std::runtime_error&) {
                ++errors;
            }
        }
        return true;
    }

    std::string digits() const { return digitsOf(play.keypad()); }

    RecordingView view;
    dorvane::Play play{view};
    std::string memo;
    int errors = 0;
};

// Whether the three rows of digits, e.g. "729546183", read as a true equation.
bool holdsFor(const std::string& digits)
{
    return std::stoi(digits.substr(0, 3)) - std::stoi(digits.substr(3, 3)) == std::stoi(digits.substr(6, 3));
}

// Text typed as the tables write it: a Shift+Enter (\S) in plain text lines
// is a line break, as in the page's text area.
std::string typedText(const QString& typed)
{
    return QString(typed).replace(QStringLiteral("\\S"), QStringLiteral("\n")).toStdString();
}

std::string spokenFor(const dorvane::Answer& answer)
{
    return answer.text + (answer.holds ? ". The equation holds." : ". The equation does not hold.");
}

// The languages as the table lists them, as the play takes them.
std::vector<std::string> tags(const QStringList& wanted)
{
    std::vector<std::string> out;
    for (const QString& tag : wanted)
        out.push_back(tag.toStdString());
    return out;
}

} // namespace

class PlayTest : public QObject {
    Q_OBJECT
private slots:
    // English, whatever the machine's own language: the play's words are the catalogue's.
    void init()
    {
        QCOMPARE(dorvane::useLanguage({}), std::string_view("en"));
    }

    void cleanup()
    {
        dorvane::useLanguage({});
    }

    void start()
    {
        Game game;
        QCOMPARE(game.digits(), std::string("789456123"));
        QCOMPARE(game.view.answers.size(), size_t(1));
        QCOMPARE(game.view.answers[0].text, std::string("789 - 456 <> 123"));
        QVERIFY(!game.view.answers[0].holds);
        QCOMPARE(game.view.answers[0].spoken, std::string("789 - 456 <> 123. The equation does not hold."));
        QVERIFY(game.view.sounds.empty());
        QVERIFY(game.view.solveEnabled);
        QCOMPARE(game.memo, puzzle);
        QCOMPARE(game.view.drawn, game.play.keypad());
        QCOMPARE(game.play.introLineCount(), int(QString::fromStdString(puzzle).count('\n')));
    }

    void play_data()
    {
        shareddata::playRows();
    }

    void play()
    {
        QFETCH(QString, clicks);
        QFETCH(QString, keys);
        QFETCH(QString, shown);
        QFETCH(QStringList, heard);
        Game game;
        QVERIFY(game.click(clicks));
        QCOMPARE(game.digits(), keys.toStdString());
        QCOMPARE(digitsOf(game.view.drawn), keys.toStdString());
        QCOMPARE(game.errors, 0);
        const dorvane::Answer& last = game.view.answers.back();
        QCOMPARE(last.text, shown.toStdString());
        QCOMPARE(last.holds, holdsFor(game.digits()));
        QCOMPARE(last.spoken, spokenFor(last));
        QStringList sounds;
        for (const std::string& name : game.view.sounds)
            sounds << QString::fromStdString(name);
        QCOMPARE(sounds, heard);
        // Each exchange shows its answer, then cheers exactly when it holds.
        for (size_t n = 0; n < game.view.sounds.size(); ++n) {
            const size_t shownBefore = game.view.soundAfter[n];
            QVERIFY(shownBefore > 0);
            const dorvane::Answer& answer = game.view.answers[shownBefore - 1];
            QCOMPARE(game.view.sounds[n], std::string(answer.holds ? dorvane::sounds::cheer : dorvane::sounds::sigh));
        }
        for (const dorvane::Answer& answer : game.view.answers)
            QCOMPARE(answer.spoken, spokenFor(answer));
        // Solve stays off from a Solve to the next Reset, its report below the puzzle.
        const bool solved = clicks.lastIndexOf('S') > clicks.lastIndexOf('R');
        QCOMPARE(game.view.solveEnabled, !solved);
        QCOMPARE(game.memo, solved ? puzzle + report : puzzle);
        QCOMPARE(game.view.solved.size(), size_t(clicks.count('S')));
    }

    void viewErrors_data()
    {
        shareddata::viewErrorRows();
    }

    // A front end that fails while the play tells it what happened finds the
    // play settled: the exchange or Reset done, no key left chosen.
    void viewErrors()
    {
        QFETCH(QString, failing);
        QFETCH(QString, clicks);
        QFETCH(QString, after);
        QFETCH(QString, keys);
        QFETCH(int, errors);
        Game game;
        game.view.failing = failing.toStdString();
        QVERIFY(game.click(clicks));
        game.view.failing.clear();
        QVERIFY(game.click(after));
        QCOMPARE(game.digits(), keys.toStdString());
        QCOMPARE(game.errors, errors);
        QCOMPARE(game.view.drawn, game.play.keypad());
    }

    void solve_data()
    {
        shareddata::solveRows();
    }

    // From wherever play stands, Solve resets, lists both answers and says them.
    void solve()
    {
        QFETCH(QString, before);
        QFETCH(QString, typed);
        Game game;
        QVERIFY(game.click(before));
        game.memo += typedText(typed);
        const size_t soundsBefore = game.view.sounds.size();
        const size_t solvedBefore = game.view.solved.size();
        QVERIFY(game.click("S"));
        QCOMPARE(game.memo, puzzle + report);
        QVERIFY(!game.view.solveEnabled);
        QCOMPARE(game.digits(), std::string("789456123"));
        QCOMPARE(game.view.answers.back().text, std::string(dorvane::resetAnswer));
        QVERIFY(!game.view.answers.back().holds);
        QCOMPARE(game.view.sounds.size(), soundsBefore);
        QCOMPARE(game.view.solved.size(), solvedBefore + 1);
        const dorvane::Solved& solved = game.view.solved.back();
        QCOMPARE(solved.count, 1296);
        QCOMPARE(solved.answers.size(), size_t(2));
        const int first[] = {2, 8, 4, 5, 729, 546, 183}, second[] = {3, 9, 4, 6, 783, 654, 129};
        for (const auto& [answer, expected] : {std::pair{solved.answers[0], first}, {solved.answers[1], second}}) {
            const int got[] = {answer.i, answer.j, answer.k, answer.l, answer.top, answer.middle, answer.bottom};
            QVERIFY(std::equal(std::begin(got), std::end(got), expected));
        }
        QCOMPARE(QString::fromStdString(solved.spoken), shareddata::solveSpoken());
        // A second Solve waits for Reset.
        QVERIFY(game.click("S"));
        QCOMPARE(game.view.solved.size(), solvedBefore + 1);
        QCOMPARE(game.memo, puzzle + report);
    }

    void resetTrims_data()
    {
        shareddata::typedRows();
    }

    // What was typed below the puzzle goes with Reset; the puzzle stays exact.
    void resetTrims()
    {
        QFETCH(QString, typed);
        Game game;
        game.memo += typedText(typed);
        QVERIFY(game.click("R"));
        QCOMPARE(game.memo, puzzle);
        QVERIFY(game.view.solveEnabled);
    }

    // Answers already in the text box are not listed again, and the words say
    // how many are new: one, or none.
    void knownAnswersLeftOut_data()
    {
        QTest::addColumn<QString>("held");
        QTest::addColumn<QString>("spoken");
        QTest::newRow("one held") << "   783 - 654 = 129\n"
                                  << "Solve found 1 answer. All 1296 pair swaps checked. Swap keys 2 and 8, then 4 "
                                     "and 5: 729 minus 546 equals 183.";
        QTest::newRow("both held") << "   729 - 546 = 183\n   783 - 654 = 129\n"
                                             << "Solve found no answer that the text box does not already hold. All "
                                                "1296 pair swaps checked.";
    }

    void knownAnswersLeftOut()
    {
        QFETCH(QString, held);
        QFETCH(QString, spoken);
        // Written into the puzzle, where Reset keeps it.
        Game game(held.toStdString() + puzzle);
        QVERIFY(game.click("S"));
        const dorvane::Solved& solved = game.view.solved.back();
        QCOMPARE(solved.count, 1296);
        QCOMPARE(solved.answers.size(), size_t(2 - held.count('\n')));
        QCOMPARE(QString::fromStdString(solved.spoken), spoken);
        QVERIFY(game.memo.ends_with("All 1296 pair swaps checked\n"));
    }

    void languageChoice_data()
    {
        shareddata::languageChoiceRows();
    }

    void languageChoice()
    {
        QFETCH(QStringList, wanted);
        QFETCH(QString, spoken);
        QCOMPARE(QString::fromUtf8(dorvane::useLanguage(tags(wanted))), spoken);
        QCOMPARE(QString::fromUtf8(dorvane::language()), spoken);
    }

    void languages_data()
    {
        shareddata::languageRows();
    }

    // Each language's words through the whole play: the answers as heard, the
    // report in the text box, what is heard after Solve, the error box.
    void languages()
    {
        QFETCH(QString, language);
        QFETCH(QString, resetSpoken);
        QFETCH(QString, holdsSpoken);
        QFETCH(QString, report);
        QFETCH(QString, solveSpoken);
        QFETCH(QString, unknownError);
        QCOMPARE(QString::fromUtf8(dorvane::useLanguage({language.toStdString()})), language);
        Game game;
        QCOMPARE(QString::fromStdString(game.view.answers.back().spoken), resetSpoken);
        QVERIFY(game.click("8245"));
        // The equation itself is the same in every language.
        QCOMPARE(game.view.answers.back().text, std::string("729 - 546 = 183"));
        QCOMPARE(QString::fromStdString(game.view.answers.back().spoken), holdsSpoken);
        QVERIFY(game.click("S"));
        QCOMPARE(QString::fromStdString(game.memo), QString::fromStdString(puzzle) + report);
        QCOMPARE(QString::fromStdString(game.view.solved.back().spoken), solveSpoken);
        QVERIFY(game.click("R"));
        QCOMPARE(game.memo, puzzle);
        QCOMPARE(QString::fromStdString(dorvane::ErrorBoxText(std::make_exception_ptr(42))), unknownError);
    }

    // The English is the English of the stored game, whichever language was in use before.
    void englishAgain()
    {
        dorvane::useLanguage({"ru"});
        QCOMPARE(dorvane::useLanguage({"xx"}), std::string_view("en"));
        Game game;
        QVERIFY(game.click("S"));
        QCOMPARE(game.memo, puzzle + report);
        QCOMPARE(QString::fromStdString(game.view.solved.back().spoken), shareddata::solveSpoken());
        QCOMPARE(dorvane::ErrorBoxText(std::make_exception_ptr(42)), std::string("Unknown error."));
    }
};

QTEST_APPLESS_MAIN(PlayTest)
#include "tst_play.moc"

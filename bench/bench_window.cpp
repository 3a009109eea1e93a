// SPDX-FileCopyrightText: 2026 Dorvane Games
// SPDX-License-Identifier: MIT
// The latency of the window's clicks, on the real window under the offscreen
// platform: one exchange, Solve and Reset, then Reset and Solve with a text
// box the player has filled, the search alone on the keypad, and pastes
// at the end of the text box (one long word, words, lines) until drawn.
//
// Run: build/bench/bench/dorvane_bench_window [--benchmark_filter=REGEX]
// Each is run several times; the medians are the figures to read.

#include "U_Dorvane.h"
#include "application.h"
#include "keypad.h"
#include "solver.h"
#include "sound.h"

#include <QClipboard>
#include <QFile>
#include <QMap>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <QTextBlock>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cctype>
#include <memory>
#include <string>
#include <vector>

namespace {

GameWindow* form = nullptr;
QString statement;   // the text box as the game starts
QString solveReport; // what Solve adds below it

template <class T = QPushButton>
T* control(const char* name)
{
    T* found = form->findChild<T*>(QString::fromLatin1(name));
    if (!found)
        qFatal("no control %s", name);
    return found;
}

QPlainTextEdit* memo()
{
    return control<QPlainTextEdit>("textBox");
}

void click(QAbstractButton* button)
{
    QTest::mouseClick(button, Qt::LeftButton);
}

// The game as it starts: the keys reset and the statement alone in the text box.
void startAgain()
{
    click(control("resetButton"));
    memo()->setPlainText(statement);
}

// Lets the window catch up (repaints, relayout) outside the timed part.
void settle()
{
    QCoreApplication::processEvents();
}

const std::string reportEnd = "All 1296 pair swaps checked";

bool memoEndsWithReport()
{
    return memo()->toPlainText().endsWith(QString::fromStdString(reportEnd) + '\n');
}

// ---- the puzzle alone -------------------------------------------------------

// The text box's list of lines, in memory; lines compared ignoring case.
class MemoryReport : public dorvane::ReportLines {
public:
    void Add(const std::string& line) override { lines.push_back(line); }
    int IndexOf(const std::string& wanted) const override
    {
        const auto same = [](char a, char b) { return std::tolower((unsigned char)a) == std::tolower((unsigned char)b); };
        for (size_t i = 0; i < lines.size(); ++i)
            if (lines[i].size() == wanted.size() && std::equal(lines[i].begin(), lines[i].end(), wanted.begin(), same))
                return int(i);
        return -1;
    }
    std::vector<std::string> lines;
};

void CoreSearch(benchmark::State& state)
{
    const dorvane::Keypad start;
    std::vector<std::string> puzzle;
    for (const QString& line : statement.split('\n'))
        puzzle.push_back(line.toStdString());
    puzzle.pop_back();
    for (auto _ : state) {
        MemoryReport report;
        report.lines = puzzle;
        report.Add("Starting from the orignal (reset) position...");
        benchmark::DoNotOptimize(dorvane::solveTwoSwaps(start, report));
        if (report.lines.size() != puzzle.size() + 7)
            state.SkipWithError("the search found other answers");
    }
}
BENCHMARK(CoreSearch)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);

// ---- clicks on the window with the puzzle text alone ------------------------

// Slots 2 and 8: each iteration exchanges them, the next one back again.
void KeyExchange(benchmark::State& state)
{
    QPushButton* first = control("key2");
    QPushButton* second = control("key8");
    click(control("resetButton"));
    for (auto _ : state) {
        click(first);
        click(second);
    }
    settle();
    const QString answer = control<QLabel>("answerLine")->text();
    if (answer != "729 - 456 <> 183" && answer != "789 - 456 <> 123")
        state.SkipWithError("the exchange did not show its answer");
    click(control("resetButton"));
}
BENCHMARK(KeyExchange)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);

void Reset(benchmark::State& state)
{
    QPushButton* reset = control("resetButton");
    for (auto _ : state)
        click(reset);
    if (memo()->toPlainText() != statement)
        state.SkipWithError("Reset left other text than the puzzle");
}
BENCHMARK(Reset)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);

void ResetAfterSolve(benchmark::State& state)
{
    QPushButton* reset = control("resetButton");
    for (auto _ : state) {
        state.PauseTiming();
        click(control("solveButton"));
        settle();
        state.ResumeTiming();
        click(reset);
    }
    if (memo()->toPlainText() != statement)
        state.SkipWithError("Reset left other text than the puzzle");
}
BENCHMARK(ResetAfterSolve)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);

void Solve(benchmark::State& state)
{
    QPushButton* solve = control("solveButton");
    for (auto _ : state) {
        click(solve);
        state.PauseTiming();
        const bool reported = memoEndsWithReport();
        click(control("resetButton"));
        settle();
        state.ResumeTiming();
        if (!reported)
            state.SkipWithError("Solve wrote no report");
    }
}
BENCHMARK(Solve)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);

// ---- the same clicks with a text box the player has filled ------------------

enum Place { Below, Above, Inside };

// What the player typed: `lines` lines of some forty letters, or one line of
// `length` letters, in words, when lines is 1. (A line with no space at all
// is laid out by the text box itself in a time that grows with the square of
// its length: a 10 MB one never finishes being pasted.)
QString typedText(int lines, int length)
{
    QString text;
    if (lines == 1) {
        const QString words = QStringLiteral("one long line of words ");
        return words.repeated(length / words.size()) + QString(length % words.size(), 'x') + '\n';
    }
    text.reserve(lines * 40);
    for (int i = 0; i < lines; ++i)
        text += QStringLiteral("a line the player typed, number %1\n").arg(i);
    return text;
}

// Puts the game back to its start and types the text at the place.
void fill(Place place, const QString& text)
{
    startAgain();
    QTextCursor cursor(memo()->document());
    if (place == Below)
        cursor.movePosition(QTextCursor::End);
    else if (place == Inside)
        cursor = QTextCursor(memo()->document()->findBlockByNumber(2)); // the empty line under the credit
    cursor.insertText(text);
    settle();
}

// Reset keeps as many lines as the puzzle has: below the puzzle the typed
// text goes, above or inside it the first lines stay and Solve's search
// reads them.
QString keptByReset(const QString& text)
{
    const qsizetype puzzleLines = statement.count('\n');
    qsizetype at = 0;
    for (qsizetype line = 0; line < puzzleLines && at >= 0; ++line)
        at = text.indexOf('\n', at) + 1;
    return text.left(at);
}

template <bool solve>
void FilledClick(benchmark::State& state, Place place, int lines, int length)
{
    const QString text = typedText(lines, length);
    QPushButton* button = control(solve ? "solveButton" : "resetButton");
    bool right = true;
    for (auto _ : state) {
        state.PauseTiming();
        fill(place, text);
        const QString expected = keptByReset(memo()->toPlainText()) + (solve ? solveReport : QString());
        state.ResumeTiming();
        click(button);
        state.PauseTiming();
        right = right && memo()->toPlainText() == expected;
        settle();
        state.ResumeTiming();
    }
    state.counters["lines"] = double(lines);
    if (!right)
        state.SkipWithError(solve ? "Solve left other text" : "Reset left other text");
    startAgain();
}

void registerFilled()
{
    struct Case { const char* name; Place place; };
    for (const Case& where : {Case{"below", Below}, Case{"above", Above}}) {
        for (int lines : {1000, 10000, 100000}) {
            const int iterations = lines >= 100000 ? 5 : 20;
            const std::string suffix = std::string(where.name) + "/" + std::to_string(lines) + "_lines";
            benchmark::RegisterBenchmark(("Reset_" + suffix).c_str(), FilledClick<false>, where.place, lines, 0)
                ->Unit(benchmark::kMillisecond)->Iterations(iterations)->Repetitions(3)->ReportAggregatesOnly(true);
            benchmark::RegisterBenchmark(("Solve_" + suffix).c_str(), FilledClick<true>, where.place, lines, 0)
                ->Unit(benchmark::kMillisecond)->Iterations(iterations)->Repetitions(3)->ReportAggregatesOnly(true);
        }
    }
    const int tenMegabytes = 10 * 1024 * 1024;
    for (const Case& where : {Case{"below", Below}, Case{"inside", Inside}}) {
        const std::string suffix = std::string(where.name) + "/one_10MB_line";
        benchmark::RegisterBenchmark(("Reset_" + suffix).c_str(), FilledClick<false>, where.place, 1, tenMegabytes)
            ->Unit(benchmark::kMillisecond)->Iterations(2)->Repetitions(3)->ReportAggregatesOnly(true);
        benchmark::RegisterBenchmark(("Solve_" + suffix).c_str(), FilledClick<true>, where.place, 1, tenMegabytes)
            ->Unit(benchmark::kMillisecond)->Iterations(2)->Repetitions(3)->ReportAggregatesOnly(true);
    }
}

// ---- a paste (Ctrl+V) at the end of the text box, until it is drawn ------------

// The pastes, by name, as bench/web/paste.mjs pastes them into Chromium's text area.
QMap<QString, QString> pastes()
{
    QFile table(QStringLiteral(DORVANE_BENCH_PASTES));
    if (!table.open(QIODevice::ReadOnly | QIODevice::Text))
        qFatal("cannot read %s", DORVANE_BENCH_PASTES);
    QMap<QString, QString> texts;
    for (const QString& row : QString::fromUtf8(table.readAll()).split('\n', Qt::SkipEmptyParts)) {
        const QStringList cells = row.split('\t');
        if (row.startsWith('#') || cells.size() != 3)
            continue;
        texts[cells[0]] = QString(cells[1]).replace(QStringLiteral("\\n"), QStringLiteral("\n")).repeated(cells[2].toInt());
    }
    return texts;
}

void Paste(benchmark::State& state, const QString& text)
{
    for (auto _ : state) {
        state.PauseTiming();
        startAgain();
        memo()->moveCursor(QTextCursor::End);
        QGuiApplication::clipboard()->setText(text);
        settle();
        state.ResumeTiming();
        memo()->paste();
        memo()->repaint();
        settle();
    }
    startAgain();
}

// After a paste: the cursor moved one place back, until it is drawn.
void StepBack(benchmark::State& state, const QString& text)
{
    click(control("resetButton"));
    memo()->setPlainText(statement + text);
    memo()->moveCursor(QTextCursor::End);
    memo()->ensureCursorVisible();
    settle();
    for (auto _ : state) {
        QTest::keyClick(memo(), Qt::Key_Left);
        memo()->repaint();
        settle();
    }
    startAgain();
}

void registerPastes()
{
    const QMap<QString, QString> texts = pastes();
    for (auto paste = texts.begin(); paste != texts.end(); ++paste)
        benchmark::RegisterBenchmark(("Paste_" + paste.key()).toStdString().c_str(), Paste, paste.value())
            ->Unit(benchmark::kMillisecond)->Iterations(paste.value().size() > 2 * 1024 * 1024 ? 2 : 5)->Repetitions(3)
            ->ReportAggregatesOnly(true);
    benchmark::RegisterBenchmark("StepBack_after_10MB_of_words", StepBack, texts.value("10MB_of_words"))
        ->Unit(benchmark::kMillisecond)->Iterations(5)->Repetitions(3)->ReportAggregatesOnly(true);
}

} // namespace

int main(int argc, char** argv)
{
    benchmark::Initialize(&argc, argv);
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    dorvane::platform::Application application(argc, argv);
    dorvane::platform::setSoundListener([](const QString&) {}); // the clicks, not the speaker

    auto window = std::make_unique<GameWindow>();
    form = window.get();
    form->show();
    if (!QTest::qWaitForWindowExposed(form))
        qFatal("the window did not show");
    statement = memo()->toPlainText();
    click(control("solveButton"));
    solveReport = memo()->toPlainText().mid(statement.size());
    click(control("resetButton"));

    registerFilled();
    registerPastes();
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}

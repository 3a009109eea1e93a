// SPDX-FileCopyrightText: 2026 Dorvane Games
// SPDX-License-Identifier: MIT
// The game started as a shortcut starts it, with a "Run:" setting: its window
// first shows maximised, minimised or in its stored place. The game runs on
// the real windows platform, on the display Wine was given.

#include <QTest>

#include <windows.h>

#include <vector>

namespace {

struct Found {
    DWORD process;
    HWND window = nullptr;
};

BOOL CALLBACK findGameWindow(HWND window, LPARAM data)
{
    auto* found = reinterpret_cast<Found*>(data);
    DWORD process = 0;
    GetWindowThreadProcessId(window, &process);
    wchar_t title[64] = {};
    GetWindowTextW(window, title, 64);
    if (process == found->process && QString::fromWCharArray(title) == QLatin1String("Dorvane")) {
        found->window = window;
        return FALSE;
    }
    return TRUE;
}

// This program's environment without the platform the tests run on.
std::vector<wchar_t> gameEnvironment()
{
    std::vector<wchar_t> block;
    wchar_t* all = GetEnvironmentStringsW();
    for (const wchar_t* entry = all; *entry; entry += wcslen(entry) + 1) {
        if (wcsncmp(entry, L"QT_QPA_PLATFORM=", 16) != 0)
            block.insert(block.end(), entry, entry + wcslen(entry) + 1);
    }
    FreeEnvironmentStringsW(all);
    block.push_back(0);
    return block;
}

} // namespace

class StartupTest : public QObject {
    Q_OBJECT
private slots:
    void showCommand_data()
    {
        QTest::addColumn<int>("command");
        QTest::addColumn<bool>("maximised");
        QTest::addColumn<bool>("minimised");
        QTest::newRow("normal window") << SW_SHOWNORMAL << false << false;
        QTest::newRow("maximised") << SW_SHOWMAXIMIZED << true << false;
        QTest::newRow("minimised") << SW_SHOWMINNOACTIVE << false << true;
    }

    void showCommand()
    {
        QFETCH(int, command);
        STARTUPINFOW startup{};
        startup.cb = sizeof startup;
        startup.dwFlags = STARTF_USESHOWWINDOW;
        startup.wShowWindow = WORD(command);
        PROCESS_INFORMATION game{};
        std::wstring commandLine = L"\"" DORVANE_GAME L"\"";
        std::vector<wchar_t> environment = gameEnvironment();
        QVERIFY(CreateProcessW(nullptr, commandLine.data(), nullptr, nullptr, FALSE, CREATE_UNICODE_ENVIRONMENT,
                               environment.data(), nullptr, &startup, &game));
        Found found{game.dwProcessId};
        QTRY_VERIFY_WITH_TIMEOUT((EnumWindows(findGameWindow, LPARAM(&found)), found.window), 30000);
        QTRY_VERIFY(IsWindowVisible(found.window) || IsIconic(found.window));
        // The show command takes effect as the window first shows.
        QFETCH(bool, maximised);
        QFETCH(bool, minimised);
        // (Waited for without failing here: the game is closed first.)
        QTest::qWaitFor([&] {
            return bool(IsZoomed(found.window)) == maximised && bool(IsIconic(found.window)) == minimised;
        });
        const bool wasMaximised = IsZoomed(found.window), wasMinimised = IsIconic(found.window);
        PostMessageW(found.window, WM_CLOSE, 0, 0);
        const DWORD ended = WaitForSingleObject(game.hProcess, 20000);
        if (ended != WAIT_OBJECT_0)
            TerminateProcess(game.hProcess, 1);
        DWORD exitCode = 1;
        GetExitCodeProcess(game.hProcess, &exitCode);
        CloseHandle(game.hThread);
        CloseHandle(game.hProcess);
        QCOMPARE(wasMaximised, maximised);
        QCOMPARE(wasMinimised, minimised);
        QCOMPARE(ended, DWORD(WAIT_OBJECT_0));
        QCOMPARE(exitCode, DWORD(0));
    }
};

QTEST_GUILESS_MAIN(StartupTest)
#include "tst_startup.moc"

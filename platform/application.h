// SPDX-FileCopyrightText: 2026 Dorvane Games
// SPDX-License-Identifier: MIT
#pragma once

#include <QApplication>
#include <QKeySequence>

#include <exception>
#include <utility>

namespace dorvane::platform {

// Thrown to leave a handler quietly: the error box stays away.
class SilentAbort : public std::exception {
public:
    const char* what() const noexcept override { return "Operation aborted"; }
};

// The program's title: the executable's file name without its folder and
// without everything from its first full stop on, every character after the
// first in lower case ("C:\Games\DORVANE.EXE" gives "Dorvane").
QString titleFromFileName(const QString& executable);

// The program's title, from its own executable: it captions the error box.
QString applicationTitle();

// The keys that quit the game where the desktop has them (Ctrl+Q on Linux);
// none on Windows, where the window's own Alt+F4 is the way.
QKeySequence quitKeys();

// Shows the main window the way the program was started: maximised or
// minimised when its shortcut says so, otherwise in its stored place.
void showMainWindow(QWidget* window);

// The game's application object. An error that escapes an event handler is
// shown in an error box captioned with the application's title, and the game
// goes on. The game takes no command line: Qt sees the program's name alone,
// so none of its own options (-reverse, -style, ...) changes the window;
// its environment variables still apply. It carries on the start-up work
// begun early (earlystart.h).
class Application : public QApplication {
    Q_OBJECT
public:
    Application(int& argc, char** argv);
    ~Application() override;

    bool notify(QObject* receiver, QEvent* event) override;

    // The default handler: shows the error held by the pointer.
    static void handleException(std::exception_ptr error);
};

// Runs a handler; whatever it throws goes to the default handler instead of
// unwinding through the toolkit.
template <class Handler>
void runHandler(Handler&& handler)
{
    try {
        std::forward<Handler>(handler)();
    } catch (...) {
        Application::handleException(std::current_exception());
    }
}

} // namespace dorvane::platform

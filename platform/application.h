// SPDX-FileCopyrightText: 2026 Dorvane Games
// SPDX-License-Identifier: MIT
#pragma once

#include <QApplication>

#include <exception>
#include <utility>

namespace dorvane::platform {

// Thrown to leave a handler quietly: the error box stays away.
class SilentAbort : public std::exception {
public:
    const char* what() const noexcept override { return "Operation aborted"; }
};

// The error box's text: the message, with a full stop added when its last
// character sorts after ".".
QString errorBoxText(const QString& message);

// The caption of the error box: the program's title as the platform makes it.
QString applicationTitle();

// Shows the main window the way the program was started: maximised or
// minimised when its shortcut says so, otherwise in its stored place.
void showMainWindow(QWidget* window);

// The game's application object. An error that escapes an event handler is
// shown in an error box captioned with the application's title, and the game
// goes on.
class Application : public QApplication {
    Q_OBJECT
public:
    Application(int& argc, char** argv);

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

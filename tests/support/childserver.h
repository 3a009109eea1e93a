// SPDX-FileCopyrightText: 2026 Dorvane Games
// SPDX-License-Identifier: MIT
#pragma once

// A server a test starts for itself before the application exists (an X
// server, a Wayland compositor, a sound server) and stops when it is done.

#include <QByteArray>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <QString>
#include <QStringList>

#include <chrono>
#include <cstdlib>
#include <thread>
#include <vector>

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

namespace childserver {

class Server {
public:
    Server() = default;
    Server(const Server&) = delete;
    Server& operator=(const Server&) = delete;
    ~Server() { stop(); }

    // Starts the program with its arguments and extra "NAME=value"
    // environment, its output thrown away. With `firstLine`, the argument
    // "{fd}" becomes the number of a pipe the server writes to when it is
    // ready, and the call waits for that line.
    bool start(const QString& program, QStringList arguments, const QStringList& environment = {},
               QByteArray* firstLine = nullptr, int timeoutMs = 10000)
    {
        int ready[2] = {-1, -1};
        if (firstLine && pipe(ready) != 0)
            return false;
        for (QString& argument : arguments)
            argument.replace("{fd}", QString::number(ready[1]));
        std::vector<QByteArray> strings{program.toLocal8Bit()};
        for (const QString& argument : arguments)
            strings.push_back(argument.toLocal8Bit());
        std::vector<char*> argv;
        for (QByteArray& s : strings)
            argv.push_back(s.data());
        argv.push_back(nullptr);
        std::vector<QByteArray> variables;
        for (const QString& variable : environment)
            variables.push_back(variable.toLocal8Bit());

        pid = fork();
        if (pid < 0)
            return false;
        if (pid == 0) {
            // The server goes with the test, however the test ends.
            prctl(PR_SET_PDEATHSIG, SIGTERM);
            if (ready[0] >= 0)
                close(ready[0]);
            for (QByteArray& variable : variables)
                putenv(variable.data());
            const int quiet = open("/dev/null", O_RDWR);
            dup2(quiet, 0);
            dup2(quiet, 1);
            dup2(quiet, 2);
            execv(argv[0], argv.data());
            _exit(127);
        }
        if (!firstLine)
            return true;
        close(ready[1]);
        QByteArray got;
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs);
        while (!got.contains('\n')) {
            const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
                deadline - std::chrono::steady_clock::now());
            pollfd wait{ready[0], POLLIN, 0};
            if (left.count() <= 0 || poll(&wait, 1, int(left.count())) <= 0)
                break;
            char buffer[64];
            const ssize_t count = read(ready[0], buffer, sizeof buffer);
            if (count <= 0)
                break;
            got.append(buffer, count);
        }
        close(ready[0]);
        *firstLine = got.trimmed();
        return got.contains('\n');
    }

    // Waits until the path exists (a socket the server makes when ready),
    // so long as the server runs.
    bool waitForPath(const QString& path, int timeoutMs = 10000)
    {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs);
        while (std::chrono::steady_clock::now() < deadline) {
            if (!running())
                return false;
            if (QFileInfo::exists(path))
                return true;
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        }
        return false;
    }

    bool running()
    {
        if (pid <= 0)
            return false;
        if (waitpid(pid, nullptr, WNOHANG) == pid) {
            pid = -1;
            return false;
        }
        return true;
    }

    void stop()
    {
        if (pid <= 0)
            return;
        kill(pid, SIGTERM);
        waitpid(pid, nullptr, 0);
        pid = -1;
    }

private:
    pid_t pid = -1;
};

enum class Started { Ready, Missing, Failed };

// A private X server with no window manager, started as every script of the
// game starts one (scripts/xvfb.sh), and the game pointed at it. Call before
// the application object exists.
inline Started startXvfb(Server& server, const QString& size = "1024x768")
{
    if (QStandardPaths::findExecutable("Xvfb").isEmpty())
        return Started::Missing;
    QByteArray display;
    if (!server.start("/bin/sh", {DORVANE_XVFB, size, "{fd}"}, {}, &display) || display.isEmpty())
        return Started::Failed;
    qputenv("DISPLAY", ":" + display);
    qputenv("QT_QPA_PLATFORM", "xcb");
    return Started::Ready;
}

// Openbox managing the X server started above, once it has taken charge
// of the screen.
inline Started startOpenbox(Server& server)
{
    const QString program = QStandardPaths::findExecutable("openbox");
    if (program.isEmpty())
        return Started::Missing;
    if (!server.start(program, {"--sm-disable"}))
        return Started::Failed;
    for (int tries = 0; tries < 750; ++tries) {
        if (!server.running())
            return Started::Failed;
        if (std::system("xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id'") == 0)
            return Started::Ready;
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    return Started::Failed;
}

// A private Wayland compositor drawing to no screen, its socket in the
// runtime folder given, and the game pointed at it. Call before the
// application object exists.
inline Started startWeston(Server& server, const QString& runtimeFolder)
{
    const QString program = QStandardPaths::findExecutable("weston");
    if (program.isEmpty())
        return Started::Missing;
    const QString socket = "dorvane-test";
    if (!server.start(program,
                      {"--backend=headless-backend.so", "--socket=" + socket, "--no-config", "--idle-time=0",
                       "--width=1024", "--height=768"},
                      {"XDG_RUNTIME_DIR=" + runtimeFolder})
        || !server.waitForPath(runtimeFolder + "/" + socket))
        return Started::Failed;
    qputenv("XDG_RUNTIME_DIR", QFile::encodeName(runtimeFolder));
    qputenv("WAYLAND_DISPLAY", socket.toLocal8Bit());
    qputenv("QT_QPA_PLATFORM", "wayland");
    return Started::Ready;
}

} // namespace childserver

// SPDX-FileCopyrightText: 2026 Dorvane Games
// SPDX-License-Identifier: MIT
// Starts a program and watches it from the X server's side: the time from
// launch to the first drawing into one of its top-level windows, and the
// program's peak resident memory at that moment.
//
// Usage: dorvane_firstframe PROGRAM [ARGUMENTS...]
// Prints one line: "<milliseconds> <peak kB>". Run it on a bare X server
// (no window manager, no compositor), such as a private Xvfb.

#include <X11/Xlib.h>
#include <X11/extensions/Xdamage.h>

#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <string>

namespace {

using Clock = std::chrono::steady_clock;

// Windows may be gone before we look at them; that is no error of ours.
int ignoreErrors(Display*, XErrorEvent*)
{
    return 0;
}

long peakResidentKb(pid_t pid)
{
    std::ifstream status("/proc/" + std::to_string(pid) + "/status");
    std::string line;
    while (std::getline(status, line))
        if (line.rfind("VmHWM:", 0) == 0)
            return std::strtol(line.c_str() + 6, nullptr, 10);
    return -1;
}

double millisecondsSince(Clock::time_point start)
{
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

} // namespace

int main(int argc, char** argv)
{
    if (argc < 2) {
        std::fprintf(stderr, "usage: %s PROGRAM [ARGUMENTS...]\n", argv[0]);
        return 2;
    }
    Display* display = XOpenDisplay(nullptr);
    if (!display) {
        std::fprintf(stderr, "%s: cannot open the display\n", argv[0]);
        return 1;
    }
    int damageEvent = 0, damageError = 0;
    if (!XDamageQueryExtension(display, &damageEvent, &damageError)) {
        std::fprintf(stderr, "%s: the X server has no DAMAGE extension\n", argv[0]);
        return 1;
    }
    XSetErrorHandler(ignoreErrors);
    const Window root = DefaultRootWindow(display);
    XSelectInput(display, root, SubstructureNotifyMask);
    XSync(display, False);

    const Clock::time_point launch = Clock::now();
    const pid_t pid = fork();
    if (pid == 0) {
        close(ConnectionNumber(display));
        execvp(argv[1], argv + 1);
        std::fprintf(stderr, "%s: cannot run %s: %s\n", argv[0], argv[1], std::strerror(errno));
        _exit(127);
    }
    if (pid < 0) {
        std::perror("fork");
        return 1;
    }

    int result = 1;
    int windows = 0; // the program's top-level windows the server still has
    const Clock::time_point giveUp = launch + std::chrono::seconds(20);
    for (bool done = false; !done;) {
        while (!done && XPending(display)) {
            XEvent event;
            XNextEvent(display, &event);
            if (event.type == DestroyNotify && event.xdestroywindow.event == root) {
                --windows;
            } else if (event.type == CreateNotify) {
                ++windows;
                // Every new top-level window is watched; the first one drawn into wins.
                XDamageCreate(display, event.xcreatewindow.window, XDamageReportNonEmpty);
                XFlush(display);
            } else if (event.type == damageEvent + XDamageNotify) {
                const double ms = millisecondsSince(launch);
                const long peak = peakResidentKb(pid);
                std::printf("%.2f %ld\n", ms, peak);
                result = 0;
                done = true;
            }
        }
        if (done)
            break;
        int status;
        if (waitpid(pid, &status, WNOHANG) == pid) {
            std::fprintf(stderr, "%s: %s ended before drawing a frame\n", argv[0], argv[1]);
            return 1;
        }
        if (Clock::now() > giveUp) {
            std::fprintf(stderr, "%s: no frame from %s within 20 s\n", argv[0], argv[1]);
            break;
        }
        pollfd connection{ConnectionNumber(display), POLLIN, 0};
        poll(&connection, 1, 100);
    }
    kill(pid, SIGTERM);
    waitpid(pid, nullptr, 0);
    // The server frees the program's windows once it sees the connection
    // close; the next program measured should not find it still at that.
    const Clock::time_point cleanedBy = Clock::now() + std::chrono::seconds(2);
    while (windows > 0 && Clock::now() < cleanedBy) {
        while (windows > 0 && XPending(display)) {
            XEvent event;
            XNextEvent(display, &event);
            if (event.type == DestroyNotify && event.xdestroywindow.event == root)
                --windows;
        }
        pollfd connection{ConnectionNumber(display), POLLIN, 0};
        if (windows > 0)
            poll(&connection, 1, 100);
    }
    XCloseDisplay(display);
    return result;
}

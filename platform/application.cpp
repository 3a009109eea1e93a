// SPDX-FileCopyrightText: 2026 Dorvane Games
// SPDX-License-Identifier: MIT
#include "application.h"
#include "earlystart.h"

#include "errorbox.h"

#include <QMessageBox>

namespace dorvane::platform {

namespace {

// Keeps what an event handler throws from unwinding through Qt's event loop: notify catches it and
// passes it to handleException, which shows a box unless it is a SilentAbort. The application
// object also calls the early-start hooks as it is made and destroyed.
bool isSilentAbort(std::exception_ptr error)
{
    try {
        std::rethrow_exception(error);
    } catch (const SilentAbort&) {
        return true;
    } catch (...) {
        return false;
    }
}

} // namespace

QString titleFromFileName(const QString& executable)
{
    // With no separator both searches give -1, so the cut starts at 0 and a bare name stays whole.
    QString name = executable.mid(qMax(executable.lastIndexOf(QLatin1Char('\\')), executable.lastIndexOf(QLatin1Char('/'))) + 1);
    name.truncate(name.indexOf(QLatin1Char('.')) < 0 ? name.size() : name.indexOf(QLatin1Char('.')));
    return name.left(1) + name.mid(1).toLower();
}

namespace {

// The command line Qt is given: the program's name and nothing else. Qt keeps
// a reference to it for the application's whole life.
struct ProgramOnly {
    int argc = 1;
    char* argv[2] = {nullptr, nullptr};
};

ProgramOnly& programOnly(int argc, char** argv)
{
    static char unnamed[] = "dorvane";
    // The constructor calls this twice, once for each argument; being static, both calls yield the
    // same object.
    static ProgramOnly line;
    line.argv[0] = argc > 0 && argv[0] ? argv[0] : unnamed;
    return line;
}

} // namespace

Application::Application(int& argc, char** argv)
    : QApplication(programOnly(argc, argv).argc, programOnly(argc, argv).argv)
{
    applicationMade();
}

Application::~Application()
{
    // This body runs before the QApplication base is destroyed, so the hook still has a live
    // application.
    applicationEnds();
}

bool Application::notify(QObject* receiver, QEvent* event)
{
    try {
        return QApplication::notify(receiver, event);
    } catch (...) {
        handleException(std::current_exception());
        return false;
    }
}

void Application::handleException(std::exception_ptr error)
{
    if (isSilentAbort(error))
        return;
    QMessageBox::critical(QApplication::activeWindow(), applicationTitle(),
                          QString::fromStdString(dorvane::ErrorBoxText(error)));
}

} // namespace dorvane::platform

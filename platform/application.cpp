#include "application.h"

#include <QMessageBox>

namespace dorvane::platform {

QString errorBoxText(const QString& message)
{
    if (!message.isEmpty() && message.back() > QLatin1Char('.'))
        return message + QLatin1Char('.');
    return message;
}

QString titleFromFileName(const QString& executable)
{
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
    static ProgramOnly line;
    line.argv[0] = argc > 0 && argv[0] ? argv[0] : unnamed;
    return line;
}

} // namespace

Application::Application(int& argc, char** argv)
    : QApplication(programOnly(argc, argv).argc, programOnly(argc, argv).argv)
{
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
    QString message;
    try {
        std::rethrow_exception(error);
    } catch (const SilentAbort&) {
        return;
    } catch (const std::exception& e) {
        message = QString::fromUtf8(e.what());
    } catch (...) {
        message = QStringLiteral("Unknown error");
    }
    QMessageBox::critical(QApplication::activeWindow(), applicationTitle(),
                          errorBoxText(message));
}

} // namespace dorvane::platform

#include "application.h"

#include "errorbox.h"

#include <QMessageBox>

namespace dorvane::platform {

namespace {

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

QString errorBoxText(const QString& message)
{
    return QString::fromStdString(dorvane::ErrorBoxText(message.toStdString()));
}

Application::Application(int& argc, char** argv)
    : QApplication(argc, argv)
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
    if (isSilentAbort(error))
        return;
    QMessageBox::critical(QApplication::activeWindow(), applicationTitle(),
                          QString::fromStdString(dorvane::ErrorBoxText(error)));
}

} // namespace dorvane::platform

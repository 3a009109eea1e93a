#include "shell.h"

#include <QDesktopServices>
#include <QUrl>

namespace dorvane::platform {

void openWebAddress(const QUrl& address)
{
    QDesktopServices::openUrl(address);
}

} // namespace dorvane::platform

// SPDX-FileCopyrightText: 2026 Dorvane Games
// SPDX-License-Identifier: MIT
#include "U_Dorvane.h"
#include "application.h"
#include "dorvane_config.h"
#include "earlystart.h"
#include "language.h"
#include "sound.h"

int main(int argc, char** argv)
{
    dorvane::platform::startEarly();
    // The desktop entry's name: Wayland compositors take it as the window's
    // app id and so find the entry and its icon. (Under X11 the entry's
    // StartupWMClass matches the window's class, which is the application
    // name, left to Qt's default: the executable's name.)
    QGuiApplication::setDesktopFileName(QStringLiteral(DORVANE_APP_ID));
    dorvane::platform::Application application(argc, argv);
    dorvane::platform::useLanguage(dorvane::platform::systemLanguages());
    GameWindow gameWindow;
    dorvane::platform::showMainWindow(&gameWindow);
    dorvane::platform::prepareSoundAfterFirstFrame(&gameWindow);
    return application.exec();
}

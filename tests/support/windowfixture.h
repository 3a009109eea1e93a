// SPDX-FileCopyrightText: 2026 Dorvane Games
// SPDX-License-Identifier: MIT
#pragma once

// A fresh game window for each test, shown, with the sounds it plays caught
// by the listener instead of the speaker. Tests derive from it beside QObject
// and call openWindow() from init() and closeWindow() from cleanup().

#include "U_Dorvane.h"
#include "sound.h"

#include <QStringList>
#include <QTest>

#include <memory>

class WindowFixture {
protected:
    bool openWindow()
    {
        sounds.clear();
        listenForSounds();
        form = std::make_unique<GameWindow>();
        form->show();
        return QTest::qWaitForWindowExposed(form.get());
    }

    void closeWindow()
    {
        form.reset();
        dorvane::platform::setSoundListener({});
    }

    void listenForSounds()
    {
        dorvane::platform::setSoundListener([this](const QString& name) { sounds << name; });
    }

    std::unique_ptr<GameWindow> form;
    QStringList sounds;
};

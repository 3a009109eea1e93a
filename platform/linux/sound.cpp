// SPDX-FileCopyrightText: 2026 Dorvane Games
// SPDX-License-Identifier: MIT
#include "sound.h"
#include "soundstart.h"

#include "speaker.h"

#include <QApplication>
#include <QEvent>
#include <QLibrary>
#include <QTimer>
#include <QWidget>

namespace dorvane::platform {

namespace {

// The speaker module sits next to the executable in a build, and in the
// installed game's library folder (the path from its bin folder is set by
// the build). Nothing else is searched.
QStringList speakerPlaces()
{
    const QString here = QCoreApplication::applicationDirPath();
    return {here + QStringLiteral("/" DORVANE_SPEAKER_MODULE),
            here + QStringLiteral("/" DORVANE_SPEAKER_INSTALLED)};
}

// Loaded once; null when the module is missing or broken.
speaker::PlayFunction loadSpeaker()
{
    for (const QString& place : speakerPlaces()) {
        QLibrary module(place);
        if (!module.load())
            continue;
        const auto prepare = reinterpret_cast<speaker::PrepareFunction>(module.resolve(speaker::prepareSymbol));
        const auto play = reinterpret_cast<speaker::PlayFunction>(module.resolve(speaker::playSymbol));
        if (prepare && play) {
            prepare();
            return play; // the module stays loaded for the rest of the run
        }
        module.unload();
    }
    return nullptr;
}

speaker::PlayFunction speakerPlay()
{
    static const speaker::PlayFunction play = loadSpeaker();
    return play;
}

// Waits for the window's first paint, then loads the speaker a tenth of a
// second after that frame is out, so as not to hold up the desktop showing
// it; a player's first click comes later than that.
class FirstFrameWatch : public QObject {
public:
    explicit FirstFrameWatch(QWidget* window) : QObject(window) { window->installEventFilter(this); }

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Paint) {
            watched->removeEventFilter(this);
            QTimer::singleShot(100, QCoreApplication::instance(), [] { speakerPlay(); });
            deleteLater();
        }
        return false;
    }
};

} // namespace

void startSound(const QString& name)
{
    if (const speaker::PlayFunction play = speakerPlay())
        play(name);
    else
        QApplication::beep();
}

void prepareSoundAfterFirstFrame(QWidget* window)
{
    new FirstFrameWatch(window);
}

} // namespace dorvane::platform

// SPDX-FileCopyrightText: 2026 Dorvane Games
// SPDX-License-Identifier: MIT
// The speaker module: plays the game's sounds through Qt Multimedia. The
// sounds themselves are resources of the game, under :/sounds/.

#include "speaker.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QHash>
#include <QPointer>
#include <QSoundEffect>
#include <QUrl>

#include <pulse/context.h>
#include <pulse/mainloop.h>

#include <chrono>

namespace {

const QString soundFolder = QStringLiteral(":/sounds/");
const QString defaultSound = QStringLiteral(DORVANE_FALLBACK_SOUND);

// Whether a sound server answers now, found the way Qt Multimedia finds it
// (the same client library and settings), within half a second at most.
// Only the first ask may start a server where the settings allow it, as Qt
// Multimedia's own would have done.
bool soundServerAnswers(bool mayStartOne)
{
    pa_mainloop* loop = pa_mainloop_new();
    if (!loop)
        return false;
    pa_context* context = pa_context_new(pa_mainloop_get_api(loop), "dorvane");
    bool ready = false;
    const pa_context_flags_t flags = mayStartOne ? PA_CONTEXT_NOFLAGS : PA_CONTEXT_NOAUTOSPAWN;
    if (context && pa_context_connect(context, nullptr, flags, nullptr) >= 0) {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(500);
        for (;;) {
            const pa_context_state_t state = pa_context_get_state(context);
            if (state == PA_CONTEXT_READY) {
                ready = true;
                break;
            }
            if (!PA_CONTEXT_IS_GOOD(state) || std::chrono::steady_clock::now() > deadline)
                break;
            if (pa_mainloop_prepare(loop, 50 * 1000) < 0 || pa_mainloop_poll(loop) < 0
                || pa_mainloop_dispatch(loop) < 0)
                break;
        }
        pa_context_disconnect(context);
    }
    if (context)
        pa_context_unref(context);
    pa_mainloop_free(loop);
    return ready;
}

// One effect per sound, owned by the application so that it goes before
// the audio backend does.
class Speaker {
public:
    void prepare()
    {
        if (!serverFound())
            return;
        for (const QString& name : QDir(soundFolder).entryList(QDir::Files))
            effectFor(name);
    }

    void play(const QString& name)
    {
        if (!serverFound())
            return;
        QSoundEffect* effect = effectFor(QFile::exists(soundFolder + name) ? name : defaultSound);
        if (playing && playing != effect)
            playing->stop();
        effect->stop();
        effect->play();
        playing = effect;
    }

private:
    // Qt Multimedia asks for a sound server once, when first used, and stays
    // silent for the rest of the run if none answered then (it reconnects
    // only to a server it once had). So it is not used until one answers;
    // until then every sound asks again, and the first after a server
    // starts plays.
    bool serverFound()
    {
        if (!found)
            found = soundServerAnswers(!asked);
        asked = true;
        return found;
    }

    QSoundEffect* effectFor(const QString& name)
    {
        QPointer<QSoundEffect>& effect = effects[name];
        if (!effect) {
            effect = new QSoundEffect(QCoreApplication::instance());
            effect->setSource(QUrl(QStringLiteral("qrc") + soundFolder + name));
        }
        return effect;
    }

    QHash<QString, QPointer<QSoundEffect>> effects;
    QPointer<QSoundEffect> playing;
    bool found = false;
    bool asked = false;
};

Speaker& speaker()
{
    static Speaker instance;
    return instance;
}

} // namespace

extern "C" Q_DECL_EXPORT void dorvaneSpeakerPrepare()
{
    speaker().prepare();
}

extern "C" Q_DECL_EXPORT void dorvaneSpeakerPlay(const QString& name)
{
    speaker().play(name);
}

// The game resolves the functions by name: they must have the types it expects.
[[maybe_unused]] constexpr dorvane::platform::speaker::PrepareFunction prepareHasItsType = &dorvaneSpeakerPrepare;
[[maybe_unused]] constexpr dorvane::platform::speaker::PlayFunction playHasItsType = &dorvaneSpeakerPlay;

// SPDX-FileCopyrightText: 2026 Dorvane Games
// SPDX-License-Identifier: MIT
// The speaker module: plays the game's sounds straight to the sound server
// (PulseAudio, or PipeWire's server for PulseAudio clients) through its own
// client library, which runs on a thread of its own: the game's thread only
// hands a sound over and never waits. The samples are the core's own, as
// every front end plays them.

#include "speaker.h"

#include "sounds.h"

#include <QGuiApplication>
#include <QString>

#include <pulse/context.h>
#include <pulse/mainloop.h>
#include <pulse/proplist.h>
#include <pulse/stream.h>

#include <sys/eventfd.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <map>
#include <mutex>
#include <thread>
#include <utility>

namespace {

using Clock = std::chrono::steady_clock;

const QString defaultSound = QString::fromLatin1(dorvane::sounds::fallback);

// A connection that has not come up by then is tried again at the next
// sound, and a sound that has waited that long for one is too late to play.
constexpr auto patience = std::chrono::seconds(2);

// Every sound is the core's: 16-bit samples, one channel, at its rate.
constexpr pa_sample_spec soundFormat{PA_SAMPLE_S16NE, uint32_t(dorvane::sounds::rate), 1};

struct Sound {
    QByteArray name;
    QByteArray samples;
};

class Speaker {
public:
    Speaker() = default;
    Speaker(const Speaker&) = delete;
    Speaker& operator=(const Speaker&) = delete;
    ~Speaker() { stop(); }

    // Starts the thread that makes the sounds and talks to the server. It
    // connects at once, so that the first sound starts without delay.
    void prepare()
    {
        if (prepared)
            return;
        prepared = true;
        bell = eventfd(0, EFD_CLOEXEC | EFD_NONBLOCK);
        if (bell < 0)
            return;
        loop = pa_mainloop_new();
        if (!loop)
            return;
        pa_mainloop_api* api = pa_mainloop_get_api(loop);
        api->io_new(api, bell, PA_IO_EVENT_INPUT, &Speaker::rung, this);
        applicationName = QGuiApplication::applicationDisplayName().toUtf8();
        applicationId = QGuiApplication::desktopFileName().toUtf8();
        thread = std::thread([this] {
            makeSounds();
            pa_mainloop_run(loop, nullptr);
        });
        hand({});
    }

    // Hands the sound to the thread, which cuts off one still playing.
    void play(const QString& name)
    {
        prepare();
        hand(name.isEmpty() ? defaultSound : name);
    }

private:
    // The game's side: leave the sound's name for the thread (none: only
    // the connection is wanted) and ring for it (the bell keeps ringing
    // until the thread answers; it never blocks).
    void hand(const QString& name)
    {
        if (!thread.joinable())
            return;
        {
            const std::lock_guard<std::mutex> lock(handover);
            handed = true;
            handedName = name;
            handedAt = Clock::now();
        }
        ring();
    }

    void ring()
    {
        eventfd_write(bell, 1);
    }

    // Everything below runs on the speaker's thread, until stop().

    // The core's samples, made once, before the first sound is served.
    void makeSounds()
    {
        for (std::string_view name : dorvane::sounds::names) {
            const std::vector<int16_t> samples = dorvane::sounds::render16(name);
            Sound sound;
            sound.name = QByteArray(name.data(), qsizetype(name.size()));
            sound.samples = QByteArray(reinterpret_cast<const char*>(samples.data()),
                                       qsizetype(samples.size() * sizeof samples[0]));
            sounds.emplace(QString::fromLatin1(name), std::move(sound));
        }
    }

    // The named sound, or the fallback for a name the game does not carry.
    const Sound* find(const QString& name) const
    {
        auto found = sounds.find(name);
        if (found == sounds.end())
            found = sounds.find(defaultSound);
        return found == sounds.end() ? nullptr : &found->second;
    }

    static void rung(pa_mainloop_api*, pa_io_event*, int fd, pa_io_event_flags_t, void* self)
    {
        auto* speaker = static_cast<Speaker*>(self);
        eventfd_t times;
        eventfd_read(fd, &times);
        if (speaker->quitting) {
            pa_mainloop_quit(speaker->loop, 0);
            return;
        }
        bool wanted;
        QString name;
        Clock::time_point at;
        {
            const std::lock_guard<std::mutex> lock(speaker->handover);
            wanted = speaker->handed;
            name = std::exchange(speaker->handedName, QString());
            at = speaker->handedAt;
            speaker->handed = false;
        }
        if (wanted)
            speaker->serve(name.isEmpty() ? nullptr : speaker->find(name), at);
    }

    // A sound (or, with none, only the connection) is wanted. Without a
    // server that answers, every sound asks for a new connection: the first
    // sound after a server has come back finds it, however long it was
    // away.
    void serve(const Sound* sound, Clock::time_point at)
    {
        if (sound) {
            waiting = sound;
            waitingSince = at;
        }
        const pa_context_state_t state = context ? pa_context_get_state(context) : PA_CONTEXT_UNCONNECTED;
        if (state == PA_CONTEXT_READY)
            playWaiting();
        else if (!context || !PA_CONTEXT_IS_GOOD(state) || Clock::now() - connectingSince > patience)
            connect();
    }

    void connect()
    {
        dropContext();
        pa_proplist* properties = pa_proplist_new();
        if (!applicationName.isEmpty())
            pa_proplist_sets(properties, PA_PROP_APPLICATION_NAME, applicationName.constData());
        if (!applicationId.isEmpty()) {
            pa_proplist_sets(properties, PA_PROP_APPLICATION_ID, applicationId.constData());
            pa_proplist_sets(properties, PA_PROP_APPLICATION_ICON_NAME, applicationId.constData());
        }
        context = pa_context_new_with_proplist(pa_mainloop_get_api(loop), nullptr, properties);
        pa_proplist_free(properties);
        if (!context)
            return;
        connectingSince = Clock::now();
        pa_context_set_state_callback(context, &Speaker::contextChanged, this);
        // The client settings decide where the server is and whether one
        // may be started for the game.
        if (pa_context_connect(context, nullptr, PA_CONTEXT_NOFLAGS, nullptr) < 0)
            dropContext();
    }

    static void contextChanged(pa_context* changed, void* self)
    {
        if (pa_context_get_state(changed) == PA_CONTEXT_READY)
            static_cast<Speaker*>(self)->playWaiting();
    }

    void playWaiting()
    {
        const Sound* sound = waiting;
        waiting = nullptr;
        if (sound && Clock::now() - waitingSince <= patience)
            start(*sound);
    }

    void start(const Sound& sound)
    {
        stopStream();
        pa_proplist* properties = pa_proplist_new();
        pa_proplist_sets(properties, PA_PROP_MEDIA_ROLE, "event");
        stream = pa_stream_new_with_proplist(context, sound.name.constData(), &soundFormat, nullptr, properties);
        pa_proplist_free(properties);
        if (!stream)
            return;
        playing = &sound;
        written = 0;
        pa_stream_set_state_callback(stream, &Speaker::streamChanged, this);
        pa_stream_set_write_callback(stream, &Speaker::writable, this);
        // The whole sound fits in the server's buffer, which asks for it at once.
        const auto all = uint32_t(sound.samples.size());
        const pa_buffer_attr buffer{uint32_t(-1), all, uint32_t(-1), uint32_t(-1), uint32_t(-1)};
        if (pa_stream_connect_playback(stream, nullptr, &buffer, PA_STREAM_NOFLAGS, nullptr, nullptr) < 0)
            stopStream();
    }

    static void writable(pa_stream* ready, size_t bytes, void* self)
    {
        auto* speaker = static_cast<Speaker*>(self);
        const QByteArray& samples = speaker->playing->samples;
        const size_t count = std::min(bytes, size_t(samples.size()) - speaker->written);
        // Copied by the library: the sound stays the speaker's.
        if (count > 0 && pa_stream_write(ready, samples.constData() + speaker->written, count, nullptr, 0,
                                         PA_SEEK_RELATIVE) < 0) {
            speaker->stopStream();
            return;
        }
        speaker->written += count;
        if (speaker->written == size_t(samples.size())) {
            pa_stream_set_write_callback(ready, nullptr, nullptr);
            if (pa_operation* draining = pa_stream_drain(ready, &Speaker::drained, self))
                pa_operation_unref(draining);
        }
    }

    static void drained(pa_stream* done, int, void* self)
    {
        auto* speaker = static_cast<Speaker*>(self);
        if (done == speaker->stream)
            speaker->stopStream();
    }

    // A stream fails with its connection, when the server goes away.
    static void streamChanged(pa_stream* changed, void* self)
    {
        auto* speaker = static_cast<Speaker*>(self);
        const pa_stream_state_t state = pa_stream_get_state(changed);
        if (changed == speaker->stream && (state == PA_STREAM_FAILED || state == PA_STREAM_TERMINATED))
            speaker->stopStream();
    }

    // Cuts off the sound playing, if any.
    void stopStream()
    {
        if (!stream)
            return;
        pa_stream_set_state_callback(stream, nullptr, nullptr);
        pa_stream_set_write_callback(stream, nullptr, nullptr);
        if (pa_stream_get_state(stream) == PA_STREAM_READY || pa_stream_get_state(stream) == PA_STREAM_CREATING)
            pa_stream_disconnect(stream);
        pa_stream_unref(stream);
        stream = nullptr;
        playing = nullptr;
    }

    void dropContext()
    {
        stopStream();
        if (!context)
            return;
        pa_context_set_state_callback(context, nullptr, nullptr);
        pa_context_disconnect(context);
        pa_context_unref(context);
        context = nullptr;
    }

    // At the end of the program (or of the module): the thread ends first.
    void stop()
    {
        if (thread.joinable()) {
            quitting = true;
            ring();
            thread.join();
        }
        dropContext();
        if (loop)
            pa_mainloop_free(loop);
        loop = nullptr;
        if (bell >= 0)
            ::close(bell);
        bell = -1;
    }

    // The game's thread only: set once, then left alone.
    QByteArray applicationName;
    QByteArray applicationId;
    std::thread thread;

    // Between the two threads.
    bool prepared = false;
    int bell = -1;
    pa_mainloop* loop = nullptr;
    std::mutex handover;
    bool handed = false;
    QString handedName;
    Clock::time_point handedAt;
    std::atomic<bool> quitting = false;

    // The speaker's thread only.
    std::map<QString, Sound> sounds;
    pa_context* context = nullptr;
    Clock::time_point connectingSince;
    const Sound* waiting = nullptr;
    Clock::time_point waitingSince;
    pa_stream* stream = nullptr;
    const Sound* playing = nullptr;
    size_t written = 0;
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

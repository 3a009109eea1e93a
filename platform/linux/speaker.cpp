// SPDX-FileCopyrightText: 2026 Dorvane Games
// SPDX-License-Identifier: MIT
// The speaker module: plays the game's sounds straight to the sound server
// (PulseAudio, or PipeWire's server for PulseAudio clients) through its own
// client library, which runs on a thread of its own: the game's thread only
// hands a sound over and never waits. The sounds are resources of the game,
// under :/sounds/.

#include "speaker.h"

#include "sounds.h"

#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QString>
#include <QtEndian>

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

namespace {

using Clock = std::chrono::steady_clock;

const QString soundFolder = QStringLiteral(":/sounds/");
const QString defaultSound = QString::fromLatin1(dorvane::sounds::fallback);

// A connection that has not come up by then is tried again at the next
// sound, and a sound that has waited that long for one is too late to play.
constexpr auto patience = std::chrono::seconds(2);

// A sound as the server takes it: its format and its samples.
struct Sound {
    QByteArray name;
    pa_sample_spec format{};
    QByteArray samples;
};

// The samples of a PCM wave file; none when it is not one.
Sound fromWave(const QByteArray& wave)
{
    Sound sound;
    if (wave.size() < 12 || !wave.startsWith("RIFF") || wave.mid(8, 4) != "WAVE")
        return {};
    bool formatKnown = false;
    for (qsizetype at = 12; at + 8 <= wave.size();) {
        const QByteArray id = wave.mid(at, 4);
        const quint32 size = qFromLittleEndian<quint32>(wave.constData() + at + 4);
        const qsizetype body = at + 8;
        if (size > quint64(wave.size() - body))
            return {};
        const char* chunk = wave.constData() + body;
        if (id == "fmt " && size >= 16) {
            const quint16 encoding = qFromLittleEndian<quint16>(chunk);
            const quint16 channels = qFromLittleEndian<quint16>(chunk + 2);
            const quint32 rate = qFromLittleEndian<quint32>(chunk + 4);
            const quint16 bits = qFromLittleEndian<quint16>(chunk + 14);
            if (encoding != 1 || bits != 16 || channels == 0 || channels > PA_CHANNELS_MAX)
                return {};
            sound.format = {PA_SAMPLE_S16LE, rate, quint8(channels)};
            if (!pa_sample_spec_valid(&sound.format))
                return {};
            formatKnown = true;
        } else if (id == "data" && formatKnown) {
            const size_t frame = pa_frame_size(&sound.format);
            sound.samples = wave.mid(body, qsizetype(size - size % frame));
            return sound;
        }
        at = body + size + (size & 1);
    }
    return {};
}

Sound readSound(const QString& name)
{
    QFile file(soundFolder + name);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    Sound sound = fromWave(file.readAll());
    sound.name = name.toUtf8();
    return sound;
}

class Speaker {
public:
    Speaker() = default;
    Speaker(const Speaker&) = delete;
    Speaker& operator=(const Speaker&) = delete;
    ~Speaker() { stop(); }

    // Reads the sounds and starts the thread that talks to the server. It
    // connects at once, so that the first sound starts without delay.
    void prepare()
    {
        if (prepared)
            return;
        prepared = true;
        for (const QString& name : QDir(soundFolder).entryList(QDir::Files)) {
            Sound sound = readSound(name);
            if (!sound.samples.isEmpty())
                sounds.emplace(name, std::move(sound));
        }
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
        thread = std::thread([this] { pa_mainloop_run(loop, nullptr); });
        hand(nullptr);
    }

    // Hands the sound to the thread, which cuts off one still playing.
    void play(const QString& name)
    {
        prepare();
        auto found = sounds.find(name);
        if (found == sounds.end())
            found = sounds.find(defaultSound);
        if (found != sounds.end())
            hand(&found->second);
    }

private:
    // The game's side: leave the sound for the thread and ring for it
    // (the bell keeps ringing until the thread answers; it never blocks).
    void hand(const Sound* sound)
    {
        if (!thread.joinable())
            return;
        {
            const std::lock_guard<std::mutex> lock(handover);
            handed = true;
            handedSound = sound;
            handedAt = Clock::now();
        }
        ring();
    }

    void ring()
    {
        eventfd_write(bell, 1);
    }

    // Everything below runs on the speaker's thread, until stop().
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
        const Sound* sound;
        Clock::time_point at;
        {
            const std::lock_guard<std::mutex> lock(speaker->handover);
            wanted = speaker->handed;
            sound = speaker->handedSound;
            at = speaker->handedAt;
            speaker->handed = false;
            speaker->handedSound = nullptr;
        }
        if (wanted)
            speaker->serve(sound, at);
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
        stream = pa_stream_new_with_proplist(context, sound.name.constData(), &sound.format, nullptr, properties);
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

    // The game's thread only: read once, then left alone.
    std::map<QString, Sound> sounds;
    QByteArray applicationName;
    QByteArray applicationId;
    std::thread thread;

    // Between the two threads.
    bool prepared = false;
    int bell = -1;
    pa_mainloop* loop = nullptr;
    std::mutex handover;
    bool handed = false;
    const Sound* handedSound = nullptr;
    Clock::time_point handedAt;
    std::atomic<bool> quitting = false;

    // The speaker's thread only.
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

// The speaker module: plays the game's sounds through Qt Multimedia. The
// sounds themselves are resources of the game, under :/sounds/.

#include "speaker.h"

#include <QCoreApplication>
#include <QFile>
#include <QHash>
#include <QPointer>
#include <QSoundEffect>
#include <QUrl>

namespace {

const QString soundFolder = QStringLiteral(":/sounds/");
const QString defaultSound = QStringLiteral("beep.wav");

// One effect per sound, owned by the application so that it goes before
// the audio backend does.
class Speaker {
public:
    void prepare()
    {
        for (const char* name : {"tada.wav", "balloon.wav", "beep.wav"})
            effectFor(QString::fromLatin1(name));
    }

    void play(const QString& name)
    {
        QSoundEffect* effect = effectFor(QFile::exists(soundFolder + name) ? name : defaultSound);
        if (playing && playing != effect)
            playing->stop();
        effect->stop();
        effect->play();
        playing = effect;
    }

private:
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

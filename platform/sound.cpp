#include "sound.h"

#include <QCoreApplication>
#include <QFile>
#include <QHash>
#include <QPointer>
#include <QSoundEffect>
#include <QUrl>

namespace dorvane::platform {

namespace {

SoundListener& listener()
{
    static SoundListener current;
    return current;
}

const QString soundFolder = QStringLiteral(":/sounds/");
const QString defaultSound = QStringLiteral("beep.wav");

// One effect per sound, made on first use and owned by the application so
// that it goes before the audio backend does.
class Speaker {
public:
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

} // namespace

void playSound(const QString& name)
{
    if (listener()) {
        listener()(name);
        return;
    }
    static Speaker speaker;
    speaker.play(name);
}

void setSoundListener(SoundListener newListener)
{
    listener() = std::move(newListener);
}

} // namespace dorvane::platform

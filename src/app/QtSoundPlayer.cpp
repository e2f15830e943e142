#include "app/QtSoundPlayer.h"

#include "resources/SoundResources.h"

#include <QAudioDevice>
#include <QCoreApplication>
#include <QFile>
#include <QMediaDevices>
#include <QUrl>

bool QtSoundPlayer::load(const QString& name)
{
    const QString path = SoundResources::path(name);
    if (!QFile::exists(path) || QMediaDevices::audioOutputs().isEmpty())
        return false;
    auto* effect = new QSoundEffect(QCoreApplication::instance());
    effect->setSource(QUrl(QStringLiteral("qrc") + path));
    mEffects[name] = effect;
    return true;
}

void QtSoundPlayer::play(const QString& name)
{
    // A clip that the backend later fails to decode reports an error status and stays silent.
    if (const auto found = mEffects.find(name); found != mEffects.end() && found->second)
        found->second->play();
}

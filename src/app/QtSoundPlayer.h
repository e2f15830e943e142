#pragma once

#include "app/SoundPlayer.h"

#include <QPointer>
#include <QSoundEffect>

#include <map>

// Plays the embedded interface sounds through Qt Multimedia. Without an audio output nothing loads, so
// a machine with no sound plays nothing rather than failing. The sounds belong to the application object,
// so they go with it rather than outliving the audio backend.
class QtSoundPlayer : public SoundPlayer
{
public:
    bool load(const QString& name) override;
    void play(const QString& name) override;

private:
    std::map<QString, QPointer<QSoundEffect>> mEffects;
};

#pragma once

#include "app/SoundPlayer.h"

#include <QSoundEffect>

#include <map>
#include <memory>

// Plays the embedded interface sounds through Qt Multimedia. Without an audio output nothing loads, so
// a machine with no sound plays nothing rather than failing.
class QtSoundPlayer : public SoundPlayer
{
public:
    bool load(const QString& name) override;
    void play(const QString& name) override;

private:
    std::map<QString, std::unique_ptr<QSoundEffect>> mEffects;
};

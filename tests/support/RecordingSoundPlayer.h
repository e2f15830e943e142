#pragma once

#include "app/SoundPlayer.h"

#include <QStringList>

// A sound player that plays nothing and notes each sound as "sound <name>" in a list the test owns.
class RecordingSoundPlayer : public SoundPlayer
{
public:
    explicit RecordingSoundPlayer(QStringList& played) : mPlayed(played) {}
    bool load(const QString&) override { return true; }
    void play(const QString& name) override { mPlayed << QStringLiteral("sound ") + name; }

private:
    QStringList& mPlayed;
};

#pragma once

#include <QString>

// Where the interface sounds come from and go to. The program plays through Qt Multimedia; tests put a
// recording player in its place.
class SoundPlayer
{
public:
    virtual ~SoundPlayer() = default;

    // Prepares the sound of that name; false when it cannot be had (missing, unreadable, no audio
    // device), and then it is never played.
    virtual bool load(const QString& name) = 0;
    // Plays a sound that load() accepted.
    virtual void play(const QString& name) = 0;
};

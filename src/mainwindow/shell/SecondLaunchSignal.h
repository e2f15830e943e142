#pragma once

#include <QByteArray>
#include <QString>

// The empty file a second launch leaves in the preferences folder before it quits. The first copy looks
// for it on every keyboard tick and nearly always finds nothing, so the look is one call to the file
// system with the path encoded once, not once a tick.
class SecondLaunchSignal
{
public:
    // Takes the file: whether it was there and is gone now. A file another program holds open, or one
    // that is not writeable, is left for a later look.
    bool take();

private:
    // The preferences folder the encoded path was made for; a test moves the folder.
    QString mFolder;
    QByteArray mEncodedPath;
};

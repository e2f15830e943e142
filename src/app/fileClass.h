#pragma once

#include <QString>

// One backup found in the backup folder: its name and modification time in seconds.
class fileClass
{
public:
    fileClass(const QString& name, double seconds) : name(name), seconds(seconds) {}

    QString name;
    double seconds;
};

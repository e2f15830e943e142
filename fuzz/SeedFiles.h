#pragma once

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QString>

#include <cstdio>

// The seeds that were named but not written; making the seeds fails when there is any.
inline int& missingSeeds()
{
    static int missing = 0;
    return missing;
}

// A seed that cannot be made is told and counted.
inline void missingSeed(const QString& why)
{
    std::fprintf(stderr, "%s\n", qPrintable(why));
    ++missingSeeds();
}

// Writes one seed file, making its folder.
inline void save(const QString& folder, const QString& name, const QByteArray& bytes)
{
    QDir().mkpath(folder);
    QFile file(QDir(folder).filePath(name));
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
        missingSeed(QStringLiteral("Cannot write the seed %1").arg(file.fileName()));
}

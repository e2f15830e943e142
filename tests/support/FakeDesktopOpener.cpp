/*
 * Stands in for the desktop's opener by writing a shell script and putting its folder first on
 * PATH; the script appends its arguments to a file that is read back on request.
 */
#include "support/FakeDesktopOpener.h"

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

FakeDesktopOpener::FakeDesktopOpener(const QString& folder, int exitStatus)
    : mCalls(QDir(folder).filePath(QStringLiteral("calls"))), mPath(qgetenv("PATH"))
{
    QDir().mkpath(folder);
    const QString script = QDir(folder).filePath(QStringLiteral("xdg-open"));
    QFile file(script);
    EXPECT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate)) << script.toStdString();
    // Each call's arguments end with an empty line, so a call of two arguments shows as two lines.
    file.write(QStringLiteral("#!/bin/sh\nprintf '%s\\n' \"$@\" >> '%1'\necho >> '%1'\nexit %2\n")
                   .arg(mCalls)
                   .arg(exitStatus)
                   .toUtf8());
    file.close();
    file.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    // Processes started from here on inherit this PATH, the old one following so that other
    // programs are still found.
    qputenv("PATH", QFile::encodeName(folder) + ':' + mPath);
}

FakeDesktopOpener::~FakeDesktopOpener()
{
    qputenv("PATH", mPath);
}

QStringList FakeDesktopOpener::calls() const
{
    QFile file(mCalls);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    // Two calls with a and b leave "a\n\nb\n\n", which splits into a and b.
    return QString::fromUtf8(file.readAll()).split(QStringLiteral("\n\n"), Qt::SkipEmptyParts);
}

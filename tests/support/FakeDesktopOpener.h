#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

// A desktop whose opener, xdg-open, is a script of the test's: found first on PATH while the object
// lives, it notes the arguments of each call and ends with the exit status it was given (3: xdg-open's
// "no program for this file"). The program under test runs it as it would run the real one.
class FakeDesktopOpener
{
public:
    static constexpr int opened = 0;
    static constexpr int nothingOpensIt = 3;

    FakeDesktopOpener(const QString& folder, int exitStatus);
    ~FakeDesktopOpener();
    FakeDesktopOpener(const FakeDesktopOpener&) = delete;
    FakeDesktopOpener& operator=(const FakeDesktopOpener&) = delete;

    // The argument of every call so far, in order.
    QStringList calls() const;

private:
    QString mCalls;
    QByteArray mPath;
};

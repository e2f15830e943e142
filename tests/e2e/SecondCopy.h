#pragma once

#include <QProcess>
#include <QString>

// The desktop's double-click on a project file while the program runs: a second copy of the program, the
// built one, started with the file, over preferences and runtime folders of its own in the scenario's
// folder. Its way to the first copy is where the program looks for it in the runtime folder, which leads to
// the first copy's channel. The first copy answers the second one's call on its own event loop.
class SecondCopy
{
public:
    SecondCopy() = default;
    SecondCopy(const SecondCopy&) = delete;
    SecondCopy& operator=(const SecondCopy&) = delete;
    ~SecondCopy();

    // Starts the copy and returns at once; false when its folders could not be made.
    bool start(const QString& home, const QString& file);
    // Runs the first copy's event loop until the second has ended; true when it handed the file over and
    // ended well.
    bool endedWell();

private:
    QProcess mProcess;
};

// Starts a second copy with the file and waits until it has handed it over and ended.
bool doubleClickOpens(const QString& home, const QString& file);

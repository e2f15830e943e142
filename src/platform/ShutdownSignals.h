#pragma once

#include <QObject>

#include <csignal>
#include <functional>

class QSocketNotifier;

// Turns the signals that end a program from outside (SIGTERM at a shutdown, SIGHUP when the terminal
// closes, SIGINT from the keyboard) into a call on the event loop, where the program may still do its
// work: the handler itself only writes the signal's number into a pipe, which the loop reads. One object
// at a time; the handlers the process had before come back when it goes.
class ShutdownSignals : public QObject
{
public:
    explicit ShutdownSignals(std::function<void(int signal)> received, QObject* parent = nullptr);
    ~ShutdownSignals() override;
    ShutdownSignals(const ShutdownSignals&) = delete;
    ShutdownSignals& operator=(const ShutdownSignals&) = delete;

    static constexpr int caught[] = {SIGTERM, SIGHUP, SIGINT};

private:
    static void handle(int signal);
    void readSignals();

    std::function<void(int)> mReceived;
    int mPipe[2] = {-1, -1};
    QSocketNotifier* mNotifier = nullptr;
    struct sigaction mKept[std::size(caught)] = {};
};

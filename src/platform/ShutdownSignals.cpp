#include "platform/ShutdownSignals.h"

#include "platform/FailureBoundary.h"
#include "platform/RuntimeException.h"

#include <QSocketNotifier>

#include <cerrno>
#include <cstring>

#include <fcntl.h>
#include <unistd.h>

namespace {

// Written by the handler, so a plain int the handler may read at any time.
volatile std::sig_atomic_t writeEnd = -1;

} // namespace

ShutdownSignals::ShutdownSignals(std::function<void(int)> received, QObject* parent)
    : QObject(parent), mReceived(std::move(received))
{
    if (writeEnd != -1)
        throw RuntimeException::io(QStringLiteral("The shutdown signals are taken already"));
    if (::pipe2(mPipe, O_CLOEXEC | O_NONBLOCK) != 0)
        throw RuntimeException::io(QStringLiteral("No pipe for the shutdown signals: ") +
                                   QString::fromLocal8Bit(std::strerror(errno)));
    writeEnd = mPipe[1];
    mNotifier = new QSocketNotifier(mPipe[0], QSocketNotifier::Read, this);
    connect(mNotifier, &QSocketNotifier::activated, this, FailureBoundary::slot([this] { readSignals(); }));
    struct sigaction action = {};
    action.sa_handler = &ShutdownSignals::handle;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    for (std::size_t i = 0; i < std::size(caught); ++i)
        sigaction(caught[i], &action, &mKept[i]);
}

ShutdownSignals::~ShutdownSignals()
{
    for (std::size_t i = 0; i < std::size(caught); ++i)
        sigaction(caught[i], &mKept[i], nullptr);
    writeEnd = -1;
    ::close(mPipe[0]);
    ::close(mPipe[1]);
}

// Only what is safe in a signal handler: one write, errno kept for the code it interrupted.
void ShutdownSignals::handle(int signal)
{
    const int kept = errno;
    const auto number = static_cast<unsigned char>(signal);
    [[maybe_unused]] const ssize_t written = ::write(writeEnd, &number, 1);
    errno = kept;
}

void ShutdownSignals::readSignals()
{
    unsigned char number = 0;
    while (::read(mPipe[0], &number, 1) == 1)
        mReceived(number);
}

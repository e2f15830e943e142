/*
 * Uses one local server name both as the lock and as the way to pass a path on. tryEnter probes
 * the name and listens on it when nobody answers; a process that gets false can send its path with
 * forward. The holder reads a newline-ended UTF-8 line from the connection and gives the path to
 * the handler.
 */
#include "app/SingleInstance.h"
#include "platform/FailureBoundary.h"

#include <QLocalServer>
#include <QLocalSocket>

namespace {

constexpr int connectTimeoutMs = 500;
// A forwarded path is one line; anything longer is not a path we would open.
constexpr qint64 maximumMessageBytes = 64 * 1024;

bool anotherCopyAnswers(const QString& name)
{
    QLocalSocket probe;
    probe.connectToServer(name);
    return probe.waitForConnected(connectTimeoutMs);
}

} // namespace

SingleInstance::SingleInstance(const QString& name, QObject* parent) : QObject(parent), mName(name) {}

SingleInstance::~SingleInstance() = default;

bool SingleInstance::tryEnter()
{
    if (anotherCopyAnswers(mName))
        return false;
    mServer = std::make_unique<QLocalServer>();
    // The access option takes effect only when set before listen.
    mServer->setSocketOptions(QLocalServer::UserAccessOption);
    if (!mServer->listen(mName)) {
        // Another copy may have taken the name since the probe; otherwise it is left over from a copy
        // that ended without cleaning up.
        if (anotherCopyAnswers(mName))
            return false;
        // Removing the name clears the socket file a crashed copy can leave behind on Unix. Done
        // before the second probe, it could cut off a running copy.
        QLocalServer::removeServer(mName);
        if (!mServer->listen(mName))
            return true; // without the lock the program still runs, as the first copy
    }
    connect(mServer.get(), &QLocalServer::newConnection, this,
            FailureBoundary::slot(this, &SingleInstance::acceptConnection));
    return true;
}

void SingleInstance::setDocumentHandler(std::function<void(const QString&)> handler)
{
    mHandler = std::move(handler);
}

void SingleInstance::acceptConnection()
{
    while (QLocalSocket* socket = mServer->nextPendingConnection()) {
        connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
        connect(socket, &QLocalSocket::readyRead, this,
                FailureBoundary::slot([this, socket] { readForwardedPath(*socket); }));
        // Bytes that came before readyRead was connected may not be announced again.
        if (socket->bytesAvailable() > 0)
            readForwardedPath(*socket);
    }
}

void SingleInstance::readForwardedPath(QLocalSocket& socket)
{
    if (socket.bytesAvailable() > maximumMessageBytes) {
        socket.abort();
        return;
    }
    // An unfinished line stays in the buffer until a later readyRead completes it.
    if (!socket.canReadLine())
        return;
    const QString path = pathInMessage(socket.readLine());
    socket.disconnectFromServer();
    if (mHandler && !path.isEmpty())
        mHandler(path);
}

// Blocks for up to 500 ms to connect and 500 ms more to write, about a second at worst.
bool SingleInstance::forward(const QString& name, const QString& path)
{
    QLocalSocket socket;
    socket.connectToServer(name);
    if (!socket.waitForConnected(connectTimeoutMs))
        return false;
    socket.write(message(path));
    const bool written = socket.waitForBytesWritten(connectTimeoutMs);
    socket.disconnectFromServer();
    return written;
}

QByteArray SingleInstance::message(const QString& path)
{
    // The newline is what canReadLine waits for at the other end.
    return path.toUtf8() + '\n';
}

QString SingleInstance::pathInMessage(const QByteArray& line)
{
    return QString::fromUtf8(line).trimmed();
}

#pragma once

#include <QObject>

#include <functional>
#include <memory>

class QLocalServer;
class QLocalSocket;

// The lock that keeps a second copy of the program from running: a local server only this user can
// reach. The first copy holds it for the life of its process; a second copy finds it answering and
// forwards the project file it was started with.
class SingleInstance : public QObject
{
    Q_OBJECT

public:
    explicit SingleInstance(const QString& name, QObject* parent = nullptr);
    ~SingleInstance() override;

    // True when this process now holds the lock; False when another copy holds it.
    bool tryEnter();

    // Called in the first copy with each path a second copy forwards.
    void setDocumentHandler(std::function<void(const QString& path)> handler);

    // Sends an absolute path to the copy that holds the lock; True when it was delivered.
    static bool forward(const QString& name, const QString& path);

    // The message a second copy sends for a path, and the path a received line names (empty for none).
    static QByteArray message(const QString& path);
    static QString pathInMessage(const QByteArray& line);

private:
    void acceptConnection();
    void readForwardedPath(QLocalSocket& socket);

    QString mName;
    std::unique_ptr<QLocalServer> mServer;
    std::function<void(const QString&)> mHandler;
};

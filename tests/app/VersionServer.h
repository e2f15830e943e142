/*
 * Stands in for a web server in tests: it listens as soon as it is constructed, and address()
 * gives the URL to request. Status and content are read when a request arrives, so a test can
 * change them between requests. The sockets work through signals, so an event loop must run for a
 * reply to go out.
 */
#pragma once

#include <QObject>
#include <QTcpServer>
#include <QTcpSocket>

// A loopback HTTP server that answers every request with one canned reply.
class VersionServer : public QObject
{
public:
    VersionServer()
    {
        // No port is given, so the system picks a free one, which address() then reads back.
        server.listen(QHostAddress::LocalHost);
        connect(&server, &QTcpServer::newConnection, this, [this] {
            while (QTcpSocket* socket = server.nextPendingConnection()) {
                connect(socket, &QTcpSocket::readyRead, socket, [this, socket] {
                    if (!socket->readAll().contains("\r\n\r\n"))
                        return;
                    // Encoded first because Content-Length counts bytes, and a character may take
                    // several in UTF-8.
                    const QByteArray body = content.toUtf8();
                    socket->write("HTTP/1.1 " + QByteArray::number(status) +
                                  " Status\r\nContent-Type: text/plain\r\n"
                                  "Content-Length: " +
                                  QByteArray::number(body.size()) + "\r\nConnection: close\r\n\r\n" + body);
                    // Closes after the pending bytes are written; the disconnected signal then
                    // deletes the socket.
                    socket->disconnectFromHost();
                });
                connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
            }
        });
    }
    QString address() const { return QStringLiteral("http://127.0.0.1:%1").arg(server.serverPort()); }

    QTcpServer server;
    int status = 200;
    QString content;
};

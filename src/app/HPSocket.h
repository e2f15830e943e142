#pragma once

#include <QObject>
#include <QString>
#include <QUrl>

#include <memory>

class QNetworkAccessManager;
class QNetworkReply;

// The program's HTTP client: asynchronous GETs whose replies arrive as PageReceived, failures as
// Event_Error. The update check reads the maker's version file with it.
class HPSocket : public QObject
{
    Q_OBJECT

public:
    explicit HPSocket(QObject* parent = nullptr);
    ~HPSocket() override;

    struct Version
    {
        int major = 0;
        int minor = 0;
        int bugfix = 0;
        friend bool operator==(const Version&, const Version&) = default;
    };
    enum class Offer
    {
        None,
        Web,
        Direct,
    };

    // The quiet check: asks for the version file and opens the update window when it is newer.
    void checkUpdate();
    // A plain GET; the reply is read by the request kind current when it arrives.
    void Get(const QString& requestKind, const QUrl& address);

    // The version file's full address; empty when no update server is set.
    static QUrl versionFileAddress();
    // The maker's site (the update server's host); empty when none is set.
    static QUrl siteAddress();
    // The content without its "WEB UPDATE" or "DIRECT UPDATE" prefix; the prefix must be followed by
    // at least one character when strict.
    static QString stripPrefix(const QString& content, bool strict, Offer* offer = nullptr);
    static Version readVersion(const QString& text);
    static Version runningVersion();
    static bool isNewer(const Version& server, const Version& running);

    void Event_PageReceived(const QUrl& address, int status, const QString& headers, const QString& content);
    void Event_Error(int code);

Q_SIGNALS:
    void PageReceived(const QUrl& address, int status, const QString& headers, const QString& content);
    void Error(int code);

protected:
    QString action;

private:
    void finished(QNetworkReply* reply);

    std::unique_ptr<QNetworkAccessManager> mNetwork;
};

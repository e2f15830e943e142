/*
 * Sends GET requests and sorts their outcomes: a reply with an HTTP status goes to
 * Event_PageReceived, and one without goes to Event_Error. The update check uses the same path;
 * its reply is recognised by the stored request kind and the address, and a newer version opens
 * the update window. That kind is a single shared field which each Get overwrites, so a reply is
 * judged by the latest request.
 */
#include "app/HPSocket.h"

#include "app/App.h"
#include "app/MethodsDisplay.h"
#include "app/MethodsSounds.h"
#include "app/MethodsWindows.h"
#include "app/PrefContainer.h"
#include "app/UpdateWindow.h"
#include "platform/FailureBoundary.h"
#include "platform/FailureTrail.h"
#include "platform/NumberText.h"

#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>

namespace {

constexpr int transferTimeoutMs = 15000;
// The version file is a line of text; nothing longer is read.
constexpr qint64 maximumContentBytes = 4096;
constexpr int noHttpStatus = 0;

const QString webPrefix = QStringLiteral("WEB UPDATE");
const QString directPrefix = QStringLiteral("DIRECT UPDATE");

QString headerText(const QNetworkReply& reply)
{
    QStringList lines;
    for (const auto& [name, value] : reply.rawHeaderPairs())
        lines << QString::fromLatin1(name) + QStringLiteral(": ") + QString::fromLatin1(value);
    return lines.join(QLatin1Char('\n'));
}

} // namespace

HPSocket::HPSocket(QObject* parent) : QObject(parent), mNetwork(std::make_unique<QNetworkAccessManager>())
{
    connect(mNetwork.get(), &QNetworkAccessManager::finished, this,
            FailureBoundary::slot(this, &HPSocket::finished));
}

// Defined here because the header only forward-declares QNetworkAccessManager, and unique_ptr
// needs the full type to delete it.
HPSocket::~HPSocket() = default;

QUrl HPSocket::siteAddress()
{
    const QString server = App::instance().prefs().GetString(QStringLiteral("updateServer")).trimmed();
    if (server.isEmpty())
        return {};
    // The closing slash matters when versionFileAddress resolves its relative path: against a
    // server path ending in "/app", the "download" part would replace "app", while against "/app/"
    // it is added after it.
    const QUrl site(server.endsWith(QLatin1Char('/')) ? server : server + QLatin1Char('/'));
    const bool web = site.scheme() == QLatin1String("https") || site.scheme() == QLatin1String("http");
    return site.isValid() && web && !site.host().isEmpty() ? site : QUrl();
}

QUrl HPSocket::versionFileAddress()
{
    const QUrl site = siteAddress();
    return site.isEmpty() ? QUrl() : site.resolved(QUrl(QStringLiteral("download/currentversionMac.txt")));
}

void HPSocket::checkUpdate()
{
    Get(QStringLiteral("checkUpdate"), versionFileAddress());
}

void HPSocket::Get(const QString& requestKind, const QUrl& address)
{
    action = requestKind;
    // With no address nothing is sent, so neither signal follows, though the request kind has
    // already changed.
    if (address.isEmpty())
        return;
    QNetworkRequest request(address);
    // Redirects aren't followed: one arrives as an ordinary reply with its 3xx status, which the
    // update check ignores because it wants 200.
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::ManualRedirectPolicy);
    request.setTransferTimeout(transferTimeoutMs);
    mNetwork->get(request);
}

void HPSocket::finished(QNetworkReply* reply)
{
    // The reply belongs to the receiver of the finished signal. Deletion waits for the event loop,
    // so it can still be read below.
    reply->deleteLater();
    const QVariant status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute);
    // Only a reply without a status is an error here. A 404 has one and so is passed on as a
    // received page.
    if (!status.isValid() || status.toInt() == noHttpStatus) {
        Event_Error(static_cast<int>(reply->error()));
        return;
    }
    const QString content = QString::fromUtf8(reply->read(maximumContentBytes));
    Event_PageReceived(reply->url(), status.toInt(), headerText(*reply), content);
}

QString HPSocket::stripPrefix(const QString& content, bool strict, Offer* offer)
{
    for (const auto& [prefix, kind] :
         {std::pair{webPrefix, Offer::Web}, std::pair{directPrefix, Offer::Direct}}) {
        // For exactly "WEB UPDATE", strict mode returns the text unchanged with Offer::None, while
        // the other mode returns an empty text with Offer::Web.
        const bool longEnough = strict ? content.size() > prefix.size() : content.size() >= prefix.size();
        if (longEnough && content.startsWith(prefix, Qt::CaseInsensitive)) {
            if (offer)
                *offer = kind;
            return content.mid(prefix.size());
        }
    }
    if (offer)
        *offer = Offer::None;
    return content;
}

HPSocket::Version HPSocket::readVersion(const QString& text)
{
    const QStringList fields = text.split(QLatin1Char('.'));
    // Missing fields count as 0 and those after the third are ignored, so "2.1" reads as 2, 1, 0.
    const auto field = [&](int index) {
        return index < fields.size() ? NumberText::toInt32(val(fields.at(index))) : 0;
    };
    return {field(0), field(1), field(2)};
}

HPSocket::Version HPSocket::runningVersion()
{
    return {STORYLOOM_VERSION_MAJOR, STORYLOOM_VERSION_MINOR, STORYLOOM_VERSION_PATCH};
}

bool HPSocket::isNewer(const Version& server, const Version& running)
{
    // The first differing field decides, compared as a number: 2.10.0 is newer than 2.9.5, and
    // equal versions are not newer.
    if (server.major != running.major)
        return server.major > running.major;
    if (server.minor != running.minor)
        return server.minor > running.minor;
    return server.bugfix > running.bugfix;
}

void HPSocket::Event_PageReceived(const QUrl& address, int status, const QString& headers,
                                  const QString& content)
{
    withTrail("hpSocket.PageReceived", [&] {
        // The address is worked out again from the current preference, so a reply from a server
        // that has since been changed is handled as a plain page.
        const bool updateReply =
            action == QLatin1String("checkUpdate") &&
            address.toString().compare(versionFileAddress().toString(), Qt::CaseInsensitive) == 0;
        const QString shown = updateReply ? stripPrefix(content, false) : content;
        if (updateReply && status == 200 && isNewer(readVersion(shown), runningVersion()))
            Methods::showWindow(&UpdateWindow::instance(), true);
        Q_EMIT PageReceived(address, status, headers, shown);
    });
}

void HPSocket::Event_Error(int code)
{
    withTrail(QStringLiteral("hpSocket.Error (%1) : %2").arg(code).arg(action).toUtf8().constData(), [&] {
        // A failed update check emits nothing, which keeps the automatic check quiet when there is
        // no connection.
        if (action != QLatin1String("checkUpdate"))
            Q_EMIT Error(code);
    });
}

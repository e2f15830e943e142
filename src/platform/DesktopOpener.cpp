#include "platform/DesktopOpener.h"

#include <QCoreApplication>
#include <QProcess>

namespace DesktopOpener {

void open(const QUrl& address, Outcome outcome)
{
    // Owned by the application until it has ended. xdg-open may run as long as the program it starts
    // (a desktop without a launcher of its own runs the viewer in the foreground).
    auto* process = new QProcess(qApp);
    process->setProcessChannelMode(QProcess::ForwardedChannels);
    process->setStandardInputFile(QProcess::nullDevice());
    // The answer waits for a pass of the event loop of its own: whoever hears it may show a message,
    // which must not open inside QProcess's own signal.
    const auto answer = [process, outcome = std::move(outcome)](bool opened) {
        process->deleteLater();
        QMetaObject::invokeMethod(
            qApp, [outcome, opened] { outcome(opened); }, Qt::QueuedConnection);
    };
    QObject::connect(process, &QProcess::errorOccurred, process, [answer](QProcess::ProcessError error) {
        // A crash is answered by finished(), which follows it.
        if (error == QProcess::FailedToStart)
            answer(false);
    });
    QObject::connect(process, &QProcess::finished, process,
                     [answer](int exitCode, QProcess::ExitStatus status) {
                         answer(status == QProcess::NormalExit && exitCode == 0);
                     });
    const QString argument =
        address.isLocalFile() ? address.toLocalFile() : address.toString(QUrl::FullyEncoded);
    process->start(QStringLiteral("xdg-open"), {argument});
}

} // namespace DesktopOpener

// The program's smaller readers of outside text: the update server's reply, the error log read back
// (before a report is added to it and in the log window), and the paste filters of the dialogs' number
// fields. Any text is taken without fault, and a filtered field holds only what a key could have typed.
// Input: one byte for the reader (0 the reply, 1 the log, 2 the paste filters), then the text.
#include "FuzzProgram.h"

#include "app/ErrorLog.h"
#include "app/HPSocket.h"
#include "dialogs/elements/MarginField.h"
#include "dialogs/headerfooter/FirstPageField.h"
#include "dialogs/support/LogWindow.h"
#include "platform/ImplicitInstance.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QKeyEvent>

namespace {

// The socket as the quiet update check leaves it while the reply is on its way.
class UpdateCheck : public HPSocket
{
public:
    UpdateCheck() { action = QStringLiteral("checkUpdate"); }
};

void readReply(const QString& content)
{
    HPSocket::stripPrefix(content, true);
    HPSocket::readVersion(content);
    UpdateCheck socket;
    socket.Event_PageReceived(HPSocket::versionFileAddress(), 200, QString(), content);
}

void readLog(const QByteArray& bytes)
{
    const QString path = ErrorLog::logFilePath();
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(bytes) != bytes.size())
        std::abort();
    file.close();
    LogWindow::instance();
    ErrorLog::appendReport(path, QStringLiteral("A report\r"));
    ImplicitInstance<LogWindow>::release();
}

void pasteInto(const QString& text)
{
    QGuiApplication::clipboard()->setText(text);
    FirstPageField page;
    QKeyEvent paste(QEvent::KeyPress, Qt::Key_V, Qt::ControlModifier);
    QCoreApplication::sendEvent(&page, &paste);
    for (const QChar c : page.text())
        FUZZ_REQUIRE(c >= QLatin1Char('0') && c <= QLatin1Char('9'));
    FUZZ_REQUIRE(page.text().size() <= FirstPageField::typedLimit);

    MarginField margin;
    margin.setUpForDialog();
    margin.Event_Open();
    margin.Paste();
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    FuzzProgram::start(argc, argv, false);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size < 1)
        return 0;
    const QByteArray payload = fuzzInput(data + 1, size - 1);
    try {
        switch (data[0] % 3) {
        case 0:
            readReply(QString::fromUtf8(payload));
            break;
        case 1:
            readLog(payload);
            break;
        default:
            pasteInto(QString::fromUtf8(payload));
            break;
        }
        FuzzProgram::settle();
    } catch (...) {
        FuzzProgram::failureReported(std::current_exception());
    }
    return 0;
}

/*
 * Builds a fixed-size dialog around a read-only text field and fills it from the error log.
 * instance() loads the log only when it has to open a new window, so one already open keeps the
 * text it first read. Closing goes through done, which marks the window closed and hands it over
 * for release once.
 */
#include "dialogs/support/LogWindow.h"

#include "app/ErrorLog.h"
#include "app/ReleaseLater.h"
#include "platform/DetachControls.h"
#include "platform/FailureTrail.h"
#include "platform/FontFamilies.h"
#include "platform/ImplicitInstance.h"
#include "platform/RuntimeException.h"
#include "platform/SystemClipboard.h"

#include <QFile>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>

LogWindow::LogWindow()
{
    setWindowTitle(QStringLiteral("Error Log"));
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    setFixedSize(484, 325);

    LogField = new QPlainTextEdit(this);
    LogField->setGeometry(18, 62, 447, 207);
    LogField->setReadOnly(true);
    LogField->setTabChangesFocus(true);
    LogField->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    LogField->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    // Both colours are set here, so the log reads black on white under a dark desktop palette too.
    QPalette palette = LogField->palette();
    palette.setColor(QPalette::Base, Qt::white);
    palette.setColor(QPalette::Text, Qt::black);
    LogField->setPalette(palette);

    OKButton = new QPushButton(QStringLiteral("&OK"), this);
    OKButton->setGeometry(390, 287, 75, 23);
    OKButton->setFont(FontFamilies::systemFont(12));
    OKButton->setDefault(true);
    StaticText1 = new QLabel(QStringLiteral("Please copy these details into any communication you send us about "
                                            "technical problems you have experienced using Storyloom."),
                             this);
    StaticText1->setGeometry(18, 13, 451, 37);
    StaticText1->setWordWrap(true);
    CopyButton = new QPushButton(QStringLiteral("&Copy"), this);
    CopyButton->setGeometry(18, 287, 75, 23);
    CopyButton->setFont(FontFamilies::systemFont(12));
    connect(OKButton, &QPushButton::clicked, this, [this] { accept(); });
    connect(CopyButton, &QPushButton::clicked, this, [this] { CopyButton_Action(); });
}

LogWindow::~LogWindow()
{
    detachControls(*this);
}

LogWindow& LogWindow::instance()
{
    // Asked before openInstance, after which an instance exists in either case. A window that has
    // closed but still exists counts as none, so the next request reads the log afresh.
    const bool opening =
        !ImplicitInstance<LogWindow>::exists() || ImplicitInstance<LogWindow>::get().closedForGood();
    LogWindow& window = openInstance<LogWindow>();
    if (opening)
        window.Event_Open();
    return window;
}

bool LogWindow::isOpen()
{
    // An instance can outlast its closing, so existence alone does not mean open.
    return ImplicitInstance<LogWindow>::exists() && !ImplicitInstance<LogWindow>::get().mClosed;
}

// A missing log (or no program folder) shows nothing; one that cannot be read is a failure.
void LogWindow::Event_Open()
{
    withTrail("LogWindow.Open", [&] {
        const QString path = ErrorLog::existingLogPath();
        if (path.isEmpty() || !QFile::exists(path))
            return;
        QFile log(path);
        if (!log.open(QIODevice::ReadOnly))
            throw RuntimeException::io(QStringLiteral("The error log cannot be read: ") + log.errorString());
        // The writer stores UTF-8; a lone carriage return is a line break too.
        QString text = QString::fromUtf8(log.readAll());
        // Pairs must go first: if lone carriage returns were replaced before them, each pair would
        // turn into two line feeds and show as an extra blank line.
        text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
        text.replace(QLatin1Char('\r'), QLatin1Char('\n'));
        LogField->setPlainText(text);
    });
}

void LogWindow::CopyButton_Action()
{
    SystemClipboard::setText(LogField->toPlainText());
}

void LogWindow::done(int result)
{
    QDialog::done(result);
    // The exchange returns the old flag, so a second call stops here and the window is not handed
    // to releaseLater twice.
    if (std::exchange(mClosed, true))
        return;
    releaseLater(this);
}

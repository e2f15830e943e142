/*
 * Shows version and contact details in a fixed-size dialog. The constructor builds the controls
 * and reads the two contact settings, so the links keep those values for the life of the window.
 * Event_Open, run by instance() for a new window, fills in the version and decides whether the log
 * button shows. It also hides the floating windows, which Event_Close brings back when done first
 * runs.
 */
#include "dialogs/support/SupportWindow.h"

#include "app/App.h"
#include "app/ErrorLog.h"
#include "app/HPSocket.h"
#include "app/MethodsHelp.h"
#include "app/MethodsWindows.h"
#include "app/PrefContainer.h"
#include "app/ReleaseLater.h"
#include "dialogs/support/LogWindow.h"
#include "editor/CanvasFieldGlobalsEditor.h"
#include "platform/DetachControls.h"
#include "platform/FailureTrail.h"
#include "platform/FontFamilies.h"
#include "platform/ImplicitInstance.h"

#include <QFileInfo>
#include <QFrame>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>

namespace {

// Returns a reference to one static function, set to Methods::openWebAddress on first use. Links
// look it up at each press, so setLinkOpener also changes what existing links do.
std::function<void(const QUrl&)>& linkOpener()
{
    static std::function<void(const QUrl&)> open = Methods::openWebAddress;
    return open;
}

QString setting(const char* key)
{
    // Trimming makes a setting of nothing but spaces count as not set.
    return App::instance().prefs().GetString(QLatin1String(key)).trimmed();
}

// A link: blue, purple and underlined under the pointer, opened on the press itself.
class LinkLabel : public QLabel
{
public:
    LinkLabel(const QUrl& address, const QString& text, QWidget* parent) : QLabel(text, parent), mAddress(address)
    {
        setTextFormat(Qt::PlainText);
        setCursor(Qt::PointingHandCursor);
        setColour(QColor(0, 0, 255), false);
    }

protected:
    void enterEvent(QEnterEvent*) override { setColour(QColor(142, 0, 142), true); }
    void leaveEvent(QEvent*) override { setColour(QColor(0, 0, 255), false); }
    void mousePressEvent(QMouseEvent*) override
    {
        // The mouse button is not checked, so any of them opens the link. A setting that is
        // missing leaves the address empty, and the press then does nothing.
        if (!mAddress.isEmpty())
            linkOpener()(mAddress);
    }

private:
    void setColour(const QColor& colour, bool underline)
    {
        QPalette palette = this->palette();
        palette.setColor(QPalette::WindowText, colour);
        setPalette(palette);
        // Starts from the label's current font, so the size that makeLink sets after construction
        // survives each change of underline.
        QFont font = this->font();
        font.setUnderline(underline);
        setFont(font);
    }

    QUrl mAddress;
};

} // namespace

SupportWindow::SupportWindow()
{
    setWindowTitle(QStringLiteral("Support"));
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    setFixedSize(484, 325);
    CreateControls();
}

SupportWindow::~SupportWindow()
{
    detachControls(*this);
}

void SupportWindow::CreateControls()
{
    StaticText1 = makeLabel(QStringLiteral("Storyloom Information:"), QRect(14, 14, 176, 20));
    VersionText = makeLabel(QString(), QRect(40, 46, 142, 20));
    StaticText4 = makeLabel(QStringLiteral("Support Information:"), QRect(14, 124, 126, 20));
    StaticText5 = makeLabel(QStringLiteral("If you cannot find the solution in the Help Guide or online Knowledge "
                                           "Base, feel free to email us or if you have any questions about this "
                                           "product."),
                            QRect(40, 158, 425, 73));
    StaticText5->setWordWrap(true);
    StaticText5->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    StaticText6 = makeLabel(QStringLiteral("Email:"), QRect(40, 243, 55, 20));
    StaticText7 = makeLabel(QStringLiteral("Web:"), QRect(40, 285, 55, 20));
    Separator1 = makeSeparator(QRect(178, 22, 286, 4));
    Separator2 = makeSeparator(QRect(144, 132, 320, 4));
    OKButton = new QPushButton(QStringLiteral("&OK"), this);
    OKButton->setGeometry(390, 284, 75, 20);
    OKButton->setFont(FontFamilies::systemFont(13));
    OKButton->setDefault(true);
    connect(OKButton, &QPushButton::clicked, this, [this] { accept(); });
    // The label shows the setting as written, while the address is built apart from it and may be
    // empty.
    EmailText = makeLink(emailAddress(), setting("SupportEmail"), QRect(107, 243, 242, 20));
    WebText = makeLink(webAddress(), setting("SupportWebHost"), QRect(107, 285, 242, 20));
    LogButton = new QPushButton(QStringLiteral("&Error Log"), this);
    LogButton->setGeometry(390, 243, 75, 23);
    LogButton->setFont(FontFamilies::systemFont(12));
    // Stays hidden until Event_Open has looked at the log.
    LogButton->hide();
    connect(LogButton, &QPushButton::clicked, this, [this] { LogButton_Action(); });
}

QLabel* SupportWindow::makeLabel(const QString& text, const QRect& rect)
{
    auto* label = new QLabel(text, this);
    label->setTextFormat(Qt::PlainText);
    label->setGeometry(rect);
    label->setFont(FontFamilies::systemFont(12));
    return label;
}

QFrame* SupportWindow::makeSeparator(const QRect& rect)
{
    auto* line = new QFrame(this);
    line->setFrameShape(QFrame::HLine);
    line->setFrameShadow(QFrame::Sunken);
    line->setGeometry(rect);
    return line;
}

QLabel* SupportWindow::makeLink(const QUrl& address, const QString& text, const QRect& rect)
{
    auto* link = new LinkLabel(address, text, this);
    link->setGeometry(rect);
    link->setFont(FontFamilies::systemFont(12));
    return link;
}

SupportWindow& SupportWindow::instance()
{
    // Must be worked out before openInstance, after which an instance exists in either case. A
    // window already open is returned without Event_Open, so the floating windows are not hidden a
    // second time.
    const bool opening =
        !ImplicitInstance<SupportWindow>::exists() || ImplicitInstance<SupportWindow>::get().closedForGood();
    SupportWindow& window = openInstance<SupportWindow>();
    if (opening)
        window.Event_Open();
    return window;
}

bool SupportWindow::isOpen()
{
    return ImplicitInstance<SupportWindow>::exists() && !ImplicitInstance<SupportWindow>::get().mClosed;
}

QString SupportWindow::versionText(int major, int minor, int bug)
{
    return QStringLiteral("Version:   %1.%2.%3").arg(major).arg(minor).arg(bug);
}

bool SupportWindow::recentLog(const QDateTime& now, const QDateTime& modified)
{
    // Whole days come from integer division: 2,591,999 seconds give 29 and count as recent, while
    // 2,592,000 give 30 and do not. A modification time later than now gives a negative or zero
    // result, which also passes.
    const qint64 seconds = modified.secsTo(now);
    return seconds / (60 * 60 * 24) < 30;
}

// Addresses are built from their parts, so a setting can only ever name a mail address or a web host.
QUrl SupportWindow::emailAddress()
{
    const QString address = setting("SupportEmail");
    if (address.isEmpty())
        return {};
    QUrl url;
    url.setScheme(QStringLiteral("mailto"));
    // setPath takes the text as a path alone, so a question mark in the setting is encoded and
    // does not start a query with a subject or body.
    url.setPath(address);
    return url;
}

QUrl SupportWindow::webAddress()
{
    const QString host = setting("SupportWebHost");
    if (host.isEmpty())
        return {};
    QUrl url;
    url.setScheme(QStringLiteral("http"));
    url.setHost(host);
    url.setPath(QStringLiteral("/support"));
    // A host that QUrl rejects gives an empty address, which LinkLabel does not open.
    return url.isValid() ? url : QUrl();
}

void SupportWindow::setLinkOpener(std::function<void(const QUrl&)> opener)
{
    // An empty opener restores the default. The stored function is thus never empty through this
    // call, which matters because LinkLabel calls it without a test and an empty std::function
    // throws.
    linkOpener() = opener ? std::move(opener) : Methods::openWebAddress;
}

void SupportWindow::Event_Open()
{
    withTrail("SupportWindow.Open", [&] {
        CanvasFieldGlobals::ACOff();
        Methods::hideFloating();
        const HPSocket::Version version = HPSocket::runningVersion();
        VersionText->setText(versionText(version.major, version.minor, version.bugfix));
        const QString log = ErrorLog::existingLogPath();
        const QFileInfo file(log);
        // The order of the tests matters: the modification time is read only for a file that
        // exists.
        LogButton->setVisible(!log.isEmpty() && file.exists() &&
                              recentLog(QDateTime::currentDateTime(), file.lastModified()));
    });
}

void SupportWindow::LogButton_Action()
{
    Methods::showWindow(&LogWindow::instance(), true);
}

void SupportWindow::done(int result)
{
    QDialog::done(result);
    // Only the first call goes on, so one Event_Open is answered by one Event_Close. The OK
    // button's click reaches this point through accept, while the button is still emitting its
    // signal, so the window is passed to releaseLater rather than deleted here.
    if (std::exchange(mClosed, true))
        return;
    Event_Close();
    releaseLater(this);
}

void SupportWindow::Event_Close()
{
    Methods::showFloating();
}

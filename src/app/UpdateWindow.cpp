/*
 * Runs one update check per window: the first show starts the request, and the reply or an error
 * decides how the window ends. A usable reply leads to a message or an offer, and then the window
 * closes itself. An error only raises a flag, which a polling timer turns into a close. However
 * the window closes, Event_Close undoes what Event_Open set and gives the window up.
 */
#include "app/UpdateWindow.h"

#include "app/App.h"
#include "app/AutoCompleteHost.h"
#include "app/HPSocket.h"
#include "app/MethodsCheckUpdate.h"
#include "app/MethodsHelp.h"
#include "app/MethodsMessages.h"
#include "app/MethodsState.h"
#include "app/MethodsWindows.h"
#include "app/MsgWindow.h"
#include "app/PrefContainer.h"
#include "app/ReleaseLater.h"
#include "platform/FailureBoundary.h"
#include "platform/FailureTrail.h"

#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QRegularExpression>
#include <QTimer>

namespace {

// Holds the replaceable opener for the whole run; it starts as Methods::openWebAddress, and what
// setBrowser puts here serves every later window too.
std::function<void(const QUrl&)>& browser()
{
    static std::function<void(const QUrl&)> open = Methods::openWebAddress;
    return open;
}

} // namespace

UpdateWindow::UpdateWindow()
    : FailureGuarded(nullptr,
                     Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint),
      StatusText(new QLabel(QStringLiteral("Checking for updates..."), this)),
      ProgressBar1(new QProgressBar(this)), CancelButton(new QPushButton(QStringLiteral("&Cancel"), this)),
      hp(new HPSocket(this)), UpdateTimer(new QTimer(this))
{
    setWindowTitle(QStringLiteral("Storyloom Update"));
    setFixedSize(417, 121);
    StatusText->setGeometry(14, 14, 370, 20);
    StatusText->setTextFormat(Qt::PlainText);
    ProgressBar1->setGeometry(14, 46, 388, 20);
    ProgressBar1->setRange(0, 100);
    ProgressBar1->setValue(0);
    CancelButton->setGeometry(329, 82, 68, 20);
    QFont font = CancelButton->font();
    font.setPixelSize(13);
    CancelButton->setFont(font);
    CancelButton->setDefault(true);
    // A failed request therefore closes the window about a tenth of a second later.
    UpdateTimer->setInterval(100);
    connect(CancelButton, &QPushButton::clicked, this, &QDialog::close);
    connect(hp, &HPSocket::PageReceived, this, FailureBoundary::slot(this, &UpdateWindow::hp_PageReceived));
    connect(hp, &HPSocket::Error, this, FailureBoundary::slot(this, &UpdateWindow::hp_Error));
    connect(UpdateTimer, &QTimer::timeout, this,
            FailureBoundary::slot(this, &UpdateWindow::UpdateTimer_Action));
}

UpdateWindow::~UpdateWindow() = default;

UpdateWindow& UpdateWindow::instance()
{
    return openInstance<UpdateWindow>();
}

void UpdateWindow::setBrowser(std::function<void(const QUrl&)> open)
{
    browser() = std::move(open);
}

void UpdateWindow::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    // Qt sends a show event each time the window is shown, so the flag keeps a second show from
    // starting another check.
    if (!std::exchange(mOpened, true))
        Event_Open();
}

void UpdateWindow::Event_Open()
{
    Methods::updateOpen = true;
    AutoCompleteHost::current().ACOff();
    Methods::hideFloating();
    // Must run before any failure can close the window, since hp_Error itself closes nothing.
    UpdateTimer->start();
    checkForUpdate();
}

void UpdateWindow::checkForUpdate()
{
    withTrail("UpdateWindow.checkForUpdate", [&] {
        // Stored before the request goes out, so a check that fails still counts as made today.
        App::instance().prefs().PutString(QStringLiteral("updateChecked"),
                                          Methods::shortDateText(QDate::currentDate()));
        // With minimum and maximum both 0 the bar shows a busy indicator instead of a percentage.
        ProgressBar1->setMaximum(0);
        hp->Get(QStringLiteral("updateWindow"), HPSocket::versionFileAddress());
        // Without an update server there is nothing to ask: the request fails at once.
        if (HPSocket::versionFileAddress().isEmpty())
            hp_Error(0);
    });
}

void UpdateWindow::hp_PageReceived(const QUrl& address, int status, const QString&, const QString& content)
{
    withTrail("UpdateWindow.PageReceived", [&] {
        // An empty reply ends the check without a message.
        if (content.isEmpty()) {
            close();
            return;
        }
        // A reply for another address is ignored and the window goes on waiting; letter case does
        // not matter in the comparison.
        if (address.toString().compare(HPSocket::versionFileAddress().toString(), Qt::CaseInsensitive) != 0)
            return;
        ProgressBar1->hide();
        HPSocket::Offer offer = HPSocket::Offer::None;
        currentVersion = HPSocket::stripPrefix(content, true, &offer);
        const HPSocket::Version server = HPSocket::readVersion(currentVersion);
        const HPSocket::Version running = HPSocket::runningVersion();
        // Only a successful reply that reads as a version may say anything about the versions.
        static const QRegularExpression versionForm(QStringLiteral("^\\s*\\d+(\\.\\d+){0,2}\\s*$"));
        const bool readable = status >= 200 && status < 300 && versionForm.match(currentVersion).hasMatch();
        if (!readable) {
            tellAndClose(QStringLiteral("Communication Error."), QStringLiteral("Please try again later."));
            return;
        }
        if (!HPSocket::isNewer(server, running)) {
            StatusText->setText(QStringLiteral("This version is current."));
            tellAndClose(QStringLiteral("No update is available."),
                         QStringLiteral("You are using the current version."));
            return;
        }
        // A major upgrade counts only when the reply names no offer. Running 3.1.2, a plain 4.0.0
        // gives newMajor, while 4.0.0 with a Web offer gives webUpdate. A plain 3.2.0 sets none of
        // the three, and askUpdate then falls back to the updates page.
        askUpdate(offer == HPSocket::Offer::None && server.major > running.major,
                  offer == HPSocket::Offer::Web, offer == HPSocket::Offer::Direct);
    });
}

void UpdateWindow::tellAndClose(const QString& heading, const QString& explanation)
{
    Methods::showMsgBox(heading, heading, explanation, 0, QStringLiteral("&OK"), this, false);
    // Set before close() so that the timer does not close the window a second time.
    closing = true;
    close();
}

void UpdateWindow::askUpdate(bool newMajor, bool webUpdate, bool directUpdate)
{
    withTrail("UpdateWindow.askUpdate", [&] {
        const HPSocket::Version running = HPSocket::runningVersion();
        MsgWindow& box = MsgWindow::instance();
        box.TitleText->setText(QStringLiteral("Version ") + currentVersion +
                               QStringLiteral(" is now available."));
        box.ExplanationText->setText(QStringLiteral("You are using version %1.%2.%3.")
                                         .arg(running.major)
                                         .arg(running.minor)
                                         .arg(running.bugfix));
        box.Button1->setText(newMajor ? QStringLiteral("&Upgrade") : QStringLiteral("&Update"));
        box.icon = QStringLiteral("Note");
        box.ShowModalWithin(this);
        // The answer is taken before the box is closed; button 0 is the one labelled Upgrade or
        // Update.
        const bool accepted = box.ButtonPressed == 0;
        box.Close();
        if (accepted) {
            if (newMajor)
                openPage(QStringLiteral("newrelease.html"));
            else if (webUpdate)
                openPage(QStringLiteral("software-updates.aspx"));
            else if (directUpdate)
                openPage(QStringLiteral("download/") +
                         App::instance().prefs().GetString(QStringLiteral("updateInstaller")));
            else
                openPage(QStringLiteral("software-updates.aspx"));
        }
        closing = true;
        close();
    });
}

void UpdateWindow::openPage(const QString& page)
{
    // Addresses come from settings only; nothing from the server's reply goes into them.
    const QUrl site = HPSocket::siteAddress();
    // A page ending in "/" is "download/" with an empty "updateInstaller" preference: there is no
    // file to fetch, so nothing opens.
    if (site.isEmpty() || page.endsWith(QLatin1Char('/')))
        return;
    browser()(site.resolved(QUrl(page)));
}

// Only leaves a mark for UpdateTimer_Action, so the direct call from checkForUpdate does not close
// the window while it is still being shown.
void UpdateWindow::hp_Error(int)
{
    Methods::UpdateError = true;
    wantToClose = true;
}

void UpdateWindow::UpdateTimer_Action()
{
    if (wantToClose && !closing) {
        closing = true;
        close();
    }
}

void UpdateWindow::closeEvent(QCloseEvent* event)
{
    QDialog::closeEvent(event);
    Event_Close();
}

// Escape ends a dialog through reject() and done(), so the clean-up has to hang here as well as on
// closeEvent.
void UpdateWindow::done(int result)
{
    QDialog::done(result);
    Event_Close();
}

// One close can arrive twice, since QDialog::closeEvent rejects a visible dialog and so calls
// done() before closeEvent gets here itself. The flag lets only the first arrival restore the
// shared state and release the window.
void UpdateWindow::Event_Close()
{
    if (std::exchange(mClosed, true))
        return;
    UpdateTimer->stop();
    Methods::updateOpen = false;
    Methods::showFloating();
    Methods::Controls = true;
    // Gone for good once closed; the next request makes a new window.
    releaseLater(this);
}

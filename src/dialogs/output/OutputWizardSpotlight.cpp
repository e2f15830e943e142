/*
 * Connects the wizard to its spotlight page: builds the controls, passes wheel movement to the
 * preview and answers whether there is a character and data to output. createSpotlightPage has to
 * run first, since the other methods use the spotlight pointer without a null test.
 */
#include "dialogs/output/OutputWizard.h"

#include "app/MethodsMessages.h"
#include "dialogs/spotlight/SpotlightPage.h"
#include "dialogs/spotlight/SpotlightWheel.h"
#include "platform/FailureTrail.h"

#include <QComboBox>
#include <QStackedWidget>

void OutputWizard::createSpotlightPage()
{
    spotlight = new SpotlightPage(mExporting ? SpotlightPage::Wizard::Export : SpotlightPage::Wizard::Print,
                                  spotlightPage);
    new SpotlightWheel(*this, [this](int x, int y, int deltaX, int deltaY) {
        return Event_MouseWheel(x, y, deltaX, deltaY);
    });
}

bool OutputWizard::Event_MouseWheel(int, int, int, int deltaY)
{
    return withTrail(trailOf("MouseWheel").constData(), [&] {
        // Returning false on other pages leaves the wheel event unconsumed.
        if (pagePanel->currentWidget() != spotlightPage)
            return false;
        spotlight->scrollByWheel(deltaY);
        return true;
    });
}

bool OutputWizard::spotlightCharacterChosen() const
{
    // Entry 0 does not count as a character, nor does -1, Qt's index for no selection.
    return spotlight->CharacterMenu->currentIndex() > 0;
}

bool OutputWizard::spotlightDataAvailable(const QString& failure)
{
    if (spotlight->dataAvailable)
        return true;
    // The print wizard's heading has no full stop.
    const QString heading = failure == QLatin1String("Print") ? QStringLiteral("Print Failed")
                                                              : failure + QStringLiteral(" Failed.");
    // The preview's title runs its two words together.
    const QString title = failure == QLatin1String("Preview") ? QStringLiteral("PreviewFailed.") : heading;
    // "Preview" gives the heading "Preview Failed." and a text ending in "to preview."
    Methods::showMsgBox(title, heading,
                        QStringLiteral("There is no Spotlight data to %1.").arg(failure.toLower()), 0,
                        QStringLiteral("&OK"), this, false);
    return false;
}

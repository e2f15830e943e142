#include "dialogs/DialogsLayer.h"

#include "dialogs/autocomplete/AutoCompleteDialog.h"
#include "dialogs/cards/CardWindow.h"
#include "dialogs/elements/ElementFormatsDialog.h"
#include "dialogs/find/FindDialog.h"
#include "dialogs/findlink/FindWindowLinking.h"
#include "dialogs/headerfooter/HeaderFooterDialog.h"
#include "dialogs/import/ImportWindow.h"
#include "dialogs/output/OutputWizards.h"
#include "dialogs/pagelayout/PageLayoutDialogs.h"
#include "dialogs/powerview/PowerViewTemplates.h"
#include "dialogs/project/ProjectInfoDialog.h"
#include "dialogs/spelling/SpellingWindows.h"
#include "dialogs/spotlight/SpotlightDialog.h"
#include "dialogs/structure/StructureEditor.h"
#include "dialogs/support/SupportDialogs.h"
#include "dialogs/tips/TipOfTheDay.h"
#include "dialogs/tour/GettingStartedTour.h"
#include "dialogs/wizard/CharacterWizard.h"
#include "dialogs/wordcount/WordCountDialog.h"
#include "mainwindow/OutlineWindow.h"

void DialogsLayer::install()
{
    static const bool installed = [] {
        OutlineWindow::addExtension(&DialogsLayer::bind);
        if (OutlineWindow::exists())
            bind(OutlineWindow::instance());
        return true;
    }();
    Q_UNUSED(installed);
}

void DialogsLayer::bind(OutlineWindow& window)
{
    installStructureEditor(window);
    installCharacterWizard(window);
    installAutoCompleteDialog(window);
    installElementWindow(window);
    installProjectInfoDialog(window);
    installWordCountDialog(window);
    installTipOfTheDay(window);
    installSupportWindow(window);
    installOutputWizards(window);
    installPowerViewTemplates(window);
    installFindWindow(window);
    // Page set-up: page layout, mores and continueds, headers and footers.
    installPageLayoutDialogs(window);
    installHeaderFooterDialog(window);
    installFindWindowLink(window);
    installCardWindow(window);
    installSpotlightWindow(window);
    installSpellCheckWindow(window);
    installGettingStartedTour(window);
    installImportWindow(window);
}

#include "dialogs/DialogsLayer.h"

#include "dialogs/autocomplete/AutoCompleteDialog.h"
#include "dialogs/elements/ElementFormatsDialog.h"
#include "dialogs/find/FindDialog.h"
#include "dialogs/output/OutputWizards.h"
#include "dialogs/powerview/PowerViewTemplates.h"
#include "dialogs/structure/StructureEditor.h"
#include "dialogs/tour/GettingStartedTour.h"
#include "dialogs/wizard/CharacterWizard.h"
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
    installOutputWizards(window);
    installPowerViewTemplates(window);
    installFindWindow(window);
    installGettingStartedTour(window);
}

#include "dialogs/DialogsLayer.h"

#include "dialogs/autocomplete/AutoCompleteDialog.h"
#include "dialogs/elements/ElementFormatsDialog.h"
#include "dialogs/project/ProjectInfoDialog.h"
#include "dialogs/structure/StructureEditor.h"
#include "dialogs/support/SupportDialogs.h"
#include "dialogs/tips/TipOfTheDay.h"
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
}

/*
 * Passes a main window's requests on to the single find window, which it looks up afresh for each
 * call and never stores. Two calls, showFind and smartField, go through FindWindow::instance() and
 * so build the window when there is none. The others, apart from closeHelpTag, go through
 * openWindow() and, with no window open, do nothing or give a neutral answer: false, -1, an empty
 * text or null. The main window held here is used in showFind alone, to place the find window and
 * match it to the page.
 */
#include "dialogs/find/FindDialog.h"

#include "app/Methods.h"
#include "app/UtilityModule.h"
#include "dialogs/find/FindWindow.h"
#include "dialogs/find/SmartSearchSheet.h"
#include "editor/CanvasField.h"
#include "mainwindow/OutlinePages.h"
#include "mainwindow/OutlineWindow.h"
#include "platform/FailureTrail.h"

#include <QComboBox>
#include <QPushButton>
#include <QRadioButton>
#include <QStackedWidget>
#include <QTabWidget>

FindWindow* FindDialog::openWindow()
{
    // The flag is tested first because instance() would itself build a window when none is open.
    return Methods::FindOpen ? &FindWindow::instance() : nullptr;
}

void FindDialog::showFind(int tab)
{
    withTrail("OutlineWindow.showFind", [&] {
        FindWindow& find = FindWindow::instance();
        const QRect main = mWindow.geometry();
        // Centres one window on the other: with the main window at left 100 and 1000 wide, the 452
        // wide find window goes to 100 + 500 - 226 = 374.
        find.move(main.left() + main.width() / 2 - find.width() / 2,
                  main.top() + main.height() / 2 - find.height() / 2);
        find.FindPanel->setCurrentIndex(tab);
        UtilityModule::BringToFront(&find);
        if (tab == FindWindow::gotoTab) {
            find.GotoMenu->setFocus();
        } else if (tab == FindWindow::smartTab) {
            using namespace OutlinePages;
            find.smartField->setFocus();
            const int page = mWindow.TabsPanel->currentIndex();
            find.choose(page == reference && Methods::refAvailable ? find.RefRadioButton
                                                                   : find.UserRadioButton);
            // Pages other than these four leave the menu's choice as it was. The reference page
            // gives "Script" while its script view is on, otherwise "Outline".
            if (page == outline || page == script || page == notes || page == reference)
                FindWindow::chooseItem(find.localeMenu,
                                       page == script ||
                                               (page == reference && mWindow.referencePanel().RefScriptView)
                                           ? QStringLiteral("Script")
                                       : page == notes ? QStringLiteral("Notes")
                                                       : QStringLiteral("Outline"));
        }
    });
}

// Unlike findField(), this never gives null, but calling it may build a hidden window.
CanvasField* FindDialog::smartField()
{
    return FindWindow::instance().smartField;
}

void FindDialog::updateControls(int page)
{
    if (FindWindow* find = openWindow())
        find->updateControls(page);
}

void FindDialog::close()
{
    if (FindWindow* find = openWindow())
        find->endWindow();
}

void FindDialog::hide()
{
    if (FindWindow* find = openWindow())
        find->hide();
}

void FindDialog::show()
{
    if (FindWindow* find = openWindow())
        find->show();
}

void FindDialog::setFocus()
{
    if (FindWindow* find = openWindow()) {
        find->activateWindow();
        find->smartField->setFocus();
    }
}

void FindDialog::fillSteps()
{
    if (FindWindow* find = openWindow())
        find->fillSteps();
}

void FindDialog::fillPages()
{
    if (FindWindow* find = openWindow())
        find->fillPages();
}

int FindDialog::findPanel()
{
    const FindWindow* find = openWindow();
    // -1 cannot be mistaken for a tab, since tabs count from 0.
    return find ? find->FindPanel->currentIndex() : -1;
}

bool FindDialog::gotoStepChosen()
{
    const FindWindow* find = openWindow();
    return find && find->GotoStepRadioButton->isChecked();
}

QString FindDialog::findText()
{
    const FindWindow* find = openWindow();
    // A closed window and an empty field give the same answer.
    return find ? find->FindField->Text() : QString();
}

bool FindDialog::replaceEnabled()
{
    const FindWindow* find = openWindow();
    return find && find->ReplaceButton->isEnabled();
}

void FindDialog::setReplaceEnabled(bool on)
{
    if (FindWindow* find = openWindow())
        find->ReplaceButton->setEnabled(on);
}

// Only ever switches Replace off. The comparison is exact, so "tom" selected against "Tom" in the
// field disables it.
void FindDialog::disableReplaceUnless(const QString& selected)
{
    if (FindWindow* find = openWindow(); find && selected != find->FindField->Text())
        find->ReplaceButton->setEnabled(false);
}

QWidget* FindDialog::window()
{
    return openWindow();
}

bool FindDialog::fromCurrentStep()
{
    const FindWindow* find = openWindow();
    return find && find->StepRadioButton->isChecked();
}

void FindDialog::setStartOverEnabled(bool on)
{
    if (FindWindow* find = openWindow())
        find->StartOverButton->setEnabled(on);
}

CanvasField* FindDialog::findField()
{
    FindWindow* find = openWindow();
    return find ? find->FindField : nullptr;
}

void FindDialog::setSearchField(bool enableReplace)
{
    if (FindWindow* find = openWindow())
        find->setSearchField(enableReplace);
}

void FindDialog::closeHelpTag()
{
    SmartSearchSheet::closeOpen();
}

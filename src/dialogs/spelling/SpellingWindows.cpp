/*
 * Passes the main window's requests on to the spell-check and thesaurus windows. The two show
 * methods create a window if needed; the other requests act only on one that is already open and
 * otherwise do nothing or return false or null.
 */
#include "dialogs/spelling/SpellingWindows.h"

#include "app/MethodsWindows.h"
#include "dialogs/spelling/SpellCheckWindow.h"
#include "dialogs/spelling/ThesWindow.h"
#include "dialogs/spelling/ThesaurusLookup.h"

#include <QRadioButton>
#include <QTabWidget>

namespace {

// The open window's operation; nothing once it closed.
template <class F> void onOpenWindow(F operation)
{
    // isOpen() is asked first because instance() creates and opens a window when there is none, so
    // a mere request to hide or close would bring one up.
    if (SpellCheckWindow::isOpen())
        operation(SpellCheckWindow::instance());
}

// A check the main window starts runs on the Spell Check page, whichever page the window was left on.
void showSpellPage(SpellCheckWindow& window)
{
    window.spellPanel->setCurrentIndex(0);
}

} // namespace

void SpellingWindows::showSpellCheckWindow()
{
    Methods::showWindow(&SpellCheckWindow::instance(), false);
}

void SpellingWindows::closeSpellCheckWindow()
{
    onOpenWindow([](SpellCheckWindow& w) { w.endWindow(); });
}

void SpellingWindows::hideSpellCheckWindow()
{
    onOpenWindow([](SpellCheckWindow& w) { w.hide(); });
}

void SpellingWindows::setSpellFieldMenu(int entry)
{
    onOpenWindow([entry](SpellCheckWindow& w) { w.setFieldMenu(entry); });
}

void SpellingWindows::checkSelected(const QString& selection)
{
    onOpenWindow([&selection](SpellCheckWindow& w) {
        // The page is turned before the check starts, since the walk's word and suggestions appear
        // there.
        showSpellPage(w);
        w.checkSelected(selection);
    });
}

void SpellingWindows::selectSpellStart()
{
    onOpenWindow([](SpellCheckWindow& w) {
        showSpellPage(w);
        w.selectRadio(w.startRadioButton);
    });
}

void SpellingWindows::resumeSpellCheck()
{
    onOpenWindow([](SpellCheckWindow& w) { w.resume(); });
}

void SpellingWindows::updateSpellControls(int page)
{
    onOpenWindow([page](SpellCheckWindow& w) { w.updateControls(page); });
}

bool SpellingWindows::spellCheckStarted()
{
    // The short circuit lets the main window ask this without opening a dialog.
    return SpellCheckWindow::isOpen() && SpellCheckWindow::instance().checkStarted();
}

// Opens the window when none is open; its opening looks Methods::thesWord up.
void SpellingWindows::showThesWindow()
{
    Methods::showWindow(&ThesWindow::instance(), false);
}

void SpellingWindows::hideThesWindow()
{
    if (ThesWindow::isOpen())
        ThesWindow::instance().hide();
}

void SpellingWindows::closeThesWindow()
{
    if (ThesWindow::isOpen())
        ThesWindow::instance().close();
}

CanvasField* SpellingWindows::thesFindField()
{
    // Null while the thesaurus is closed, so callers have to test the result.
    return ThesWindow::isOpen() ? ThesWindow::instance().findField : nullptr;
}

// The same lookup has two targets: the spell-check window's thesaurus page, or the separate
// thesaurus window. If the chosen one is not open, the word is dropped.
void SpellingWindows::checkThesaurus(const QString& word, bool inSpellWindow)
{
    if (inSpellWindow) {
        if (SpellCheckWindow::isOpen()) {
            SpellCheckWindow& window = SpellCheckWindow::instance();
            ThesaurusLookup::show(word, *window.infoField, &window);
        }
    } else if (ThesWindow::isOpen()) {
        ThesWindow::instance().lookUp(word);
    }
}

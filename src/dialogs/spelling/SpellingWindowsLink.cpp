#include "dialogs/spelling/SpellingWindowsLink.h"

#include "app/MethodsState.h"
#include "app/MethodsWindows.h"
#include "dialogs/spelling/SpellCheckWindow.h"
#include "dialogs/spelling/ThesWindow.h"
#include "text/SpellingModule.h"

QWidget* SpellingWindowsLink::spellCheckWindow()
{
    return SpellCheckWindow::isOpen() ? &SpellCheckWindow::instance() : nullptr;
}

void SpellingWindowsLink::learnWord(const QString& word)
{
    if (SpellCheckWindow::isOpen())
        SpellCheckWindow::instance().learnWord(word);
    else
        SpellingModule::userWords << word;
}

// The thesaurus command and the context menu: an open window looks the new word up, else it opens.
void SpellingWindowsLink::showThesaurus()
{
    if (ThesWindow::isOpen())
        ThesWindow::instance().showWord(Methods::thesWord);
    else
        Methods::showWindow(&ThesWindow::instance(), false);
}

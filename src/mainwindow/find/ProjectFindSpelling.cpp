/*
 * Opens the spelling and thesaurus windows on the user's current word and fills the list of tips.
 * Both commands first wait for the start-up loader and give up with a message if their data did
 * not load. They also point Methods::SearchField at the working field, so the windows and a later
 * find act on the same text.
 */
#include "mainwindow/find/ProjectFind.h"

#include "mainwindow/OutlineWindow.h"

#include "app/Methods.h"
#include "app/MethodsMessages.h"
#include "app/MethodsShellState.h"
#include "app/MethodsState.h"
#include "editor/CanvasField.h"
#include "editor/CanvasFieldGlobalsEditor.h"
#include "mainwindow/OutlinePages.h"
#include "mainwindow/SpellingHost.h"
#include "platform/FailureTrail.h"
#include "resources/BuiltInTips.h"
#include "text/SpellingLoader.h"
#include "undo/UndoableListbox.h"

#include <QStackedWidget>

using namespace OutlinePages;

namespace {

// Tells the user that the data a command needs could not be loaded.
void notReady(OutlineWindow& w, const char* what)
{
    const QString title = QStringLiteral("%1 Unavailable.").arg(QLatin1String(what));
    Methods::showMsgBox(title, title, QStringLiteral("Please contact Storyloom Support."), 0,
                        QStringLiteral("&OK"), &w, false);
}

} // namespace

void ProjectFind::showSpell()
{
    if (!Methods::Controls)
        return;
    mWindow.SaveData();
    SpellingLoader::waitForTables();
    if (!Methods::gotDictionary) {
        notReady(mWindow, "Dictionary");
        return;
    }
    const int page = mWindow.TabsPanel->currentIndex();
    // On the reference page no working field is taken, so the searched field stays as it was.
    CanvasField* chosen = page == reference ? nullptr : CanvasFieldGlobals::WorkingCanvasField.data();
    // Noted before the window opens, since opening it may change the selection or the focus.
    const bool selection = chosen && chosen->TextSelected;
    SpellingHost& spelling = mWindow.upperLayers().spelling();
    spelling.showSpellCheckWindow();
    // A page without an entry of its own gives a negative number and leaves the field menu
    // unchanged.
    if (const int entry = spellFieldFor(page); entry >= 0)
        spelling.setSpellFieldMenu(entry);
    Methods::SearchStartIndex = mWindow.OutlineList->ListIndex();
    if (chosen)
        Methods::SearchField = chosen;
    // Without a selection the word is empty, and checkSelected is still called with it.
    const QString word = selection && Methods::SearchField ? Methods::SearchField->SelText : QString();
    spelling.checkSelected(word);
}

void ProjectFind::showThesaurus()
{
    // Cleared first, so a field without a word at the caret leaves no word from an earlier lookup.
    Methods::thesWord.clear();
    SpellingLoader::waitForTables();
    if (!Methods::gotThesaurus) {
        notReady(mWindow, "Thesaurus");
        return;
    }
    if (CanvasField* working = CanvasFieldGlobals::WorkingCanvasField)
        Methods::SearchField = working;
    if (CanvasField* f = Methods::SearchField) {
        int start = f->TextSelected ? f->getWordStart(f->SelStart) : f->wordStartInParagraph(f->SelStart);
        int end = f->getWordEnd(start + 1);
        if (start > 0) {
            const QString text = f->Text();
            // Positions count from 1, and one outside the text gives a null character instead of
            // an invalid access.
            const auto at = [&](int position) {
                return position >= 1 && position <= text.size() ? text.at(position - 1) : QChar();
            };
            // Strips single quotes around a word. For 'door' at the start of a text, start 1 and
            // end 7 become 2 and 6, which leaves four letters. The length test requires at least
            // two characters between the quotes.
            if (at(start) == u'\'' && start + 1 < end - 2 && at(end - 1) == u'\'') {
                ++start;
                --end;
            }
            f->spelling().spellSelStart = start;
            f->spelling().spellLength = end - start;
            f->spelling().spellWord = text.mid(start - 1, end - start);
            Methods::thesWord = f->spelling().spellWord;
        }
    }
    // A newly opened window is left to pick up Methods::thesWord itself; one already open is given
    // the word below.
    if (!Methods::thesOpen) {
        mWindow.upperLayers().spelling().showThesWindow();
        return;
    }
    // With no new word the open window keeps what it shows.
    if (Methods::thesWord.isEmpty())
        return;
    SpellingHost& spelling = mWindow.upperLayers().spelling();
    if (CanvasField* lookup = spelling.thesFindField()) {
        lookup->setText(Methods::thesWord, false);
        lookup->setSelection(1, int(lookup->Text().size()), true);
        spelling.checkThesaurus(lookup->Text(), false);
    }
}

void ProjectFind::loadTips()
{
    withTrail("OutlineWindow.loadTips", [] {
        // Tips are separated by carriage returns and blank ones dropped. They are appended, so a
        // second call would add them again.
        for (const QString& tip : QString::fromUtf8(BuiltInTips::text()).split(QChar(13)))
            if (!tip.trimmed().isEmpty())
                Methods::tipArray.append(tip);
    });
}

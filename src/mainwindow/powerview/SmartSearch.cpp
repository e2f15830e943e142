/*
 * Finds a word in one outline and shows the matching steps on the PowerView canvas. smartSearch
 * records the search in the Methods globals, collects rows through matchingRows, and then acts
 * according to the caller's name. On a hit in a new search it may swap outlines, refill the page
 * and mark the results; on a miss it clears the marks and offers the find window. The globals stay
 * set so that loadPowerView can repeat the search after a refill and restoreExpanded can put the
 * marks back.
 */
#include "mainwindow/powerview/SmartSearch.h"

#include "app/Methods.h"
#include "app/MethodsMessages.h"
#include "app/MethodsOutlineState.h"
#include "app/MethodsState.h"
#include "app/MethodsStatus.h"
#include "app/UnicodeStuff.h"
#include "app/UtilityModule.h"
#include "controls/ListCanvas.h"
#include "editor/CanvasField.h"
#include "mainwindow/FindHost.h"
#include "mainwindow/OutlinePages.h"
#include "mainwindow/OutlineWindow.h"
#include "mainwindow/StepRow.h"
#include "mainwindow/powerview/PowerViewStructure.h"
#include "mainwindow/powerview/PowerViewViews.h"
#include "platform/FailureTrail.h"
#include "undo/UndoableListbox.h"

#include <QStackedWidget>

namespace SmartSearch {

namespace {

// One character folded by the program's case tables; a character whose other case is longer stays.
QChar folded(QChar c)
{
    if (c.unicode() < 128)
        return c.toLower();
    const QString lower = UnicodeStuff::Lower(QString(c));
    // Folding must stay one character to one character, because sameAt compares the two texts
    // position by position.
    return lower.size() == 1 ? lower.front() : c;
}

bool sameAt(const QString& text, qsizetype at, const QString& word, bool matchCase)
{
    // A word that would run past the end cannot match, and this also keeps text[at + k] within
    // range.
    if (at + word.size() > text.size())
        return false;
    for (qsizetype k = 0; k < word.size(); ++k) {
        const QChar a = text[at + k];
        const QChar b = word[k];
        // Equal characters skip the folding; with matchCase set, a difference ends the comparison
        // without it.
        if (a != b && (matchCase || folded(a) != folded(b)))
            return false;
    }
    return true;
}

bool splitAt(const QString& text, qsizetype at)
{
    return UtilityModule::isWordSplit(text.mid(at, 1));
}

void tell(OutlineWindow& window, const QString& title, const QString& explanation)
{
    Methods::showMsgBox(title, title, explanation, 0, QStringLiteral("&OK"), &window, false);
}

std::vector<int> asVector(const QList<std::int32_t>& rows)
{
    return {rows.begin(), rows.end()};
}

// Brings the page to the outline searched, without refilling it.
void showSearchedOutline(OutlineWindow& window, bool userView)
{
    ListCanvas& canvas = *window.powerViewPanel().PVCanvas;
    const bool loaded = Methods::setViews.value(OutlinePages::powerView, false);
    if (!userView && Methods::PVUserView) {
        window.referencePanel().forceRefUpdate = true;
        // smartView is set before restoreExpanded, which compares it with the view's name to
        // decide whether the marks belong there.
        Methods::smartView = QStringLiteral("Reference");
        Methods::storeExpanded(canvas, QStringLiteral("User"));
        Methods::PVUserView = false;
        // As in switchView, the user's sections are copied before the list is overwritten. No
        // refill happens here; smartSearch brings it about afterwards.
        window.powerViewPanel().userStructure = Methods::getPVStructure(*window.PVListbox);
        window.powerViewPanel().setPVStructure(window.powerViewPanel().refStructure);
        Methods::restoreExpanded(canvas, QStringLiteral("Reference"), loaded);
    } else if (userView && !Methods::PVUserView) {
        Methods::smartView = QStringLiteral("User");
        Methods::storeExpanded(canvas, QStringLiteral("Reference"));
        Methods::PVUserView = true;
        window.powerViewPanel().setPVStructure(window.powerViewPanel().userStructure);
        Methods::restoreExpanded(canvas, QStringLiteral("User"), loaded);
    } else {
        Methods::smartView = userView ? QStringLiteral("User") : QStringLiteral("Reference");
        // The right outline is already shown, so the menu and status bar need no update.
        return;
    }
    window.commandSurface().updateGotoMenu();
    Methods::ShowStatusBar(true);
}

// The find window's SmartSearch field; asking for it makes the window when none is open.
CanvasField& smartField(OutlineWindow& window)
{
    return requireObject(window.upperLayers().find().smartField(), "FindWindow.smartField");
}

void selectWhole(CanvasField& field)
{
    field.setSelection(1, int(field.Text().size()), true);
}

} // namespace

bool containsWord(const QString& text, const QString& word, bool wholeWord, bool matchCase)
{
    // Without this test an empty word would match at the first position of every text.
    if (word.isEmpty())
        return false;
    const qsizetype m = text.size();
    const qsizetype n = word.size();
    for (qsizetype p = 0; p + n <= m; ++p) {
        if (!sameAt(text, p, word, matchCase))
            continue;
        // A rejected match does not end the search. For the whole word "cat" in "concat cat",
        // position 3 fails because "n" comes before it, and position 7 succeeds between a space
        // and the end of the text.
        if (!wholeWord || ((p == 0 || splitAt(text, p - 1)) && (p + n >= m || splitAt(text, p + n))))
            return true;
    }
    return false;
}

int viewIndexOf(const QString& location)
{
    if (location == QLatin1String("Script"))
        return 1;
    if (location == QLatin1String("Notes"))
        return 2;
    // Any other location, not just the title, counts as view 0.
    return 0;
}

QList<int> matchingRows(const Listbox& list, bool userList, const QString& location, const QString& word,
                        bool wholeWord, bool matchCase)
{
    QList<int> rows;
    const int view = viewIndexOf(location);
    // The reference outline has no notes, so such a search ends with no rows instead of reading a
    // column that means something else there.
    if (view == 2 && !userList)
        return rows;
    const int column = view == 0   ? StepRow::Title
                       : view == 1 ? (userList ? StepRow::Script : 5)
                                   : StepRow::Notes;
    const int count = list.ListCount();
    for (int row = 0; row < count; ++row) {
        // View 0 covers title and content together, and a step matching in both is listed once.
        // The rows come out 0-based and ascending, so the front one is the first hit.
        const bool hit =
            containsWord(list.Cell(row, column), word, wholeWord, matchCase) ||
            (view == 0 && containsWord(list.Cell(row, StepRow::Content), word, wholeWord, matchCase));
        if (hit)
            rows << row;
    }
    return rows;
}

void smartSearch(OutlineWindow& window, const QString& word, bool wholeWord, bool matchCase,
                 const QString& location, bool userView, const QString& caller)
{
    withTrail("Methods.smartSearch", [&] {
        // A repeat refreshes an earlier search without the user asking, so it skips both message
        // boxes below. With an empty word it simply finds nothing.
        const bool repeat = caller == QLatin1String("setFieldsData") || caller == QLatin1String("PVMenu");
        const bool fromFind = caller == QLatin1String("FindWindow");
        if (word.isEmpty() && !repeat) {
            tell(window, QStringLiteral("Can't SmartSearch."),
                 QStringLiteral("Please select a word to search for."));
            return;
        }
        if (!userView && !Methods::refAvailable && !repeat) {
            tell(window, QStringLiteral("No Reference Files Available."),
                 QStringLiteral("Check you have Reference Outlines in your Library Folder."));
            return;
        }
        // Clearing waits until the refusals above are past, so a refused search leaves the
        // previous results in place.
        Methods::smartResults.clear();
        // This runs before the list is read, so whatever it writes there is searched too.
        window.SaveData();
        Methods::smartWord = word;
        const Listbox& list =
            userView ? static_cast<const Listbox&>(*window.OutlineList) : *window.ReferenceList;
        const int view = viewIndexOf(location);
        Methods::smartLocale = location;
        // This names the outline shown, which may not be the one searched; on a hit in a new
        // search, showSearchedOutline sets it to the searched one.
        Methods::smartView = Methods::PVUserView ? QStringLiteral("User") : QStringLiteral("Reference");
        Methods::smartViewIndex = view;
        Methods::smartWholeWord = wholeWord;
        Methods::smartMatchCase = matchCase;
        for (int row : matchingRows(list, userView, location, word, wholeWord, matchCase))
            Methods::smartResults << row;
        const int first = Methods::smartResults.isEmpty() ? -1 : Methods::smartResults.front();
        ListCanvas& canvas = *window.powerViewPanel().PVCanvas;
        if (caller == QLatin1String("setFieldsData")) {
            // word can be a reference to lastSmartValue itself, as loadPowerView passes it, so
            // after a miss word is empty as well. The code below therefore goes by first. The
            // emptied value is also how loadPowerView learns of the miss.
            Methods::lastSmartValue = first >= 0 ? word : QString();
            canvas.setSearch(first >= 0 ? word : QString(), first, asVector(Methods::smartResults), view,
                             wholeWord, matchCase, false);
            return;
        }
        // The menu's repeat updates the stored results but not the canvas, and a miss keeps the
        // earlier lastSmartValue.
        if (caller == QLatin1String("PVMenu")) {
            if (first >= 0)
                Methods::lastSmartValue = word;
            return;
        }
        if (first >= 0) {
            // The flag, smartView and lastSmartValue are all set before the page is filled, since
            // loadPowerView checks them to decide whether to repeat the search.
            Methods::showSmartSearch = true;
            showSearchedOutline(window, userView);
            Methods::lastSmartValue = word;
            // Marks the page as not loaded, so its earlier filling no longer counts as current.
            Methods::setViews.insert(OutlinePages::powerView, false);
            if (fromFind)
                window.upperLayers().find().close();
            // Selecting the page that is already current would signal no change, so in that case
            // the refill is called directly.
            if (window.TabsPanel->currentIndex() == OutlinePages::powerView)
                window.setFieldsData(true, true);
            else
                window.TabsPanel->setCurrentIndex(OutlinePages::powerView);
            // The marks are set last because filling the page resets the canvas.
            canvas.setSearch(word, first, asVector(Methods::smartResults), view, wholeWord, matchCase, true);
            return;
        }
        Methods::showSmartSearch = false;
        if (fromFind)
            selectWhole(smartField(window));
        // An empty word with first -1 removes the marks of an earlier search. The outline shown is
        // not switched on a miss.
        canvas.setSearch(QString(), -1, {}, view, wholeWord, matchCase, true);
        Methods::lastSmartValue.clear();
        const QString where = userView ? location : QStringLiteral("Reference ") + location;
        tell(window, QStringLiteral("SmartSearch Complete."),
             QStringLiteral("No instances of \"") + word + QStringLiteral("\" found in ") + where +
                 QLatin1Char('.'));
        if (fromFind) {
            window.upperLayers().find().setFocus();
        } else {
            // A search begun elsewhere opens the find window with the word filled in and selected,
            // ready to be typed over.
            CanvasField& field = smartField(window);
            field.setText(word, false);
            selectWhole(field);
            window.upperLayers().find().showFind(2);
        }
    });
}

void resetSmartSearch(OutlineWindow& window)
{
    withTrail("Methods.resetSmartSearch", [&] {
        Methods::smartResults.clear();
        Methods::showSmartSearch = false;
        Methods::lastSmartValue.clear();
        // Both views restore from this index, so the next restoreExpanded starts in view 0. The
        // emptied results and value above stop the old search from being repeated or marked again.
        Methods::lastViewIndex = 0;
        window.powerViewPanel().PVCanvas->hideResults(false);
    });
}

} // namespace SmartSearch

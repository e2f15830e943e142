/*
 * Holds the state of a word search shown in the list: the word, its results, the view and the
 * match options, together with the markers and the wider left margin that goes with them.
 * setSearch starts a search and rebuilds the list around it, while updateSearch replaces the state
 * and leaves open rows open. hideResults undoes both the state and the margin.
 */
#include "controls/ListCanvas.h"

#include "app/MethodsState.h"
#include "platform/FailureTrail.h"

namespace {

// Row text moves this far right while the markers show.
constexpr int markedPadding = 50;

} // namespace

void ListCanvas::setRowPics(bool show)
{
    withTrail("ListCanvas.setRowPics", [&] {
        showRowPics = show;
        leftPadding = show ? markedPadding : defaultLM;
        updateCanvas();
    });
}

// Does not redraw; the caller does that when it wants the change seen.
void ListCanvas::clearRowPics()
{
    withTrail("ListCanvas.clearRowPics", [&] {
        for (rowProps& row : rows)
            row.rowPicture.reset();
    });
}

void ListCanvas::setSearch(const QString& word, int first, const std::vector<int>& results, int view,
                           bool whole, bool caseMatters, bool jump)
{
    withTrail("ListCanvas.setSearch", [&] {
        searchWord = word;
        searchResults.clear();
        // A reference outline has no notes of its own: its matches show in outline view.
        const int shownView = view == 2 && Methods::smartView == QLatin1String("Reference") ? 0 : view;
        if (word.isEmpty()) {
            // An empty word ends the search; jump then decides whether the list is redrawn, and
            // the view stays as it was.
            hideResults(jump);
            return;
        }
        showRowPics = true;
        leftPadding = markedPadding;
        viewIndex = shownView;
        wholeWord = whole;
        matchCase = caseMatters;
        // Comes after viewIndex is set, because the widths are measured in the font of the current
        // view.
        createFontArrays();
        // Takes away lines wrapped for the earlier view, font or margin before the first match is
        // opened with the new ones.
        collapseAll(false);
        searchResults = results;
        if (jump) {
            expandRow(first, true);
            gotoParentRow(first);
        }
    });
}

void ListCanvas::updateSearch(const QString& word, const std::vector<int>& results, int view, bool whole,
                              bool caseMatters, bool update)
{
    withTrail("ListCanvas.updateSearch", [&] {
        searchWord = word;
        searchResults.clear();
        // An empty word stops here with the results cleared; markers, margin and view keep their
        // values.
        if (word.isEmpty())
            return;
        showRowPics = true;
        leftPadding = markedPadding;
        viewIndex = view;
        wholeWord = whole;
        matchCase = caseMatters;
        searchResults = results;
        if (update)
            updateCanvas();
    });
}

void ListCanvas::showResults(bool update)
{
    withTrail("ListCanvas.showResults", [&] {
        showRowPics = true;
        leftPadding = markedPadding;
        if (update)
            updateCanvas();
    });
}

void ListCanvas::hideResults(bool update)
{
    withTrail("ListCanvas.hideResults", [&] {
        showRowPics = false;
        searchWord.clear();
        searchResults.clear();
        clearRowPics();
        leftPadding = defaultLM;
        if (update)
            updateCanvas();
    });
}

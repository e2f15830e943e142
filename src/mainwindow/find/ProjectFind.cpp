/*
 * Finds the next occurrence and selects it in its field. Find saves the fields, lets FindScope
 * settle the field and page, works out a start offset, and then searches either one field's whole
 * text or the list cells row by row. Methods::SearchStartIndex, NewSearch and FoundWord carry the
 * search from one call to the next. A hit moves the list to its row before the text is selected,
 * and a miss ends in a message.
 */
#include "mainwindow/find/ProjectFind.h"

#include "mainwindow/OutlineWindow.h"

#include "app/Methods.h"
#include "app/MethodsMessages.h"
#include "app/MethodsOutlineState.h"
#include "app/MethodsScript.h"
#include "app/MethodsState.h"
#include "editor/CanvasField.h"
#include "mainwindow/FindHost.h"
#include "mainwindow/OutlinePages.h"
#include "mainwindow/find/FindScope.h"
#include "mainwindow/script/SceneListPanel.h"
#include "platform/FailureTrail.h"
#include "platform/FlagGuard.h"
#include "text/TextSearch.h"
#include "undo/UndoableListbox.h"

#include <QStackedWidget>

using namespace OutlinePages;

namespace {

struct Hit
{
    int row = 0;
    int column = 0;
    // Counted from 0, with -1 for no hit; field selections count from 1, so Find adds one.
    qsizetype at = -1;
};

void deselect(CanvasField* field)
{
    if (field && field->TextSelected) {
        field->DeselectText();
        field->drawTextPic();
    }
}

// The rows from the start row on, title then content (or task title then information), or the one
// column, each text searched from its start but the first.
Hit scanRows(const UndoableListbox& list, int startRow, int column, qsizetype from,
             const TextSearch::Matcher& matcher)
{
    // Starting at row 2, column 3, offset 10, the scan reads cell (2,3) from 10, then (3,1) and
    // (3,3) from 0, and so on. Columns 6 and 8 stay the same and only the row moves. The scan
    // stops at the last row and does not wrap to the top.
    const int rows = list.ListCount();
    for (int row = std::max(0, startRow); row < rows;) {
        if (const qsizetype at = matcher.indexIn(list.Cell(row, column), from); at >= 0)
            return {row, column, at};
        from = 0;
        if (column == 1) {
            column = 3;
        } else {
            if (column == 3)
                column = 1;
            ++row;
        }
    }
    return {};
}

} // namespace

void ProjectFind::Find(const QString& findText, bool wholeWord, bool matchCase, Start start)
{
    withTrail("OutlineWindow.Find", [&] {
        const FlagGuard searching(Methods::searching, true);
        // The list scan reads stored cells, not the fields, so the save has to come before it.
        mWindow.SaveData();
        const FindScope scope(mWindow);
        FindHost& find = mWindow.upperLayers().find();
        // A field that no project text is searched in (the thesaurus's, a reference field) gives way to
        // the find window's choice.
        if (Methods::SearchField && scope.pageOf(Methods::SearchField) < 0)
            find.setSearchField(false);
        const int noted = scope.showSearchedPage(true);
        CanvasField* field = Methods::SearchField;
        if (field == mWindow.stepFields().TitleField)
            deselect(mWindow.stepFields().SceneField);
        if (field == mWindow.storyTaskPanel().STTitleField)
            deselect(mWindow.storyTaskPanel().STInfoField);
        const bool fullScript =
            field == mWindow.scriptPage().ScriptField && mWindow.scriptPage().ScriptField->FullContentMode;

        // SelStart counts from 1: a selection at 5 of length 3 covers offsets 4 to 6, so the
        // search goes on from 4 + 3 = 7. If the selection is some other text, the offset stays 0
        // and the field is searched from its beginning.
        qsizetype from = 0;
        if (field->TextSelected && !Methods::NewSearch) {
            if (TextSearch::Matcher(findText, false, false).equals(field->SelText))
                from = field->SelStart - 1 + field->SelLength;
        } else if (start == Start::AfterReplacement && !Methods::NewSearch) {
            // The replacement leaves no selection: starting over would bring back the occurrences the
            // writer passed by with Find Next, and the next Replace would replace them.
            from = field->SelStart - 1;
        } else {
            // The new-search request is used up here, so the next call continues from the
            // selection.
            Methods::NewSearch = false;
            if (fullScript && find.fromCurrentStep())
                from = mWindow.scriptPage().stepStart(noted) - 1;
        }

        const TextSearch::Matcher matcher(findText, wholeWord, matchCase);
        Hit hit;
        // These two fields are searched as one text. The row and column of such a hit do not
        // address a cell, as the list step further down is skipped for them.
        if (fullScript || field == mWindow.titlePagePanel().TPField) {
            if (const qsizetype at = matcher.indexIn(field->Text(), from); at >= 0)
                hit = {1, 0, at};
        } else if (const auto [list, column] = scope.searchedColumn(field); list) {
            hit = scanRows(*list, Methods::SearchStartIndex, column, from, matcher);
        }

        if (hit.at < 0) {
            // Cleared by hand because the message box opens while the guard is still in scope.
            Methods::searching = false;
            const bool found = Methods::FoundWord;
            if (found)
                find.setStartOverEnabled(true);
            // After a miss, Replace stays enabled only while the last match is still selected.
            find.setReplaceEnabled(found && Methods::SearchField &&
                                   matcher.equals(Methods::SearchField->SelText));
            const QString quoted = QLatin1Char('"') + findText + QLatin1Char('"');
            const QString explanation =
                found ? QStringLiteral("No more occurrences of ") + quoted + QStringLiteral(" in the text.")
                      : QStringLiteral("The text ") + quoted + QStringLiteral(" could not be found.");
            const QString title = QStringLiteral("Search Complete.");
            Methods::showMsgBox(title, title, explanation, 0, QStringLiteral("&OK"), find.window(), false);
            if (CanvasField* findField = find.findField())
                findField->setSelection(1, int(findField->Text().size()), true);
            return;
        }

        // Makes a later miss report "No more occurrences" rather than "could not be found".
        Methods::FoundWord = true;
        Methods::SearchStartIndex = hit.row;
        if (field != mWindow.titlePagePanel().TPField && !fullScript) {
            UndoableListbox* list = scope.searchedColumn(field).first;
            // The row changes before the selection is set, since the offset belongs to the text of
            // the hit's row.
            if (hit.row != list->ListIndex()) {
                mWindow.ChangeSignal = true;
                list->setListIndex(hit.row);
            }
            // A search begun in the title field can hit column 3, and then the scene field becomes
            // the searched field. The next call continues there, and the title's old selection is
            // removed.
            field = scope.fieldOf(list, hit.column);
            Methods::SearchField = field;
            if (field == mWindow.stepFields().SceneField)
                deselect(mWindow.stepFields().TitleField);
            if (field == mWindow.storyTaskPanel().STInfoField)
                deselect(mWindow.storyTaskPanel().STTitleField);
        }
        field->setSelection(int(hit.at) + 1, int(findText.size()), true);
        if (fullScript)
            mWindow.scriptPage().sceneListPanel().selectCaretScene();
        field->setFocus();
        find.setStartOverEnabled(true);
        find.setReplaceEnabled(true);
        if (CanvasField* findField = find.findField())
            deselect(findField);
    });
}

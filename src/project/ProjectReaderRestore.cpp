/*
 * Brings the window into line with the loaded project once lists, settings and page are in place.
 * The side list is chosen first, then the script is shown whole or step by step, and the saved
 * carets come last because they are limited by the length of the text then in each field. A legacy
 * file has no saved carets, so that last step is skipped for it.
 */
#include "project/ProjectReader.h"

#include "app/App.h"
#include "app/CanvasFieldGlobals.h"
#include "app/PrefContainer.h"
#include "editor/CanvasField.h"
#include "mainwindow/OutlinePages.h"
#include "mainwindow/OutlineWindow.h"
#include "platform/NumberText.h"
#include "project/FactorPanel.h"
#include "project/ProjectCodec.h"
#include "undo/UndoableListbox.h"

#include <QStackedWidget>

#include <algorithm>

using ProjectCodec::field;

using namespace OutlinePages;

namespace {

int numberIn(const QStringList& values, int n)
{
    return NumberText::toInt32(val(field(values, n)));
}

} // namespace

void ProjectReader::restoreWindow()
{
    FactorPanel::reset(mWindow);
    CanvasFieldGlobals::ACColor = App::instance().prefs().GetColor(QStringLiteral("ACColor"));
    showStepListWhereDue();
    restoreScriptView();
    mWindow.resetFieldsData();
    if (!mLegacy)
        restoreSelectionStarts();
}

void ProjectReader::showStepListWhereDue()
{
    // The page chosen by the earlier stages decides: the pages named here, and the script page
    // while it shows the full script, keep the list they have.
    const int page = mWindow.TabsPanel->currentIndex();
    const bool keepsOwnList = oneOf(page, {powerView, cards, storyTasks, titlePage}) ||
                              (page == script && mWindow.scriptPage().ScriptField->FullContentMode);
    if (mWindow.ListPanel->currentIndex() != stepList && !keepsOwnList)
        mWindow.ListPanel->setCurrentIndex(stepList);
}

void ProjectReader::restoreScriptView()
{
    OutlineWindow& w = mWindow;
    CanvasField& field = *w.scriptPage().ScriptField;
    // The full script joined again from the rows, shown only where its page is on show.
    const auto rebuildFullScript = [&](bool show) {
        w.scriptPage().setScriptMode(false, show, true, false, false, false, script);
    };
    if (field.FullContentMode) {
        // The caret is set before the script is rebuilt and again afterwards, when textLength() is
        // that of the joined text: 900 saved against 500 characters ends at 500. For a current
        // file restoreSelectionStarts may then place it once more, with its own limits.
        const int saved = numberIn(selectionStarts(), 3);
        field.SelStart = saved > 0 ? saved : 1;
        if (w.TabsPanel->currentIndex() == script) {
            rebuildFullScript(true);
        } else {
            // With another page on show, the fields are filled first and the script is rebuilt
            // without being shown.
            w.setFieldsData(true, true);
            rebuildFullScript(false);
        }
        field.SelStart = std::min(field.textLength(), saved);
        return;
    }
    field.resetSlugTimer();
    w.setFieldsData(true, true);
    w.scriptPage().showStepMode();
    if (w.ListPanel->currentIndex() == sceneList &&
        !oneOf(w.TabsPanel->currentIndex(), {powerView, cards, storyTasks, titlePage}))
        w.ListPanel->setCurrentIndex(stepList);
}

QStringList ProjectReader::selectionStarts() const
{
    return mLegacy ? QStringList() : field(mFields, 6).split(QLatin1Char('\t'));
}

void ProjectReader::restoreSelectionStarts()
{
    OutlineWindow& w = mWindow;
    const QStringList starts = selectionStarts();
    // A caret from the file never lies outside its field's text.
    const auto place = [&](CanvasField* field, int n) {
        // Positions count from 1, and length + 1 is the place after the last character: in a text
        // of 10 characters 25 becomes 11, and 0 becomes 1.
        const int saved = numberIn(starts, n);
        field->SelStart = saved > 0 ? std::min(field->textLength() + 1, saved) : 1;
    };
    // Rows count from 0, so with five steps a saved row of 5 fails. selectStep has then chosen
    // another step, whose text these carets do not belong to.
    if (val(field(mFields, 3)) <= w.OutlineList->ListCount() - 1) {
        place(w.stepFields().TitleField, 1);
        place(w.stepFields().SceneField, 2);
        place(w.scriptPage().ScriptField, 3);
        place(w.stepFields().NotesField, 4);
    }
    // The same test for the saved task, made separately so that a bad step row does not cost the
    // task its carets.
    if (val(field(mFields, 4)) <= w.STList->ListCount() - 1) {
        place(w.storyTaskPanel().STTitleField, 5);
        place(w.storyTaskPanel().STInfoField, 6);
    }
}

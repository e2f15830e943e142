/*
 * Checks how a page of the main window is filled from the selected row, and when it is filled
 * again. The state they share is Methods::setViews, where a true entry means that the page of that
 * number shows current data. resetFieldsData rebuilds the entries, setFieldsData loads the shown
 * page, text edits turn entries off, and a page switch loads a tracked page only while its entry
 * is off. Several tests put a page up with showQuietly, so that the load examined is the one they
 * call themselves, and then compare what the lists and canvases hold.
 */
#include "StepFieldsFixture.h"

#include "app/CanvasFieldGlobals.h"
#include "controls/DragCanvas.h"
#include "controls/ListCanvas.h"
#include "mainwindow/MethodsPowerViewSteps.h"
#include "mainwindow/powerview/SmartSearch.h"
#include "platform/Listbox.h"

#include <QColor>

namespace {

// Turns the load flags and the contents of the two canvases into plain lists, so one comparison
// covers the number, order and text of the entries.
class StepLoad : public StepFieldsFixture
{
protected:
    QList<int> flagsOn() const
    {
        // A key that is present but false is a tracked page waiting to be loaded, so it is not
        // listed. Sorting keeps the result independent of the container's order.
        QList<int> on;
        for (auto it = Methods::setViews.cbegin(); it != Methods::setViews.cend(); ++it)
            if (it.value())
                on << it.key();
        std::sort(on.begin(), on.end());
        return on;
    }

    // The PowerView's step rows as the canvas holds them: title, then the cells, tab-separated.
    QStringList powerViewRows() const
    {
        QStringList shown;
        // Rows without a parent are passed over. An empty last cell still leaves its tab, so a
        // missing style shows up as a trailing tab in the expected text.
        for (const rowProps& row : window->powerViewPanel().PVCanvas->rows)
            if (row.parent)
                shown << (QStringList{row.text} + row.cells).join(QChar(9));
        return shown;
    }

    // The cards as the canvas holds them: "index title|content colour".
    QStringList cards() const
    {
        QStringList shown;
        // The three strings go in through one arg call, so a percent sign followed by a digit
        // inside a title is not taken for another place marker.
        for (const auto& card : window->stepCardsPanel().CardCanvas->cards())
            shown << QStringLiteral("%1 %2|%3 %4")
                         .arg(card->index)
                         .arg(card->title, card->content, card->headerColor.name());
        return shown;
    }
};

} // namespace

// Pages 6, 9 and 10 are not tracked and must have no entry at all after a reset. Page 7 counts as
// loaded only while PVUserView is on.
TEST_F(StepLoad, resettingMarksOnlyTheShownTrackedPageLoaded)
{
    makeSteps(1);
    struct Case
    {
        int page;
        bool userView;
        QList<int> on;
    };
    const Case cases[] = {{0, true, {0}}, {1, true, {1}}, {2, true, {2}}, {3, true, {3}},
                          {4, true, {4}}, {5, true, {5}}, {6, true, {}},  {7, true, {7}},
                          {7, false, {}}, {8, true, {8}}, {9, true, {}},  {10, true, {}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.page);
        // An entry for an untracked page is planted each time, so the key check proves that the
        // reset removes foreign keys and does not merely set the known ones.
        Methods::setViews.insert(9, true);
        Methods::PVUserView = c.userView;
        // showQuietly raises the page's own flag, so for page 7 without the user view the reset
        // has to lower it again.
        showQuietly(c.page);
        window->resetFieldsData();
        EXPECT_EQ(flagsOn(), c.on);
        QList<int> keys = Methods::setViews.keys();
        std::sort(keys.begin(), keys.end());
        EXPECT_EQ(keys, QList<int>({0, 1, 2, 3, 4, 5, 7, 8}));
    }
}

// The cell and the field are given different texts, so the text shown tells whether a load took
// place.
TEST_F(StepLoad, aPageSwitchReloadsOnlyAStalePageAndTheStoryTasksAlways)
{
    makeSteps(2);
    window->TabsPanel->setCurrentIndex(0);
    list->setCell(0, 8, QStringLiteral("Notes changed"));
    window->TabsPanel->setCurrentIndex(2);
    EXPECT_EQ(window->stepFields().NotesField->Text(), QStringLiteral("Notes changed"));
    EXPECT_TRUE(Methods::setViews.value(2));
    // The page is flagged as loaded by now. Going away and back must therefore keep "Typed", and
    // "Not shown" would appear only after a needless reload.
    list->setCell(0, 8, QStringLiteral("Not shown"));
    window->stepFields().NotesField->setTextAndStyle(QStringLiteral("Typed"), QString());
    window->TabsPanel->setCurrentIndex(0);
    window->TabsPanel->setCurrentIndex(2);
    EXPECT_EQ(window->stepFields().NotesField->Text(), QStringLiteral("Typed"));

    // The story tasks have no flag to consult, so both visits to page 9 must read the list, and no
    // entry for 9 may appear.
    window->STList->setCell(0, 1, QStringLiteral("Task A"));
    window->TabsPanel->setCurrentIndex(9);
    EXPECT_EQ(window->storyTaskPanel().STTitleField->Text(), QStringLiteral("Task A"));
    window->TabsPanel->setCurrentIndex(0);
    window->STList->setCell(0, 1, QStringLiteral("Task B"));
    window->TabsPanel->setCurrentIndex(9);
    EXPECT_EQ(window->storyTaskPanel().STTitleField->Text(), QStringLiteral("Task B"));
    EXPECT_FALSE(Methods::setViews.contains(9));
}

// Entries 7 and 8 are the PowerView and the cards, entry 1 the script page. The script goes stale
// in one combination only: a title change with the full script shown and ScriptFormat off.
TEST_F(StepLoad, textChangesMakeThePowerViewAndCardsStaleAndTheTitleTheUnformattedFullScript)
{
    makeSteps(1);
    struct Case
    {
        // A pointer to member lets the table name a field without a window; it is applied to the
        // window's own StepFields when the signal is raised.
        CanvasField* StepFields::*field;
        bool fullScript;
        bool scriptFormat;
        bool scriptStale;
    };
    const Case cases[] = {{&StepFields::TitleField, true, false, true},
                          {&StepFields::TitleField, true, true, false},
                          {&StepFields::TitleField, false, false, false},
                          {&StepFields::SceneField, true, false, false},
                          {&StepFields::NotesField, true, false, false}};
    for (const Case& c : cases) {
        // All three flags start raised, so each one found down was lowered by this signal and not
        // by the case before.
        Methods::setViews = {{1, true}, {7, true}, {8, true}};
        Methods::ProjectModified = false;
        window->scriptPage().ScriptField->FullContentMode = c.fullScript;
        window->scriptPage().ScriptField->ScriptFormat = c.scriptFormat;
        Q_EMIT(window->stepFields().*c.field)->TextChange();
        EXPECT_TRUE(Methods::ProjectModified);
        EXPECT_FALSE(Methods::setViews.value(7));
        EXPECT_FALSE(Methods::setViews.value(8));
        EXPECT_EQ(Methods::setViews.value(1), !c.scriptStale);
    }
    window->scriptPage().ScriptField->FullContentMode = false;
    window->scriptPage().ScriptField->ScriptFormat = true;
    Methods::ProjectModified = false;
    // FieldModified is the weaker signal: it marks the project as modified but leaves the
    // PowerView's flag up, where TextChange lowers it.
    Methods::setViews = {{7, true}};
    Q_EMIT window->stepFields().NotesField->FieldModified();
    EXPECT_TRUE(Methods::ProjectModified);
    EXPECT_TRUE(Methods::setViews.value(7));
}

// The position in the table is the ActiveField code. Code 0, which stands for no recorded field,
// and code 16, past the last control, both fall back to the title.
TEST_F(StepLoad, theFocusGoesToTheRecordedControlWhateverPageIsShown)
{
    makeSteps(1);
    QWidget* const expected[] = {
        window->stepFields().TitleField,          window->stepFields().TitleField,
        window->stepFields().SceneField,          window->scriptPage().ScriptField,
        window->stepFields().NotesField,          window->referencePanel().RefTitleField,
        window->referencePanel().RefSceneField,   window->titlePagePanel().TPField,
        window->storyTaskPanel().STTitleField,    window->storyTaskPanel().STInfoField,
        window->characterPanel().CharacterField1, window->characterPanel().CharacterField2,
        window->characterPanel().CharacterField3, window->characterPanel().CharacterField4,
        window->stepCardsPanel().CardCanvas,      window->powerViewPanel().PVCanvas,
        window->stepFields().TitleField};
    for (int code = 0; code <= 16; ++code) {
        window->ActiveField = code;
        window->setFieldFocus();
        // QWidget::focusWidget gives the child that last asked for the focus, even in a window
        // that is not active, so the pages need not be shown.
        EXPECT_EQ(window->focusWidget(), expected[code]) << code;
    }
}

// A character record has seven fields, the sixth being the key into charDict and the seventh the
// flag, which matches the seven columns checked at the end.
TEST_F(StepLoad, theCharactersPageListsKnownCharactersAndSelectsTheLastFlaggedOne)
{
    makeSteps(2, 1);
    Methods::charDict.setValue(QStringLiteral("AAAAAAAAAA"), QStringLiteral("Anna"));
    Methods::charDict.setValue(QStringLiteral("BBBBBBBBBB"), QStringLiteral("Bob"));
    const QString R = StepRow::recordSeparator();
    const QString F = StepRow::fieldSeparator();
    const auto record = [&](const char* name, const char* key, const char* flag) -> QString {
        return QLatin1String(name) + F + QStringLiteral("a") + F + QStringLiteral("b") + F +
               QStringLiteral("c") + F + QStringLiteral("d") + F + QLatin1String(key) + F +
               QLatin1String(flag) + R;
    };
    struct Case
    {
        QString cell;
        QStringList names;
        int selected;
    };
    // In the first case "Old" is listed as "Anna", the dictionary's name for its key, and "X" is
    // dropped because its key is unknown. Bob, the last flagged one, then has index 1, not his
    // record's index 2. Without a flag the first character is selected, and an empty cell gives no
    // rows and index -1.
    const Case cases[] = {
        {record("Old", "AAAAAAAAAA", "1") + record("X", "ZZZZZZZZZZ", "1") + record("Bob", "BBBBBBBBBB", "1"),
         {QStringLiteral("Anna"), QStringLiteral("Bob")},
         1},
        {record("Bob", "BBBBBBBBBB", "0") + record("Anna", "AAAAAAAAAA", "0"),
         {QStringLiteral("Bob"), QStringLiteral("Anna")},
         0},
        {QString(), {}, -1},
    };
    showQuietly(3);
    for (const Case& c : cases) {
        list->setCell(1, 10, c.cell);
        window->ActiveField = 2;
        // With no flag left standing, the raised flag for page 3 checked below can come only from
        // this load.
        Methods::setViews.clear();
        window->setFieldsData(true, true);
        QStringList names;
        for (int r = 0; r < window->characterPanel().StepCharacterList->ListCount(); ++r)
            names << window->characterPanel().StepCharacterList->Cell(r, 0);
        EXPECT_EQ(names, c.names);
        EXPECT_EQ(window->characterPanel().StepCharacterList->ListIndex(), c.selected);
        EXPECT_EQ(window->characterPanel().CurrentStepCharacterIndex, c.selected);
        EXPECT_TRUE(Methods::setViews.value(3));
        EXPECT_EQ(window->ActiveField, 2);
    }
    EXPECT_EQ(window->characterPanel().StepCharacterList->ColumnCount(), 7);
}

// The two outlines keep their texts in different columns: the script and its style are in 6 and 7
// of a step, but in 5 and 6 of a reference row. A reference row has no notes, hence the two tabs
// in a row in its expected text.
TEST_F(StepLoad, thePowerViewRowsComeFromTheUserOrTheReferenceOutline)
{
    makeSteps(2, 1);
    window->ReferenceList->AddRow(QStringList{QStringLiteral("1."), QStringLiteral("Ref title"), QString(),
                                              QStringLiteral("Ref content"), QString(),
                                              QStringLiteral("Ref script"), QStringLiteral("Ref style")});
    window->ReferenceList->setListIndex(0);
    showQuietly(7);
    window->ActiveField = 9;
    list->setCell(1, 7, QStringLiteral("style 2"));
    // Given false first, the load fills the rows but leaves the page's flag down, although
    // showQuietly had raised it. The later load with true raises it.
    window->setFieldsData(false, true);
    const QString T(QChar(9));
    EXPECT_EQ(powerViewRows(),
              QStringList({QStringLiteral("1. Title 1") + T + QStringLiteral("Content 1") + T +
                               QStringLiteral("Script 1") + T + QStringLiteral("Notes 1") + T,
                           QStringLiteral("2. Title 2") + T + QStringLiteral("Content 2") + T +
                               QStringLiteral("Script 2") + T + QStringLiteral("Notes 2") + T +
                               QStringLiteral("style 2")}));
    EXPECT_EQ(window->powerViewPanel().PVCanvas->ListIndex, 1);
    EXPECT_FALSE(Methods::setViews.value(7));
    EXPECT_EQ(window->ActiveField, 9);

    Methods::PVUserView = false;
    window->setFieldsData(true, true);
    EXPECT_EQ(powerViewRows(),
              QStringList({QStringLiteral("1. Ref title") + T + QStringLiteral("Ref content") + T +
                           QStringLiteral("Ref script") + T + T + QStringLiteral("Ref style")}));
    // The selection now follows the reference list, whose row 0 is chosen, and no longer step 1 of
    // the user's outline.
    EXPECT_EQ(window->powerViewPanel().PVCanvas->ListIndex, 0);
    EXPECT_TRUE(Methods::setViews.value(7));
}

TEST_F(StepLoad, aPowerViewLoadRunsSmartSearchAgainUnlessJustSwitched)
{
    makeSteps(2);
    showQuietly(7);
    Methods::showSmartSearch = true;
    Methods::smartView = QStringLiteral("User");
    // Found in the second step's title only as part of a word and in another case.
    window->OutlineList->setCell(1, 1, QStringLiteral("Titled"));
    Methods::lastSmartValue = QStringLiteral("ITLED");
    Methods::smartWholeWord = false;
    Methods::smartMatchCase = false;
    Methods::smartViewIndex = 0;
    Methods::smartLocale = QStringLiteral("Outline");
    // The raised flag makes the next load skip the search once. That load lowers it again, so the
    // second call searches.
    Methods::noPVUpdate = true;
    window->setFieldsData(true, true);
    EXPECT_FALSE(Methods::noPVUpdate);
    EXPECT_TRUE(window->powerViewPanel().PVCanvas->searchWord.isEmpty());
    window->setFieldsData(true, true);
    EXPECT_EQ(window->powerViewPanel().PVCanvas->searchWord, QStringLiteral("ITLED"));
    // "Title 1" does not contain "itled", so the second step, index 1, is the only result.
    EXPECT_EQ(window->powerViewPanel().PVCanvas->searchResults, std::vector<int>{1});
    EXPECT_EQ(Methods::lastSmartValue, QStringLiteral("ITLED"));
    EXPECT_TRUE(Methods::showSmartSearch);
    // The search settings are static and outlive the window, so they are reset here to keep them
    // out of later tests.
    SmartSearch::resetSmartSearch(*window);
}

// The same canvas shows either the outline's steps or the script's scenes, depending on SceneMode.
// The selected card follows the list that the cards came from.
TEST_F(StepLoad, stepAndSceneCardsTakeTheirTitlesContentsAndColours)
{
    makeSteps(2, 1);
    // Each card takes its step's colour from the PowerView structure.
    const auto colour = [this](int step) { return Methods::getPVColor(*window->PVListbox, step).name(); };
    showQuietly(8);
    window->ActiveField = 4;
    window->setFieldsData(true, false);
    EXPECT_EQ(cards(), QStringList({QStringLiteral("0 1. Title 1|Content 1 %1").arg(colour(0)),
                                    QStringLiteral("1 2. Title 2|Content 2 %1").arg(colour(1))}));
    EXPECT_EQ(window->stepCardsPanel().CardCanvas->currentIndex, 1);
    EXPECT_TRUE(Methods::setViews.value(8));
    EXPECT_EQ(window->ActiveField, 4);

    // Counted from 1 with the breaks included, "INT. A" starts at 1 and "EXT. B" at 10, and the
    // text ends at 17. The first scene therefore runs from 1 to 9, up to the character before the
    // next heading, and the last one from 10 to 17.
    window->scriptPage().ScriptField->setTextAndStyle(QStringLiteral("INT. A\rx\rEXT. B\ry"), QString());
    window->scriptPage().ScriptField->sceneNumberLeft = true;
    window->stepCardsPanel().CardCanvas->SceneMode = true;
    window->scriptPage().sceneListPanel().SceneList->DeleteAllRows();
    window->scriptPage().sceneListPanel().SceneList->AddRow(QStringList{
        QString(), QStringLiteral("1"), QStringLiteral("INT. A"), QStringLiteral("1"), QStringLiteral("1")});
    // The second cell, the scene number, is empty here, so this card's title must be the bare
    // heading without a leading number and full stop.
    window->scriptPage().sceneListPanel().SceneList->AddRow(QStringList{
        QString(), QString(), QStringLiteral("EXT. B"), QStringLiteral("2"), QStringLiteral("10")});
    window->scriptPage().sceneListPanel().SceneList->setListIndex(0);
    window->setFieldsData(true, true);
    EXPECT_EQ(
        cards(),
        QStringList({QStringLiteral("0 1. INT. A|%1 %2")
                         .arg(window->stepCardsPanel().CardCanvas->getSceneContent(1, 9), colour(0)),
                     QStringLiteral("1 EXT. B|%1 %2")
                         .arg(window->stepCardsPanel().CardCanvas->getSceneContent(10, 17), colour(1))}));
    EXPECT_EQ(window->stepCardsPanel().CardCanvas->currentIndex, 0) << "the scene list's row, not the step's";
    window->stepCardsPanel().CardCanvas->SceneMode = false;
    window->scriptPage().ScriptField->sceneNumberLeft = false;
}

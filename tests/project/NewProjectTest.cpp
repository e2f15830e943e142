#include "PowerViewSections.h"
#include "ProjectFixture.h"
#include "SaveFixture.h"

#include "app/MenuBar1.h"
#include "app/MethodsOutlineState.h"
#include "app/MethodsState.h"
#include "app/SavePrompt.h"
#include "controls/CustomBevelButton.h"
#include "controls/CustomSlider.h"
#include "editor/CanvasField.h"
#include "editor/CanvasFieldGlobalsEditor.h"
#include "mainwindow/powerview/PowerViewViews.h"
#include "platform/Listbox.h"
#include "text/SpellingModule.h"
#include "undo/UndoableListbox.h"

#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QScopeGuard>

#include <functional>
#include <utility>

namespace {

class NewProjectTest : public ProjectFixture
{
protected:
    // A project with something in every part NewFile empties.
    void fillProject()
    {
        window->OutlineList->AddRow(QStringLiteral("2."));
        window->STList->AddRow(QStringList(window->STList->ColumnCount()));
        window->characterPanel().CharacterList->AddRow(
            QStringList{QStringLiteral("ANNA"), QString(), QStringLiteral("1")});
        window->scriptPage().sceneListPanel().SceneList->AddRow(QStringLiteral("INT. HOUSE"));
        window->scriptPage().ScriptField->setText(QStringLiteral("INT. HOUSE - DAY"), true);
        window->stepFields().TitleField->setText(QStringLiteral("A title"), true);
        Methods::ProjectTitle = QStringLiteral("Old");
        Methods::charDict.setValue(QStringLiteral("1"), QStringLiteral("ANNA"));
        SpellingModule::ignoredList << QStringLiteral("zorp");
        window->Document = FolderItem(root + QStringLiteral("/old.slp"));
        window->stepCardsPanel().CardCanvas->cardsAcross = 5;
        window->stepCardsPanel().CardCanvas->showPVColor = true;
        window->ElementMenu->setCurrentIndex(3);
        window->zeruDezeriPanel().IsolateFactor = true;
        window->stepFields().StyleBold = false;
        prefs().PutColor(QStringLiteral("ACColor"), QColor(1, 2, 3));
        Methods::ProjectModified = true;
    }

    void newFile() { window->upperLayers().projectFile().newFile(); }

    void expectNewProject()
    {
        const UndoableListbox& steps = *window->OutlineList;
        ASSERT_EQ(steps.ListCount(), 1);
        EXPECT_EQ(steps.Cell(0, 0), QStringLiteral("1."));
        EXPECT_EQ(steps.Cell(0, 11), QStringLiteral("0:0:0:0:0:0:0:0:0:0:0:0:0"));
        for (int column = 1; column < 11; ++column)
            EXPECT_EQ(steps.Cell(0, column), QString()) << column;
        EXPECT_EQ(steps.ListIndex(), 0);
        ASSERT_EQ(window->STList->ListCount(), 1);
        EXPECT_EQ(window->STList->Cell(0, 1), QString());
        EXPECT_EQ(window->STList->ListIndex(), 0);
        EXPECT_EQ(window->characterPanel().CharacterList->ListCount(), 0);
        EXPECT_EQ(window->scriptPage().sceneListPanel().SceneList->ListCount(), 0);
        EXPECT_EQ(Methods::Steps, 1);
        EXPECT_EQ(Methods::CurrentStep, 1);
        EXPECT_EQ(Methods::ProjectTitle, QString());
        EXPECT_EQ(Methods::CurrentProject, QStringLiteral("Untitled Project"));
        EXPECT_EQ(window->windowTitle(), QStringLiteral("Storyloom - Untitled Project[*]"));
        EXPECT_TRUE(window->Document.isNull());
        EXPECT_EQ(Methods::charDict.Count(), 0);
        EXPECT_TRUE(SpellingModule::ignoredList.isEmpty());
        EXPECT_EQ(window->scriptPage().ScriptField->Text(), QString());
        EXPECT_EQ(window->stepFields().TitleField->Text(), QString());
        EXPECT_EQ(window->stepCardsPanel().CardCanvas->cardsAcross, 3);
        EXPECT_FALSE(window->stepCardsPanel().CardCanvas->showPVColor);
        EXPECT_EQ(window->ElementMenu->currentIndex(), 1);
        EXPECT_EQ(CanvasFieldGlobals::ACColor, QColor(128, 128, 128));
        EXPECT_FALSE(window->zeruDezeriPanel().IsolateFactor);
        EXPECT_TRUE(window->zeruDezeriPanel().StepMarkerVisible);
        EXPECT_FALSE(window->zeruDezeriPanel().settingSlider);
        EXPECT_EQ(window->zeruDezeriPanel().FactorButton->CheckedMenu, 2);
        EXPECT_TRUE(window->zeruDezeriPanel().factorButtons.front()->isChecked());
        EXPECT_TRUE(window->stepFields().StyleBold);
        EXPECT_FALSE(Methods::ProcessingData);
        EXPECT_FALSE(Methods::ProjectModified);
        EXPECT_FALSE(window->uMgr->HasUndo());
        EXPECT_EQ(window->TabsPanel->currentIndex(), 0);
    }
};

TEST_F(NewProjectTest, leavesOneEmptyStepAndTaskAndNothingElseTwiceAsOnce)
{
    fillProject();
    window->TabsPanel->setCurrentIndex(2);
    newFile();
    expectNewProject();
    fillProject();
    newFile();
    newFile();
    expectNewProject();
}

TEST_F(NewProjectTest, theResetGatesDecideWhatTheNewProjectCarriesOver)
{
    prefs().PutString(QStringLiteral("SlugLM"), QStringLiteral("2.00"));
    prefs().PutString(QStringLiteral("DBottomLabel"), QStringLiteral("(more)"));
    prefs().PutString(QStringLiteral("ScriptHeader"), QStringLiteral("Mine"));
    prefs().PutBoolean(QStringLiteral("ScriptShowFooter"), true);
    for (const char* gate : {"ResetMargins", "ResetElements", "ResetHeaders", "ResetPageBreaks"})
        prefs().PutBoolean(QLatin1String(gate), false);
    for (CanvasField* field : {window->scriptPage().ScriptField, window->titlePagePanel().TPField})
        field->setMargin(90, 90, 90, 90, false);
    newFile();
    EXPECT_EQ(prefs().GetString(QStringLiteral("SlugLM")), QStringLiteral("2.00"));
    EXPECT_EQ(prefs().GetString(QStringLiteral("TM")), QStringLiteral("0.88"));
    // The title page always starts from its default page, whatever the gate keeps.
    EXPECT_EQ(window->titlePagePanel().TPField->LeftMargin, 54);
    EXPECT_EQ(prefs().GetString(QStringLiteral("DBottomLabel")), QStringLiteral("(more)"));
    EXPECT_EQ(prefs().GetString(QStringLiteral("ScriptHeader")), QStringLiteral("Mine"));
    EXPECT_TRUE(prefs().GetBoolean(QStringLiteral("ScriptShowFooter")));
    EXPECT_EQ(window->scriptPage().ScriptField->pageSettings().Header, QStringLiteral("Mine"));

    for (const char* gate : {"ResetMargins", "ResetElements", "ResetHeaders", "ResetPageBreaks"})
        prefs().PutBoolean(QLatin1String(gate), true);
    prefs().PutBoolean(QStringLiteral("NewProjectSceneNumbering"), true);
    prefs().PutBoolean(QStringLiteral("sceneNumberLeft"), true);
    newFile();
    EXPECT_EQ(prefs().GetString(QStringLiteral("SlugLM")), QStringLiteral("1.25"));
    EXPECT_EQ(window->scriptPage().ScriptField->elementDict.Value(QStringLiteral("SlugLM")).toString(),
              QStringLiteral("1.25"));
    EXPECT_EQ(prefs().GetString(QStringLiteral("TM")), QStringLiteral("0.75"));
    EXPECT_EQ(window->scriptPage().ScriptField->LeftMargin, 54);
    EXPECT_EQ(window->scriptPage().ScriptField->RightMargin, 54);
    EXPECT_EQ(window->scriptPage().ScriptField->TopMargin, 54);
    EXPECT_EQ(window->scriptPage().ScriptField->BottomMargin, 63);
    EXPECT_EQ(window->titlePagePanel().TPField->TopMargin, 63);
    EXPECT_EQ(prefs().GetString(QStringLiteral("DBottomLabel")), QStringLiteral("(MORE)"));
    EXPECT_EQ(window->scriptPage().ScriptField->pageSettings().DBottomLabel, QStringLiteral("(MORE)"));
    EXPECT_EQ(prefs().GetString(QStringLiteral("ScriptHeader")), QStringLiteral("<Page>."));
    EXPECT_EQ(prefs().GetString(QStringLiteral("ScriptHProps")),
              QStringLiteral("1|00000000000021100000.000.00\u00ac"));
    EXPECT_EQ(window->scriptPage().ScriptField->pageSettings().Header, QStringLiteral("<Page>."));
    EXPECT_EQ(window->scriptPage().ScriptField->pageSettings().HFontSize, 12);
    EXPECT_EQ(prefs().GetInteger(QStringLiteral("ScriptHFontSize")),
              window->scriptPage().ScriptField->TextSize);
    EXPECT_TRUE(window->scriptPage().ScriptField->sceneNumberLeft);
}

TEST_F(NewProjectTest, closesTheSearchWindowsAndAsksThePanelsForTheirEmptyState)
{
    window->powerViewPanel().setPVStructure(QStringLiteral("Own section"));
    Methods::FindOpen = true;
    Methods::thesOpen = true;
    Methods::userExpanded = {1, 3};
    Methods::refExpanded = {2};
    Methods::userPVListindex = 4;
    Methods::refPVListindex = 5;
    newFile();
    Methods::FindOpen = false;
    Methods::thesOpen = false;
    EXPECT_EQ(takeCalls(),
              (QStringList{QStringLiteral("FindWindow.Close"), QStringLiteral("ThesWindow.Close")}));
    EXPECT_EQ(PowerViewSections::namesIn(*window->PVListbox),
              PowerViewSections::namesOf(QStringLiteral("default")));
    EXPECT_TRUE(Methods::userExpanded.isEmpty()) << "both PowerView views start folded";
    EXPECT_TRUE(Methods::refExpanded.isEmpty());
    EXPECT_EQ(Methods::userPVListindex, 0);
    EXPECT_EQ(Methods::refPVListindex, 0);
}

struct OfferCase
{
    bool modified;
    int answer; // Save, Don't Save, Cancel
    bool saveWrites;
    bool posted;
};

TEST_F(NewProjectTest, fileNewAndTheToolbarPostNewFileOnlyWhenTheSaveOfferLetsItGoOn)
{
    // The save dialog answers with a file, or is cancelled for a save that does not happen.
    auto fake = std::make_unique<FakeChoosers>();
    FakeChoosers* choosers = fake.get();
    ProjectChoosers::setCurrent(std::move(fake));
    const auto noChoosers = qScopeGuard([] { ProjectChoosers::setCurrent(nullptr); });
    Methods::ProjectFolder = FolderItem(root);
    Methods::BackupFolder = FolderItem(root + QStringLiteral("/Backups"));
    QAction* fileNew = qobject_cast<MenuBar1*>(window->menuBar())->findItem(QStringLiteral("FileNew"));
    ASSERT_NE(fileNew, nullptr);
    const std::pair<const char*, std::function<void()>> offers[] = {
        // The menu's handler is queued: its call is delivered, not the timers, so NewFile does not run yet.
        {"File > New",
         [fileNew] {
             fileNew->trigger();
             QCoreApplication::sendPostedEvents(nullptr, QEvent::MetaCall);
         }},
        {"toolbar", [this] { window->commandSurface().topToolbar_Action(QStringLiteral("new"), QString()); }},
    };
    const OfferCase cases[] = {
        {false, SavePrompt::Cancel, false, true}, {true, SavePrompt::DontSave, false, true},
        {true, SavePrompt::Cancel, false, false}, {true, SavePrompt::Save, true, true},
        {true, SavePrompt::Save, false, false},
    };
    for (const auto& [offer, make] : offers)
        for (const auto& c : cases) {
            SCOPED_TRACE(testing::Message() << offer << c.modified << c.answer << c.saveWrites);
            QStringList questions;
            Methods::setModalShow([&](QWidget& shown) {
                auto& prompt = dynamic_cast<SavePrompt&>(shown);
                questions << prompt.PromptText->text();
                (c.answer == SavePrompt::Save       ? prompt.SaveButton
                 : c.answer == SavePrompt::DontSave ? prompt.DontSaveButton
                                                    : prompt.CancelButton)
                    ->click();
            });
            choosers->saveAnswer =
                c.saveWrites ? FolderItem(root + QStringLiteral("/Saved.slp")) : FolderItem();
            // A completion in progress ends before the offer is made.
            CanvasFieldGlobals::ACActive = true;
            Methods::ProjectModified = c.modified;
            window->Document = FolderItem();
            window->deferredActions().GlitchAction.clear();
            window->deferredActions().GlitchTimer->stop();
            make();
            EXPECT_FALSE(CanvasFieldGlobals::ACActive);
            EXPECT_EQ(questions, c.modified
                                     ? QStringList{QStringLiteral("Do you want to save changes first?")}
                                     : QStringList{});
            EXPECT_EQ(window->deferredActions().GlitchAction == QLatin1String("NewFile"), c.posted);
        }
}

TEST_F(NewProjectTest, fileNewRunsNewFileOnceTheMenuHandlerHasReturned)
{
    window->OutlineList->setCell(0, 1, QStringLiteral("The open project"));
    const auto emptied = [this] { return window->OutlineList->Cell(0, 1).isEmpty(); };
    QAction* item = qobject_cast<MenuBar1*>(window->menuBar())->findItem(QStringLiteral("FileNew"));
    ASSERT_NE(item, nullptr);
    item->trigger();
    EXPECT_FALSE(emptied());
    EXPECT_TRUE(QTest::qWaitFor(emptied, 2000));
}

} // namespace

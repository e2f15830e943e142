#include "ShellFixture.h"

#include "app/MethodsScript.h"
#include "editor/CanvasField.h"
#include "platform/GuardedApplication.h"
#include "platform/Listbox.h"

#include <QCoreApplication>

namespace {

class DeferredActions : public ShellFixture
{
protected:
    // The deferred-action timer fires once; what it ran is done when the timer is off again.
    void runPending() const { waitForDeferredAction(); }
};

} // namespace

TEST_F(DeferredActions, theLastPostWinsAndRunsAfterThePosterReturned)
{
    window->runGlitchTimer(QStringLiteral("NewFile"));
    window->runGlitchTimer(QStringLiteral("WordCount"));
    EXPECT_TRUE(takeCalls().isEmpty());
    runPending();
    EXPECT_EQ(takeCalls(), QStringList{QStringLiteral("OutlineWindow.wordStats")});
    EXPECT_EQ(window->GlitchAction, QStringLiteral("WordCount"));

    for (int i = 0; i < 50; ++i)
        window->runGlitchTimer(QStringLiteral("NewFile"));
    runPending();
    EXPECT_EQ(takeCalls(), QStringList{QStringLiteral("OutlineWindow.NewFile")});
}

TEST_F(DeferredActions, theSceneListPostArmsItsOwnTimerAndKeepsThePendingAction)
{
    window->runGlitchTimer(QStringLiteral("NewFile"));
    window->runGlitchTimer(QStringLiteral("updateSceneList"));
    EXPECT_EQ(window->SceneListTimer->mode(), WindowTimer::Mode::Single);
    EXPECT_EQ(window->SceneListTimer->Period(), 75);
    EXPECT_EQ(window->GlitchAction, QStringLiteral("NewFile"));
    runPending();
    EXPECT_EQ(takeCalls(), QStringList{QStringLiteral("OutlineWindow.NewFile")});
}

TEST_F(DeferredActions, theDispatcherKnowsItsSixtyOneNamesInOrder)
{
    const QStringList names =
        QStringLiteral(
            "ProjectInfo Preferences HeaderFooter OpenFile NewFile PrintPreview closeAC Highlight Zoom "
            "characterToolbar ZoomPreview Reference ZeruDezeri OutlineTXT OutlineRTF OutlineHTML OutlinePDF "
            "SpotlightTXT SpotlightRTF SpotlightHTML SpotlightPDF TasksTXT TasksRTF TasksHTML TasksPDF "
            "ProfileTXT "
            "ProfileRTF ProfileHTML ProfilePDF ArcTXT ArcRTF ArcHTML ArcPDF ScriptFDX ScriptSEX Import "
            "PasteScript "
            "CharacterWizard parseScript parseScriptExport parseScriptPrint PVExpand PVCollapse WordCount "
            "Spotlight "
            "GettingStarted autoSave askAutoSave addScriptCharacters SortAlphabetically SortSpeechCount "
            "SceneNumbering sceneNumberLeft sceneNumberRight FullScriptMode FullScriptModeScenes "
            "ScriptModeOptions "
            "UpdateSceneListCards DeleteSceneCard OpenClickedFile OpenLastProject")
            .split(QLatin1Char(' '));
    EXPECT_EQ(names.size(), 61);
    EXPECT_EQ(OutlineWindow::deferredActionNames(), names);
}

TEST_F(DeferredActions, eachKindOfActionReachesItsRoutine)
{
    struct Case
    {
        const char* action;
        QString call;
    };
    record("ExportModule.exportOutlinePDF");
    record<QString>("OutlineWindow.sortCharacters");
    record<bool>("OutlineWindow.deleteScene");
    const Case cases[] = {
        {"OutlinePDF", QStringLiteral("ExportModule.exportOutlinePDF")},
        {"SceneNumbering", QStringLiteral("PrefsWindow.showModal")},
        {"SortSpeechCount", QStringLiteral("OutlineWindow.sortCharacters SortSpeechCount")},
        {"DeleteSceneCard", QStringLiteral("OutlineWindow.deleteScene false")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.action);
        window->GlitchAction = QLatin1String(c.action);
        window->GlitchTimer_Action();
        EXPECT_EQ(takeCalls(), QStringList{c.call});
    }
    for (const char* nothing : {"", "updateSceneList", "outlinepdf", "Nonsense"}) {
        window->GlitchAction = QLatin1String(nothing);
        window->GlitchTimer_Action();
    }
    EXPECT_TRUE(takeCalls().isEmpty());
}

TEST_F(DeferredActions, aFailingActionEndsItsTrailWithItsName)
{
    window->services.set<void>(QStringLiteral("ExportModule.exportOutlinePDF"), std::function<void()>([] {
                                   throw RuntimeException::io(QStringLiteral("Disk full"));
                               }));
    window->GlitchAction = QStringLiteral("OutlinePDF");
    try {
        window->GlitchTimer_Action();
        FAIL() << "the failure must pass on";
    } catch (const RuntimeException& failure) {
        EXPECT_EQ(failure.Message, QStringLiteral("Disk full\rOutlineWindow.G-Timer: OutlinePDF"));
    }
}

TEST_F(DeferredActions, sceneNumbersTwiceComeBackToTheirFirstState)
{
    Methods::ProjectModified = false;
    window->GlitchAction = QStringLiteral("sceneNumberLeft");
    window->GlitchTimer_Action();
    EXPECT_TRUE(window->ScriptField->sceneNumberLeft);
    EXPECT_TRUE(window->RefSceneField->sceneNumberLeft);
    EXPECT_TRUE(prefs().GetBoolean(QStringLiteral("sceneNumberLeft")));
    EXPECT_EQ(window->SceneList->ColumnWidths().section(QLatin1Char(','), 1, 2), QStringLiteral("25,*"));
    EXPECT_TRUE(Methods::ProjectModified);

    Methods::ProjectModified = false;
    window->GlitchTimer_Action();
    EXPECT_FALSE(window->ScriptField->sceneNumberLeft);
    EXPECT_FALSE(window->RefSceneField->sceneNumberLeft);
    EXPECT_FALSE(prefs().GetBoolean(QStringLiteral("sceneNumberLeft")));
    EXPECT_EQ(window->SceneList->ColumnWidths().section(QLatin1Char(','), 1, 2), QStringLiteral("0,*"));
    EXPECT_TRUE(Methods::ProjectModified);
}

TEST_F(DeferredActions, opensAtTheEndOfStartUpAskNothingWhenThereIsNothingToOpen)
{
    Methods::ClickedFile = FolderItem();
    Methods::Recents.clear();
    for (const char* action : {"OpenClickedFile", "OpenLastProject"}) {
        window->GlitchAction = QLatin1String(action);
        window->GlitchTimer_Action();
    }
    EXPECT_TRUE(takeCalls().isEmpty());
}

/*
 * Checks the actions that the main window puts off until the current event is finished.
 * runGlitchTimer stores a name in GlitchAction and starts a timer that fires once;
 * GlitchTimer_Action then looks at the name and runs the matching routine. There is room for one
 * name, so a later post replaces an earlier one. Some tests post and wait through runPending,
 * others set the name and call the handler directly. Most outcomes are read from the recorded
 * calls, which takeCalls hands over and empties.
 */
#include "ShellFixture.h"

#include "app/MethodsScript.h"
#include "app/MsgWindow.h"
#include "editor/CanvasField.h"
#include "output/ExportModule.h"
#include "platform/GuardedApplication.h"
#include "platform/Listbox.h"
#include "undo/UndoableListbox.h"

#include <QCoreApplication>
#include <QFile>
#include <QLabel>

namespace {

class DeferredActions : public ShellFixture
{
protected:
    void TearDown() override
    {
        // The runner is static and may hold a lambda that captures this fixture. It is taken out
        // before the fixture goes, or a message in a later test would call into a destroyed
        // object.
        MsgWindow::setModalRunner({});
        ShellFixture::TearDown();
    }

    // The deferred-action timer fires once; what it ran is done when the timer is off again.
    void runPending() const { waitForDeferredAction(); }

    // The outline's one step, its content in the style given, chosen for a PDF export into the test's
    // folder; the export's message joins the calls.
    QString choosePdfExport(const QString& contentStyle)
    {
        Listbox& steps = *window->OutlineList;
        steps.DeleteAllRows();
        steps.AddRow(QStringLiteral("1."));
        steps.setCell(0, 1, QStringLiteral("Arrival"));
        steps.setCell(0, 3, QStringLiteral("Door opens."));
        steps.setCell(0, 4, contentStyle);
        // The handler gets no arguments, only a name, so the job has to wait in postedExport for
        // the action to find it.
        window->deferredActions().postedExport = std::make_shared<ExportJob>();
        ExportJob& job = *window->deferredActions().postedExport;
        job.gathered.action = QStringLiteral("Outline");
        job.gathered.options = {};
        job.gathered.options.setValue(QStringLiteral("color"), QColor(Qt::black));
        for (const QString& key : {QStringLiteral("pdf"), QStringLiteral("content")})
            job.gathered.options.setValue(key, true);
        // One entry for each row of the outline, here the single step.
        job.exportSteps = {true};
        const QString path = root + QStringLiteral("/Outline.pdf");
        job.ExportFile = FolderItem(path);
        prefs().PutBoolean(QStringLiteral("launchExport"), false);
        // Stands in for the user: it notes the heading, sets a button result and hides the box, so
        // the export can go on without waiting for a click.
        MsgWindow::setModalRunner([this](MsgWindow& box) {
            calls << QStringLiteral("export message ") + box.TitleText->text();
            box.ButtonPressed = 0;
            box.hide();
        });
        return path;
    }
};

} // namespace

TEST_F(DeferredActions, theLastPostWinsAndRunsAfterThePosterReturned)
{
    // NewFile is still waiting when WordCount is posted, so it is replaced and does not run at
    // all.
    window->runGlitchTimer(QStringLiteral("NewFile"));
    window->runGlitchTimer(QStringLiteral("WordCount"));
    // Posting only starts the timer. Nothing can run until the event loop gets its turn in
    // runPending.
    EXPECT_TRUE(takeCalls().isEmpty());
    runPending();
    EXPECT_EQ(takeCalls(), QStringList{QStringLiteral("OutlineWindow.wordStats")});
    // The name stays in place after its action has run; it is not cleared.
    EXPECT_EQ(window->deferredActions().GlitchAction, QStringLiteral("WordCount"));

    // Fifty posts before the timer fires still end in one call, not in a queue of fifty.
    for (int i = 0; i < 50; ++i)
        window->runGlitchTimer(QStringLiteral("NewFile"));
    runPending();
    EXPECT_EQ(takeCalls(), QStringList{QStringLiteral("OutlineWindow.NewFile")});
}

// The scene list has a timer of its own because GlitchAction holds just one name: going through it
// would push out the waiting NewFile.
TEST_F(DeferredActions, theSceneListPostArmsItsOwnTimerAndKeepsThePendingAction)
{
    window->runGlitchTimer(QStringLiteral("NewFile"));
    window->scriptPage().sceneListPanel().requestRebuild();
    EXPECT_EQ(window->scriptPage().sceneListPanel().SceneListTimer->mode(), WindowTimer::Mode::Single);
    EXPECT_EQ(window->scriptPage().sceneListPanel().SceneListTimer->Period(), 75);
    EXPECT_EQ(window->deferredActions().GlitchAction, QStringLiteral("NewFile"));
    runPending();
    EXPECT_EQ(takeCalls(), QStringList{QStringLiteral("OutlineWindow.NewFile")});
}

// The whole list is compared, so a name that is added, dropped or moved fails here. The literal is
// cut at single blanks: each piece but the last must end in one, or two names would run together.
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
    // The OutlinePDF case needs this job and its message runner in place before the loop starts.
    const QString pdf = choosePdfExport(QString());
    const Case cases[] = {
        {"OutlinePDF", QStringLiteral("export message File Export Successful.")},
        {"SceneNumbering", QStringLiteral("PrefsWindow.showModal")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.action);
        window->deferredActions().GlitchAction = QLatin1String(c.action);
        // Called directly, without the timer, so each case is finished when the call returns.
        window->GlitchTimer_Action();
        EXPECT_EQ(takeCalls(), QStringList{c.call});
    }
    // The message alone does not prove that anything was written, so the file is opened and its
    // PDF signature checked.
    QFile written(pdf);
    ASSERT_TRUE(written.open(QIODevice::ReadOnly));
    EXPECT_TRUE(written.readAll().startsWith("%PDF-"));
    // Names must match exactly, letter case included: "outlinepdf" is not "OutlinePDF". An empty
    // or unknown name is passed over without an error.
    for (const char* nothing : {"", "updateSceneList", "outlinepdf", "Nonsense"}) {
        window->deferredActions().GlitchAction = QLatin1String(nothing);
        window->GlitchTimer_Action();
    }
    EXPECT_TRUE(takeCalls().isEmpty());
}

TEST_F(DeferredActions, aFailingActionEndsItsTrailWithItsName)
{
    // A damaged project: the step content's style has a record far past the text it formats.
    choosePdfExport(QStringLiteral("40|00000000000000100000.000.00\u00AC"));
    window->deferredActions().GlitchAction = QStringLiteral("OutlinePDF");
    // Caught by hand, since the test has to look into the message as well as at the type.
    try {
        window->GlitchTimer_Action();
        FAIL() << "the failure must pass on";
    } catch (const RuntimeException& failure) {
        // Each level adds its own line behind a carriage return as the exception passes through,
        // the innermost first. Only the end is compared, which leaves the wording of the cause
        // open.
        EXPECT_TRUE(failure.Message.endsWith(QStringLiteral("\rExport Failed: ExportModule.exportOutlinePDF"
                                                            "\rOutlineWindow.G-Timer: OutlinePDF")))
            << failure.Message.toStdString();
    }
}

// One action switches both ways. The script field, the reference field, the stored preference and
// the scene list's column have to change together each time.
TEST_F(DeferredActions, sceneNumbersTwiceComeBackToTheirFirstState)
{
    Methods::ProjectModified = false;
    window->deferredActions().GlitchAction = QStringLiteral("sceneNumberLeft");
    window->GlitchTimer_Action();
    EXPECT_TRUE(window->scriptPage().ScriptField->sceneNumberLeft);
    EXPECT_TRUE(window->referencePanel().RefSceneField->sceneNumberLeft);
    EXPECT_TRUE(prefs().GetBoolean(QStringLiteral("sceneNumberLeft")));
    // Takes the second and third widths. The second is 25 while the numbers are shown and 0 when
    // they are hidden; the third takes up the rest.
    EXPECT_EQ(window->scriptPage().sceneListPanel().SceneList->ColumnWidths().section(QLatin1Char(','), 1, 2),
              QStringLiteral("25,*"));
    EXPECT_TRUE(Methods::ProjectModified);

    // Cleared between the runs, so the second switch has to set the mark by itself.
    Methods::ProjectModified = false;
    // Relies on GlitchAction still holding "sceneNumberLeft" from the first run.
    window->GlitchTimer_Action();
    EXPECT_FALSE(window->scriptPage().ScriptField->sceneNumberLeft);
    EXPECT_FALSE(window->referencePanel().RefSceneField->sceneNumberLeft);
    EXPECT_FALSE(prefs().GetBoolean(QStringLiteral("sceneNumberLeft")));
    EXPECT_EQ(window->scriptPage().sceneListPanel().SceneList->ColumnWidths().section(QLatin1Char(','), 1, 2),
              QStringLiteral("0,*"));
    EXPECT_TRUE(Methods::ProjectModified);
}

TEST_F(DeferredActions, opensAtTheEndOfStartUpAskNothingWhenThereIsNothingToOpen)
{
    // Both sources are emptied, the clicked file and the list of recent ones, so neither action
    // has a file to open.
    Methods::ClickedFile = FolderItem();
    Methods::Recents.clear();
    for (const char* action : {"OpenClickedFile", "OpenLastProject"}) {
        window->deferredActions().GlitchAction = QLatin1String(action);
        window->GlitchTimer_Action();
    }
    EXPECT_TRUE(takeCalls().isEmpty());
}

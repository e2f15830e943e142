/*
 * Loads small scripts into a CanvasField and checks how scenes are found, selected, numbered and
 * moved, and which break record gives a dragged text its format. Most tests start from
 * threeScenes, whose 39 characters put step markers at 13, 26 and 39, so the expected positions
 * can be read off that text. Positions count from 1. A heading is formatted by the break before
 * it, the first one by record 1.
 */
#include "EditorTestSupport.h"
#include "FullScriptFixture.h"
#include "ScriptFieldHost.h"

#include "app/MethodsScript.h"
#include "app/MsgWindow.h"
#include "editor/EditorLayer.h"
#include "support/StandInFieldWindow.h"
#include "support/StoredFormat.h"
#include "undo/UndoStack.h"

#include <QSignalSpy>
#include <gtest/gtest.h>

#include <QLabel>
#include <QPushButton>

using namespace FullScriptFixture;

namespace {

// One scene per step: "INT. A|Act a", "INT. B|Act b", "INT. C|Act c"; scene starts 1, 14 and 27.
void threeScenes(CanvasField& f)
{
    // Record positions count within a step, so one style serves all three: 1 formats the heading
    // and 7, the break behind its six characters, formats the action.
    const QString style = record(1, 1) + record(7, 2);
    loadSteps(
        f, {{para("INT. A|Act a"), style}, {para("INT. B|Act b"), style}, {para("INT. C|Act c"), style}}, 1);
    ASSERT_EQ(f.Text(), para("INT. A|Act a|INT. B|Act b|INT. C|Act c|"));
}

// Works on a copy, since replace changes the string it is called on. Step markers become "|" like
// other breaks, so an empty last step shows as "||".
QString shown(const CanvasField& f)
{
    return QString(f.Text()).replace(QChar(13), QLatin1Char('|'));
}

} // namespace

TEST(Scenes, boundsAroundPositions)
{
    ScriptFieldHost host;
    CanvasField& f = *host.field;
    threeScenes(f);
    // A marker belongs to the scene it ends, so 13 gives 1. A position past the text gives 40, one
    // behind its last character.
    const QList<std::pair<int, int>> previous{{20, 14}, {14, 14}, {13, 1}, {1, 1}, {40, 40}, {500, 40}};
    for (const auto& [position, start] : previous)
        EXPECT_EQ(f.scenes().getPreviousSceneStart(position), start) << position;
    // Here the marker at 13 already counts with the scene behind it, so the answer is 27 and not
    // 14. With no scene left it is 39, the final marker.
    const QList<std::pair<int, int>> next{{1, 14}, {12, 14}, {13, 27}, {27, 39}, {39, 39}, {500, 39}};
    for (const auto& [position, start] : next)
        EXPECT_EQ(f.scenes().getNextSceneStart(position), start) << position;
}

TEST(Scenes, selectSceneQuietAndLoud)
{
    ScriptFieldHost host;
    CanvasField& f = *host.field;
    threeScenes(f);
    f.selectScene(20, true);
    EXPECT_EQ(f.SelStart, 14);
    EXPECT_EQ(f.SelText, para("INT. B|Act b|"));
    EXPECT_TRUE(f.TextSelected);
    // Loud: the step's marker stays out of a scene that ends with its step.
    f.selectScene(20, false);
    EXPECT_EQ(f.SelText, para("INT. B|Act b"));
    EXPECT_EQ(f.caret().dragSelected, "RightToLeft");
    // The last scene goes without its marker at 39 even when quiet.
    f.selectScene(30, true);
    EXPECT_EQ(f.SelText, para("INT. C|Act c"));
    f.selectScene(1, true);
    EXPECT_EQ(f.SelText, para("INT. A|Act a|"));
    // A stale start from the scene list past the text selects nothing.
    f.selectScene(900, true);
    EXPECT_FALSE(f.TextSelected);
    EXPECT_EQ(f.SelLength, 0);
}

TEST(Scenes, loudSelectionOfALaterSceneInAStepTakesTheBreakBeforeIt)
{
    ScriptFieldHost host;
    CanvasField& f = *host.field;
    loadSteps(
        f,
        {{para("INT. A|Act a|INT. D|Act d"), record(1, 1) + record(7, 2) + record(13, 1) + record(20, 2)},
         {para("INT. B"), record(1, 1)}},
        1);
    // Scene D starts at 14, and the break at 13 holds its heading's format. The selection starts
    // on that break, while the step's marker at 26 stays out.
    f.selectScene(16, false);
    EXPECT_EQ(f.SelStart, 13);
    EXPECT_EQ(f.SelText, para("|INT. D|Act d"));
    // An empty step opens a scene that has nothing to select.
    loadSteps(f, {{para("INT. A"), record(1, 1)}, {"", ""}, {para("INT. B"), record(1, 1)}}, 1);
    // The steps cover 1 to 7, 8, and 9 to 15, so position 8 is the empty step's own marker.
    f.selectScene(8, false);
    EXPECT_FALSE(f.TextSelected);
}

TEST(Scenes, numberingLaysOutOnlyWhenNumbersComeOn)
{
    ScriptFieldHost host;
    CanvasField& f = *host.field;
    threeScenes(f);
    f.setSceneNumbering(true, false);
    // Behind the leading 0 stand the headings' records: 1, then the markers at 13 and 26. Record
    // 13 is at index 2, so it is scene 2.
    EXPECT_EQ(f.sceneNumbers, (QList<int>{0, 1, 13, 26}));
    EXPECT_EQ(f.renderer().getSceneNumber(13), 2);
    // Numbering this text would not give such a list, so finding it unchanged shows that switching
    // off does not number again.
    f.sceneNumbers = {0, 7};
    f.setSceneNumbering(false, true);
    EXPECT_EQ(f.sceneNumbers, (QList<int>{0, 7}));
}

TEST(SceneMoves, refusedOutsideScriptMode)
{
    ScriptFieldHost host;
    CanvasField& f = *host.field;
    threeScenes(f);
    PostedActions posted;
    QStringList seen;
    EditorLayer::install();
    MsgWindow::setModalRunner([&](MsgWindow& box) {
        seen << box.windowTitle() << box.TitleText->text() << box.ExplanationText->text()
             << box.Button1->text();
    });
    f.ScriptFormat = false;
    host.uMgr().Reset();
    f.moveScene(27, 1, 1);
    // The runner holds a reference to seen, so it is taken out before the test ends.
    MsgWindow::setModalRunner({});
    EXPECT_EQ(seen,
              (QStringList{"Move Scene Disabled", "Move Scene Disabled",
                           "You cannot move a scene unless the script field is in Script Mode.", "&OK"}));
    EXPECT_EQ(shown(f), "INT. A|Act a|INT. B|Act b|INT. C|Act c|");
    EXPECT_EQ(host.undoCount(), 0);
    EXPECT_TRUE(posted.names.isEmpty());
}

TEST(SceneMoves, lastSceneToTheTopAndBackByUndo)
{
    ScriptFieldHost host;
    CanvasField& f = *host.field;
    threeScenes(f);
    host.uMgr().Reset();
    PostedActions posted;
    const QList<charProps> before = recordCopies(f);
    const QSignalSpy told(&f, &CanvasField::ParagraphsChange);
    f.moveScene(27, 1, 1);
    // The text of scene C leaves step 3, whose marker stays as the last "|". A new break parts C
    // from A, so the text grows to 40 characters.
    EXPECT_EQ(shown(f), "INT. C|Act c|INT. A|Act a|INT. B|Act b||");
    // mid counts from 0, so these are positions 25 to 40: the end of step 1, which now holds C and
    // A, the 13 characters of step 2 and the lone marker of step 3.
    EXPECT_EQ(stepNumbers(f).mid(24, 16), (QList<int>{1, 1, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 3}));
    EXPECT_TRUE(f.characterFields(1).isLineBreak);
    EXPECT_EQ(storedFormat(f.wholeRecord(1)).element, 1);
    EXPECT_EQ(f.SelStart, 1);
    EXPECT_EQ(f.SelLength, 13);
    EXPECT_TRUE(f.TextSelected);
    EXPECT_FALSE(f.DragInsert || f.pasting || Methods::updatingScenes ||
                 f.scenes().steps().hasStepEndMarkers());
    EXPECT_FALSE(told.isEmpty()) << "the scene list's owner told of the changed paragraphs";
    EXPECT_TRUE(posted.names.isEmpty());
    EXPECT_EQ(host.undoText(), "Move Scene");
    const QString after = f.Text();
    const QList<charProps> afterRecords = recordCopies(f);

    host.uMgr().Undo();
    EXPECT_EQ(shown(f), "INT. A|Act a|INT. B|Act b|INT. C|Act c|");
    EXPECT_TRUE(sameRecords(recordCopies(f), before));
    host.uMgr().Redo();
    EXPECT_EQ(f.Text(), after);
    EXPECT_TRUE(sameRecords(recordCopies(f), afterRecords));
}

TEST(SceneMoves, firstSceneToTheEndLeavesItsMarkerBehind)
{
    ScriptFieldHost host;
    CanvasField& f = *host.field;
    threeScenes(f);
    PostedActions posted;
    f.moveScene(1, f.textLength(), 8);
    // The marker of step 1 stays at 1 with no text before it. Scene A joins step 3 behind a break
    // at 27, which carries its heading's format, so the record to look at is 27 and not 28.
    EXPECT_EQ(shown(f), "|INT. B|Act b|INT. C|Act c|INT. A|Act a|");
    EXPECT_TRUE(f.isEmptyStep(1));
    EXPECT_EQ(storedFormat(f.wholeRecord(1)).element, 1);
    EXPECT_FALSE(f.characterFields(28).isLineBreak);
    EXPECT_EQ(storedFormat(f.wholeRecord(27)).element, 1);
    EXPECT_EQ(storedFormat(f.wholeRecord(35)).element, 2);
    EXPECT_EQ(f.SelText, para("|INT. A|Act a"));
    // The third argument decides the entry's name and the posting: 8 gives this name and a posted
    // update, 1 gives "Move Scene" and none.
    EXPECT_EQ(host.undoText(), "Move Scene Card");
    EXPECT_EQ(posted.names, QStringList{"UpdateSceneListCards"});
}

TEST(SceneMoves, targetsOnTheSceneItselfMoveItByOne)
{
    ScriptFieldHost host;
    CanvasField& f = *host.field;
    threeScenes(f);
    // Its own start: in front of the scene before it.
    f.moveScene(14, 14, 1);
    EXPECT_EQ(shown(f).left(26), "INT. B|Act b|INT. A|Act a|");
    // Outside the full script nothing is posted.
    threeScenes(f);
    f.FullContentMode = false;
    PostedActions posted;
    // 14 is where scene A ends, so A trades places with the scene behind it. With FullContentMode
    // off no empty step is left.
    f.moveScene(1, 14, 1);
    EXPECT_EQ(shown(f), "INT. B|Act b|INT. A|Act a|INT. C|Act c|");
    EXPECT_TRUE(posted.names.isEmpty());
}

TEST(SceneMoves, breakFormatByPositionOrSelectionKey)
{
    ScriptFieldHost host;
    CanvasField& f = *host.field;
    loadSteps(f,
              {{para("INT. A|Act a|BOB|Hi."),
                record(1, 1) + record(7, 2) + record(13, 3, false, true, "3.50") + record(17, 5)}},
              1);
    charProps format;
    // Position 15 is in "BOB", formatted by the break at 13. The element is returned and the
    // record's format is written to the second argument.
    EXPECT_EQ(f.scenes().dragTextSetBreakProps(QString(), format, 15), 3);
    EXPECT_EQ(storedFormat(format).LM, "3.50");
    f.setSelection(9, 10, false); // from "ct a" into "Hi."
    f.originalselstart = 9;
    // The selection covers 9 to 18: firstSelection takes the paragraph it starts in, lastSelection
    // the one it ends in.
    const QList<std::pair<QString, int>> keys{
        {"firstSelection", 2}, {"lastSelection", 5}, {"lastElement", 2}};
    for (const auto& [key, element] : keys) {
        charProps byKey;
        EXPECT_EQ(f.scenes().dragTextSetBreakProps(key, byKey, 0), element) << key.toStdString();
        EXPECT_EQ(storedFormat(byKey).element, element);
    }
}

/*
 * Drives text dragging in a CanvasField from the selection to the undo stack and checks the text,
 * the per-character records, the caret and the recorded entry. Most tests load a text through a
 * host window, select a range, set the drop caret by hand and call dragText; some call single
 * steps on a DragMove instead, or send Qt drag events. Positions count from 1, a drop position
 * names the character the text lands in front of, and length + 1 is the end. A paragraph's format
 * sits in the record of the break that opens it, with record 1 serving the first paragraph. Script
 * tests switch ScriptFormat on and give paragraphs element numbers; full-script tests also divide
 * the text into steps, each closed by its own break. The random walks at the end take their drags
 * from seeds, so a failing run can be repeated.
 */
#include "../EditorTestSupport.h"
#include "../FullScriptFixture.h"
#include "../TypingFieldHost.h"

#include "app/MethodsScript.h"
#include "editor/CanvasField.h"
#include "editor/CanvasFieldGlobalsEditor.h"
#include "editor/RecordEdits.h"
#include "editor/dragdrop/DragMoveSteps.h"
#include "platform/DragItem.h"
#include "platform/RuntimeException.h"
#include "platform/SystemClipboard.h"
#include "support/StandInFieldWindow.h"
#include "support/StoredFormat.h"
#include "support/WalkSeeds.h"
#include "undo/DragAction.h"
#include "undo/FormatCopy.h"
#include "undo/UndoStack.h"

#include <QMap>
#include <QMimeData>
#include <QRandomGenerator>
#include <QSignalSpy>

#include <gtest/gtest.h>

namespace {

// The drop caret as a mouse drag leaves it: the line and column of the position under the pointer.
void dropCaretAt(CanvasField& f, int drop)
{
    // The drop point travels in currentline and charPos, not in SelStart, which still belongs to
    // the selection being dragged. In "one two|three" the second line starts at 9, so a drop at 9
    // gives charPos 9 - 9 + 1 = 1. A line missing from nLines is taken to start at 1.
    f.currentline = f.getLine(drop);
    f.charPos = drop - f.nLines.value(f.currentline, 1) + 1;
    f.input().JustDragged = true;
}

// Selects a range as a mouse selection does and moves it to a drop point.
void move(CanvasField& f, int start, int length, int drop)
{
    // Select first, then set the drop caret: dragText needs the source range and the drop point at
    // the same time, one from the selection and the other from the line fields.
    f.setSelection(start, length, false);
    dropCaretAt(f, drop);
    f.input().dragText();
}

// Takes a snapshot to compare with after a move or an undo. Records count from 1 and the list from
// 0, so record k is found at entry k - 1.
QList<charProps> recordsOf(const CanvasField& f)
{
    QList<charProps> records;
    for (int k = 1; k <= f.propsBound(); ++k)
        records << formatCopyOf(f.wholeRecord(k));
    return records;
}

// Two records count as equal when their stored format matches and so does each flag named here.
// stepNumber is among them, so a character put back into the wrong step makes a difference even
// when it looks the same.
bool sameFormats(const charProps& a, const charProps& b)
{
    return sameStoredFormat(a, b) && a.bold == b.bold && a.italic == b.italic && a.underline == b.underline &&
           a.textcolor == b.textcolor && a.strikeout == b.strikeout && a.hasStyle == b.hasStyle &&
           a.isLineBreak == b.isLineBreak && a.stepNumber == b.stepNumber;
}

// The size check must come first because the loop indexes both lists. ASSERT leaves only this
// helper, so the calling test goes on after a size mismatch and may report more failures.
void expectSameRecords(const QList<charProps>& a, const QList<charProps>& b)
{
    ASSERT_EQ(a.size(), b.size());
    for (qsizetype k = 0; k < a.size(); ++k)
        EXPECT_TRUE(sameFormats(a[k], b[k])) << "record " << k + 1;
}

int entriesOf(TypingFieldHost& host)
{
    return static_cast<int>(host.uMgr().actions.size());
}

// Gives the entry at the stack's current index, or null both for an empty stack (index below 0)
// and for an entry of another kind. Callers therefore assert the pointer before reading it.
std::shared_ptr<DragAction> lastDrag(TypingFieldHost& host)
{
    auto& stack = host.uMgr();
    return stack.index >= 0 ? std::dynamic_pointer_cast<DragAction>(stack.actions[stack.index]) : nullptr;
}

// What every move leaves: records parallel to the text, a break record at 1 and at each later CR only,
// the selection's text matching the text, and none of the move's modes left on.
void expectWellFormed(const CanvasField& f)
{
    // An empty text still has one record, hence the lower bound of 1. This is an ASSERT because
    // the loop below reads one record for each character.
    ASSERT_EQ(f.propsBound(), std::max<qsizetype>(f.Text().size(), 1));
    // Record 1 is a break record even though the first character is normally a letter: it opens
    // the first paragraph. A move that puts new text in front must pass this mark on to the new
    // first character and take it from the old one.
    EXPECT_TRUE(f.characterFields(1).isLineBreak);
    for (int k = 2; k <= f.Text().size(); ++k)
        EXPECT_EQ(f.characterFields(k).isLineBreak, f.Text().at(k - 1) == QChar(13)) << "record " << k;
    // SelStart counts from 1 and mid() from 0, hence the minus one.
    EXPECT_EQ(f.SelText, f.Text().mid(f.SelStart - 1, f.SelLength));
    EXPECT_FALSE(f.DragInsert);
    EXPECT_FALSE(f.pasting);
    EXPECT_FALSE(f.editing().Cutting);
    EXPECT_FALSE(f.editing().AddSpace);
    EXPECT_FALSE(f.editing().NoSpaceAfter);
    // This flag is static, so one left on would reach beyond this field into the tests that run
    // later.
    EXPECT_FALSE(Methods::updatingScenes);
}

// A host for plain text: ScriptFormat is not switched on here, so no paragraph elements or steps
// come into play. Smart spaces are on unless the test passes false.
struct SmartHost : TypingFieldHost
{
    explicit SmartHost(bool smart = true)
        : TypingFieldHost([smart](CanvasField& f) {
              f.SmartReplace = smart;
              f.Styled = true;
          })
    {}
};

} // namespace

// Follows one move all the way: the signals, the text, the selection, the formats, the entry, then
// undo and redo.
TEST(DragDrop, plainMoveIsOneUndoableEntry)
{
    SmartHost host;
    CanvasField& f = *host.field;
    host.load(QStringLiteral("one two three"), 1);
    // Only the dragged word is bold, so the bold flags show afterwards which records travelled
    // with it.
    for (int k = 5; k <= 7; ++k)
        RecordEdits(f)[k].bold = RecordEdits(f)[k].hasStyle = true;
    const QList<charProps> before = recordsOf(f);
    // The recorder and the spy have to exist before the move, or they would miss what it posts and
    // signals.
    const PostedActions posted;
    QSignalSpy changes(&f, &CanvasField::TextChange);

    // "two" stands at 5 to 7, and 14 is one past the 13 characters. The space at 4 leaves with the
    // word, giving "one three", and a new space goes in at 10, so the word lands at 11 to 13 and
    // the length stays 13.
    move(f, 5, 3, 14);
    EXPECT_TRUE(posted.names.isEmpty()) << "no scene list outside the full script";
    EXPECT_EQ(changes.count(), 1);
    EXPECT_EQ(f.Text(), QStringLiteral("one three two"));
    EXPECT_TRUE(f.TextSelected);
    EXPECT_EQ(f.SelStart, 11);
    EXPECT_EQ(f.SelLength, 3);
    // The added space at 10 must not be bold: it takes nothing from the dragged word.
    for (int k = 1; k <= 13; ++k)
        EXPECT_EQ(f.characterFields(k).bold, k >= 11)
            << "bold travels with the word, nothing else is bold: " << k;
    expectWellFormed(f);
    ASSERT_EQ(entriesOf(host), 1);
    const auto entry = lastDrag(host);
    ASSERT_TRUE(entry);
    EXPECT_EQ(entry->menuText, QStringLiteral("Drag Text"));
    // Thirteen records plus the unused entry 0 make 14, so entry k in these lists is record k of
    // the text.
    ASSERT_EQ(entry->oldstyle.size(), 14);
    ASSERT_EQ(entry->newStyle.size(), 14);
    EXPECT_TRUE(sameFormats(entry->oldstyle.at(0), charProps())) << "entry 0 is a new record";
    // Taken before the undo, because the redo has to arrive at exactly these records again.
    const QList<charProps> after = recordsOf(f);

    host.uMgr().Undo();
    EXPECT_EQ(f.Text(), QStringLiteral("one two three"));
    expectSameRecords(recordsOf(f), before);
    host.uMgr().Redo();
    EXPECT_EQ(f.Text(), QStringLiteral("one three two"));
    expectSameRecords(recordsOf(f), after);
}

// Covers the choice of which neighbouring space goes along with a word and where a space is added
// at the drop point.
TEST(DragDrop, smartSpacesAtBothPlaces)
{
    struct Case
    {
        const char* name;
        QString text;
        // These are positions in the text before the move, while selStart and selLength describe
        // the text after it. In the first case "two" leaves 5 and is selected at 1.
        int start, length, drop;
        QString expected;
        int selStart, selLength;
    };
    // In the second case "two" has a break in front of it, so the space at 6 goes instead:
    // "x|three" remains, a space is added, and the word starts at 9. In the third, "d|e" is put in
    // front of "ab", and the old first letter moves to 5 behind the added space. Its record was
    // record 1 and carried the break mark, which has to be cleared there.
    const Case cases[] = {
        {"the space before goes along when punctuation follows", QStringLiteral("one two. three"), 5, 3, 1,
         QStringLiteral("two one. three"), 1, 3},
        {"a word at a paragraph start takes the space after it", para("x|two three"), 3, 3, 12,
         para("x|three two"), 9, 3},
        {"text dropped at the start: the old first letter is no break, even behind an added space",
         para("ab cd|ef gh"), 5, 3, 1, para("d|e ab cf gh"), 1, 3},
        {"a word dropped between words gets a space on each side", QStringLiteral("aa bb cc"), 1, 2, 6,
         QStringLiteral("bb aa cc"), 4, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case gets a new host, so neither the text nor the undo entries of one case reach
        // the next.
        SmartHost host;
        CanvasField& f = *host.field;
        host.load(c.text, 1);
        move(f, c.start, c.length, c.drop);
        EXPECT_EQ(f.Text(), c.expected);
        EXPECT_EQ(f.SelStart, c.selStart);
        EXPECT_EQ(f.SelLength, c.selLength);
        expectWellFormed(f);
    }
}

// Checks drags to the end of the text. With smart spaces one space leaves the old place and one is
// added at the new one, so the text keeps its length.
TEST(DragDrop, theSpacesAroundTheDraggedWordsFollowTheSmartRules)
{
    struct Case
    {
        const char* name;
        bool smart;
        QString text;
        int start, length, drop;
        QString expected;
        int selStart, selLength;
    };
    // In the fourth case the selection is " two" from 4, yet only the three letters are selected
    // afterwards, because the space in front counts as spacing and not as dragged text. In the
    // last case smart spaces are off: both spaces stay at 4 and 5, "three" fills 6 to 10, and
    // "two" follows at 11 with nothing between.
    const Case cases[] = {
        {"a space taken before leaves the one after", true, QStringLiteral("one two three"), 5, 3, 14,
         QStringLiteral("one three two"), 11, 3},
        {"after punctuation too only the space before goes", true, QStringLiteral("one. two three"), 6, 3, 15,
         QStringLiteral("one. three two"), 12, 3},
        {"a word at the text's start leaves no space in front", true, QStringLiteral("two three"), 1, 3, 10,
         QStringLiteral("three two"), 7, 3},
        {"a dragged leading space is not left selected", true, QStringLiteral("one two three"), 4, 4, 14,
         QStringLiteral("one three two"), 11, 3},
        {"without smart spaces the words move bare", false, QStringLiteral("one two three"), 5, 3, 14,
         QStringLiteral("one  threetwo"), 11, 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SmartHost host(c.smart);
        CanvasField& f = *host.field;
        host.load(c.text, 1);
        move(f, c.start, c.length, c.drop);
        EXPECT_EQ(f.Text(), c.expected);
        EXPECT_EQ(f.SelStart, c.selStart);
        EXPECT_EQ(f.SelLength, c.selLength);
        expectWellFormed(f);
    }
}

// The spaces at 3 and 6 of "bb aa cc" lie between underlined words. One without the underline
// would leave a gap in the line.
TEST(DragDrop, underlinedWordBetweenUnderlinedWordsUnderlinesItsAddedSpace)
{
    SmartHost host;
    CanvasField& f = *host.field;
    host.load(QStringLiteral("aa bb cc"), 1);
    for (int k = 1; k <= 8; ++k)
        RecordEdits(f)[k].underline = RecordEdits(f)[k].hasStyle = true;
    move(f, 1, 2, 6);
    ASSERT_EQ(f.Text(), QStringLiteral("bb aa cc"));
    EXPECT_TRUE(f.characterFields(3).underline) << "the space added before the word";
    EXPECT_TRUE(f.characterFields(6).underline) << "the space added after it";
}

// A drop from the first selected character up to the position just after the last is void. For a
// selection of 3 at 5 that means 5 to 8, since the text would land where it already stands.
TEST(DragDrop, refusedDropsChangeNothing)
{
    struct Case
    {
        const char* name;
        int start, length, drop;
    };
    const Case cases[] = {
        {"on the first selected character", 5, 3, 5},
        {"inside the selection", 5, 3, 6},
        {"just after the selection", 5, 3, 8},
        {"the whole text", 1, 13, 14},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SmartHost host;
        CanvasField& f = *host.field;
        host.load(QStringLiteral("one two three"), 1);
        // Marks the record at the drop point, so that a refused drop which touched its format
        // would show up in the comparison. Drop 14 lies past the last record, hence the cap at 13.
        RecordEdits(f)[c.drop <= 13 ? c.drop : 13].bold = true;
        const QList<charProps> before = recordsOf(f);
        // Switched on beforehand to prove that the refusal path clears it too, not only a finished
        // move.
        f.editing().NoSpaceAfter = true;
        move(f, c.start, c.length, c.drop);
        EXPECT_EQ(f.Text(), QStringLiteral("one two three"));
        expectSameRecords(recordsOf(f), before);
        // A refused drop acts like a click: the selection is gone and the caret stands at the drop
        // point.
        EXPECT_FALSE(f.TextSelected);
        EXPECT_EQ(f.SelStart, c.drop) << "the caret stays at the drop point";
        EXPECT_EQ(entriesOf(host), 0);
        EXPECT_FALSE(f.editing().NoSpaceAfter);
    }
}

// At the start of a line there is no character before the caret on that line, so the typing style
// comes from the record at the caret. Here that is record 9, the "t" of "three".
TEST(DragDrop, refusedDropAtLineStartTakesTheTypingStyleOfAStyledRecord)
{
    SmartHost host;
    CanvasField& f = *host.field;
    host.load(para("one two|three"), 1);
    RecordEdits(f)[9].italic = RecordEdits(f)[9].hasStyle = true;
    // The selection spans the whole text, so the drop at 9 lies inside it and is refused; only the
    // caret and its typing style are left to check.
    f.setSelection(1, 13, false);
    dropCaretAt(f, 9);
    // The case depends on the caret being at a line start, so this is asserted before the drop.
    ASSERT_EQ(f.charPos, 1);
    f.input().dragText();
    EXPECT_TRUE(f.SelItalic);
}

// Turning Undoable off drops the entry but not the move. An undoable field that has nowhere to
// record its move fails instead, as the next test shows.
TEST(DragDrop, withoutUndoTheMoveLeavesNoEntry)
{
    SmartHost host;
    CanvasField& f = *host.field;
    host.load(QStringLiteral("one two three"), 1);
    f.Undoable = false;
    move(f, 5, 3, 14);
    EXPECT_EQ(f.Text(), QStringLiteral("one three two"));
    EXPECT_EQ(entriesOf(host), 0);
}

TEST(DragDrop, aFailureBeforeTheRecordPutsEverythingBack)
{
    // An undoable field outside an undo window cannot record its move: the move is taken back whole.
    QWidget window;
    window.resize(500, 300);
    // The window is the field's Qt parent and deletes it, so the bare new needs no matching
    // delete.
    auto* field = new CanvasField(&window);
    field->setGeometry(0, 0, 500, 300);
    CanvasField& f = *field;
    f.Multiline = f.AllowSelection = f.SmartReplace = true;
    window.show();
    f.Event_Open();
    f.Undoable = true;
    f.setText(QStringLiteral("one two three"), true);
    // A bold letter inside the dragged word shows whether the formats come back along with the
    // text.
    RecordEdits(f)[6].bold = true;
    const QList<charProps> before = recordsOf(f);
    f.setSelection(5, 3, false);
    dropCaretAt(f, 14);
    try {
        f.input().dragText();
        // Reached only when dragText returns normally, which would mean the failure was swallowed.
        FAIL() << "the move must report its failure: " << f.Text().toStdString();
    } catch (const RuntimeException& failure) {
        // The method name is appended to the message behind a carriage return. Only this ending is
        // checked, so the wording in front of it may change.
        EXPECT_TRUE(failure.Message.endsWith(QStringLiteral("\rCanvasField.dragText")));
    }
    EXPECT_EQ(f.Text(), QStringLiteral("one two three"));
    expectSameRecords(recordsOf(f), before);
    // After a failure the old selection comes back at 5, unlike after a refused drop, where the
    // caret stays at the drop point.
    EXPECT_TRUE(f.TextSelected);
    EXPECT_EQ(f.SelStart, 5);
    EXPECT_EQ(f.SelLength, 3);
    EXPECT_EQ(f.SelText, QStringLiteral("two"));
    // The step breaks noted during a move must not survive it, even when the move fails halfway.
    EXPECT_TRUE(f.scenes().steps().stepBreakProps.isEmpty());
    expectWellFormed(f);
}

// TextChange goes out once the text and the undo entry are complete. An exception from a handler
// therefore reaches the caller, but it does not roll the move back.
TEST(DragDrop, aFailingTextChangeHandlerLeavesTheFinishedMoveAndItsEntry)
{
    SmartHost host;
    CanvasField& f = *host.field;
    host.load(QStringLiteral("one two three"), 1);
    QObject::connect(&f, &CanvasField::TextChange, [] { throw RuntimeException(QStringLiteral("handler")); });
    f.setSelection(5, 3, false);
    dropCaretAt(f, 14);
    EXPECT_THROW(f.input().dragText(), RuntimeException);
    EXPECT_EQ(f.Text(), QStringLiteral("one three two"));
    EXPECT_EQ(entriesOf(host), 1);
    expectWellFormed(f);
}

// The selection and the drop caret are set as for a move, but insertSelection leaves the source in
// place and takes the text by way of the system clipboard.
TEST(DragDrop, copyDropPutsACopyAtTheDropPointAsOneCopyEntry)
{
    SmartHost host;
    CanvasField& f = *host.field;
    host.load(QStringLiteral("one two three"), 1);
    f.setSelection(5, 3, false);
    dropCaretAt(f, 14);
    f.input().insertSelection();
    EXPECT_EQ(SystemClipboard::text(), QStringLiteral("two"));
    // Only the untouched beginning and the number of copies are checked, so the spacing in front
    // of the copy is left open here.
    EXPECT_TRUE(f.Text().startsWith(QStringLiteral("one two three"))) << f.Text().toStdString();
    EXPECT_EQ(f.Text().count(QStringLiteral("two")), 2) << f.Text().toStdString();
    ASSERT_EQ(entriesOf(host), 1);
    EXPECT_EQ(host.uMgr().actions[0]->menuText, QStringLiteral("Copy"));
    // The copy mode has to be off again afterwards.
    EXPECT_FALSE(f.clipboard().dragCopying);

    const QString copied = f.Text();
    f.setSelection(5, 3, false);
    // Position 6 lies inside the selected 5 to 7. The drop adds no text and no entry, and only the
    // selection is given up, as with a refused move.
    dropCaretAt(f, 6);
    f.input().insertSelection();
    EXPECT_EQ(f.Text(), copied) << "inside the selection nothing is copied";
    EXPECT_EQ(entriesOf(host), 1);
    EXPECT_FALSE(f.TextSelected);
}

// Text from another program goes in at the caret, not under the pointer, and each line end becomes
// a single paragraph break whether it came as LF or as CR LF.
TEST(DragDrop, outsideTextGoesInAtTheCaretAsParagraphs)
{
    struct Case
    {
        const char* name;
        QString dropped;
        bool readOnly;
        QString expected;
    };
    const Case cases[] = {
        {"lines from a Linux program", QStringLiteral("a\nb"), false, para("xa|by")},
        {"lines with CR LF", QStringLiteral("a\r\nb"), false, para("xa|by")},
        {"a read-only field takes nothing", QStringLiteral("a"), true, QStringLiteral("xy")},
        {"empty text changes nothing", QString(), false, QStringLiteral("xy")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TypingFieldHost host;
        CanvasField& f = *host.field;
        // The caret stands between "x" and "y", far from the event position used below, so the
        // result tells the two apart: "xa|by" can only come from the caret.
        host.load(QStringLiteral("xy"), 2);
        f.ReadOnly = c.readOnly;
        QMimeData data;
        data.setText(c.dropped);
        QDragEnterEvent enter(QPoint(200, 100), Qt::CopyAction | Qt::MoveAction, &data, Qt::LeftButton,
                              Qt::NoModifier);
        // sendEvent delivers at once, so the accepted state can be read straight after it.
        QCoreApplication::sendEvent(&f, &enter);
        // Accepting the drag does not depend on the field being writable or on there being any
        // text. The read-only and the empty case are accepted as well and come to nothing only at
        // the drop.
        EXPECT_TRUE(enter.isAccepted());
        EXPECT_EQ(f.SelStart, 2) << "the caret stays while text is dragged over the field";
        QDropEvent drop(QPointF(200, 100), Qt::CopyAction | Qt::MoveAction, &data, Qt::LeftButton,
                        Qt::NoModifier);
        QCoreApplication::sendEvent(&f, &drop);
        EXPECT_EQ(f.Text(), c.expected);
        // Both actions are offered. Answering with a move would tell the source to delete its
        // text.
        EXPECT_EQ(drop.dropAction(), Qt::CopyAction) << "a source offering a move keeps its text";
        // The two cases that leave "xy" alone have no entry to look at.
        if (c.expected != QLatin1String("xy")) {
            ASSERT_EQ(entriesOf(host), 1);
            EXPECT_EQ(host.uMgr().actions[0]->menuText, QStringLiteral("Insert"));
        }
    }
}

// Qt can hand out a list of URLs as text too, so URLs get a case of their own next to HTML:
// neither may count as plain text here.
TEST(DragDrop, dragEnterAcceptsPlainTextOnly)
{
    TypingFieldHost host;
    CanvasField& f = *host.field;
    QMimeData urls, html;
    urls.setUrls({QUrl(QStringLiteral("file:///tmp/x"))});
    html.setHtml(QStringLiteral("<b>x</b>"));
    for (const QMimeData* data : {&urls, &html}) {
        QDragEnterEvent enter(QPoint(10, 10), Qt::CopyAction, data, Qt::LeftButton, Qt::NoModifier);
        // The flag is cleared first, so that a true value afterwards could come only from the
        // handler.
        enter.ignore();
        QCoreApplication::sendEvent(&f, &enter);
        EXPECT_FALSE(enter.isAccepted());
        EXPECT_FALSE(DragItem::fromMimeData(data).TextAvailable);
    }
    // Missing data has to read as no text available.
    EXPECT_FALSE(DragItem::fromMimeData(nullptr).TextAvailable);
}

// Runs single steps without the rest of the move, to check what each one leaves in the field and
// in the DragMove for the next.
TEST(DragDrop, stepsAloneOnAMove)
{
    SmartHost host;
    CanvasField& f = *host.field;
    host.load(QStringLiteral("one two. three"), 1);
    f.setSelection(5, 3, false);
    DragMove m;
    // Stands in for the drop point. In the middle of a move SelStart changes its role:
    // widenOverStepEnd saves the drop point from it into dropSelStart, and captureDraggedFormats
    // then sets it back to the start of the source, 5. Called the other way round, the drop point
    // would be overwritten before it was saved.
    f.SelStart = 1;
    DragMoveSteps::widenOverStepEnd(f, m);
    EXPECT_EQ(m.dropSelStart, 1);
    DragMoveSteps::captureDraggedFormats(f, m);
    EXPECT_EQ(m.draggedProps.size(), 3);
    EXPECT_EQ(f.SelStart, 5);
    DragMoveSteps::takeNeighbouringSpace(f, m);
    // A full stop follows "two", so the space at 4 goes along and the range grows from 5, length
    // 3, to 4, length 4.
    EXPECT_EQ(f.originalselstart, 4) << "the space before goes along";
    EXPECT_EQ(f.SelLength, 4);
    EXPECT_TRUE(CanvasFieldGlobals::breakLeft);
    EXPECT_TRUE(CanvasFieldGlobals::breakRight);
    EXPECT_TRUE(Methods::updatingScenes);
    // The steps that would normally end the move do not run here, so its modes are switched off by
    // hand. updatingScenes is static and would otherwise stay on for later tests.
    Methods::updatingScenes = false;
    f.DragInsert = f.pasting = false;

    // From here on the numbers are made up to test the arithmetic alone; 40 lies far past the 14
    // characters that were loaded.
    m.remainderBreakPos = 0;
    m.cueWritten = true;
    m.cueText = QStringLiteral("123456789012");
    m.reopenParenthetical = m.openParenWritten = true;
    m.dropSelStart = 40;
    f.originalselstart = 10;
    f.SelLength = 5;
    DragMoveSteps::placeInsertionPoint(f, m);
    // The source at 10 lies before the drop point, so cutting its 5 characters moves the point
    // back from 40 to 35. The 12 characters of the cue and one bracket then push it on to 48.
    EXPECT_EQ(f.SelStart, 40 - 5 + 13) << "a cue of 12 and a bracket written before the drop point";
    // One past the last record must throw and not hand back a neighbour.
    EXPECT_THROW(DragMoveSteps::recordAt(f, f.propsBound() + 1), RuntimeException);
}

namespace {

// The move just made undone, then redone: each puts the text and every record back exactly.
void expectUndoAndRedoExact(TypingFieldHost& host, const QString& oldText, const QList<charProps>& oldRecords)
{
    const CanvasField& f = *host.field;
    // The field is live, so the new state has to be copied before the undo changes it. The helper
    // expects the move to have made exactly one entry, because it undoes and redoes once.
    const QString newText = f.Text();
    const QList<charProps> newRecords = recordsOf(f);
    host.uMgr().Undo();
    EXPECT_EQ(f.Text(), oldText);
    expectSameRecords(recordsOf(f), oldRecords);
    host.uMgr().Redo();
    EXPECT_EQ(f.Text(), newText);
    expectSameRecords(recordsOf(f), newRecords);
}

// Moves at random: each leaves the text and records whole, and its undo and redo restore them exactly.
void moveAtRandom(TypingFieldHost& host, unsigned seed, int rounds)
{
    // A fixed seed gives the same series of moves on each run, and the seed is printed with a
    // failure.
    QRandomGenerator random(seed);
    CanvasField& f = *host.field;
    for (int round = 0; round < rounds; ++round) {
        const int length = f.Text().size();
        // bounded(n) gives 0 to n - 1, so the start runs from 1 to length - 1, the count never
        // reaches past the end, and the drop may be length + 1. With 18 characters and start 17
        // the limit is min(4, 2), so 1 or 2 characters are dragged.
        const int start = 1 + random.bounded(length - 1);
        const int count = 1 + random.bounded(std::min(4, length - start + 1));
        const int drop = 1 + random.bounded(length + 1);
        const QString oldText = f.Text();
        const QList<charProps> oldRecords = recordsOf(f);
        const int entries = entriesOf(host);
        // Each arg() fills the lowest marker still left, which is why the seed is passed last
        // although it is printed first.
        SCOPED_TRACE(QStringLiteral("seed %5, %1: %2+%3 to %4")
                         .arg(oldText)
                         .arg(start)
                         .arg(count)
                         .arg(drop)
                         .arg(seed)
                         .toStdString());
        move(f, start, count, drop);
        expectWellFormed(f);
        // No new entry means that the drop was refused. An undo at this point would take back the
        // move before it and fail the comparison.
        if (entriesOf(host) == entries)
            continue;
        expectUndoAndRedoExact(host, oldText, oldRecords);
    }
}

} // namespace

TEST(DragDrop, randomMovesKeepTextAndRecordsWhole)
{
    const QString texts[] = {QStringLiteral("one two three four"), para("ab cd|ef gh ij|kl"),
                             para("first. second,|third (fourth) fifth|sixth")};
    for (const unsigned seed : walkSeeds({1, 20261231, 445905374})) {
        for (const bool smart : {true, false}) {
            for (const QString& text : texts) {
                SmartHost host(smart);
                CanvasField& f = *host.field;
                host.load(text, 1);
                // Every third character is bold, so formats change within words, and a record
                // shifted by one place shows up.
                for (int k = 1; k <= f.Text().size(); k += 3)
                    RecordEdits(f)[k].bold = RecordEdits(f)[k].hasStyle = true;
                moveAtRandom(host, seed, 12);
            }
        }
    }
}

namespace {

// Steps "aa", "bbbb", "cccc", "dd|ee" and "zz": markers at 3, 8, 13, 19 and 22, an inner break at 16.
void fiveSteps(CanvasField& f)
{
    using FullScriptFixture::record;
    // record(position, element) counts from 1 within its own step, not within the whole text:
    // record(3, 5) is the break inside "dd|ee", which stands at 16 once all the steps are joined.
    FullScriptFixture::loadSteps(f,
                                 {{"aa", record(1, 2)},
                                  {"bbbb", record(1, 2)},
                                  {"cccc", record(1, 2)},
                                  {para("dd|ee"), record(1, 2) + record(3, 5)},
                                  {"zz", record(1, 2)}},
                                 1);
}

// Lists only the breaks that close a step. With the five steps above that is 3, 8, 13, 19 and 22;
// the break at 16 lies inside a step and is left out.
QList<int> stepEnds(const CanvasField& f)
{
    QList<int> ends;
    for (int p = 1; p <= f.Text().size(); ++p)
        if (f.isStepEnd(p))
            ends << p;
    return ends;
}

} // namespace

TEST(DragDrop, fullScriptMovesKeepEveryStepMarker)
{
    struct Case
    {
        const char* name;
        int start, length, drop;
        QString expected;
        QList<int> ends;
        QString selected;
    };
    // In the second case "a|b" at 2 to 4 holds the marker at 3. The marker stays behind, now at 2,
    // while the dropped text brings a plain break of its own at 19, so the text grows from 22 to
    // 23 characters and 19 is missing from the ends. In the third, "ee|" leaves with its closing
    // break. The inner break before it then closes that step at 19, and the break that travelled,
    // now at 11, is a plain one.
    const Case cases[] = {
        {"inside a step to a later step",
         5,
         2,
         17,
         para("aa|bb|cccc|dd|bbee|zz|"),
         {3, 6, 11, 19, 22},
         QStringLiteral("bb")},
        {"across a marker: the marker stays at the old place",
         2,
         3,
         20,
         para("a|bbb|cccc|dd|ee|a|bzz|"),
         {2, 6, 11, 17, 23},
         para("a|b")},
        {"a step's last paragraph with its closing break leaves the break before it",
         17,
         3,
         9,
         para("aa|bbbb|ee|cccc|dd|zz|"),
         {3, 8, 16, 19, 22},
         para("ee|")},
    };
    // Fragments take the drop point's format here, so the moves are about the markers alone.
    PreferenceSwitch retain(QStringLiteral("retainFormat"), false);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TypingFieldHost host([](CanvasField& f) { f.ScriptFormat = true; });
        CanvasField& f = *host.field;
        fiveSteps(f);
        ASSERT_EQ(f.Text(), para("aa|bbbb|cccc|dd|ee|zz|"));
        // Clears the stack after loading, so the single undo below can only concern the move.
        host.uMgr().Reset();
        const QList<charProps> before = recordsOf(f);
        const PostedActions posted;
        const QSignalSpy told(&f, &CanvasField::ParagraphsChange);
        move(f, c.start, c.length, c.drop);
        EXPECT_EQ(f.Text(), c.expected);
        EXPECT_EQ(stepEnds(f), c.ends);
        EXPECT_EQ(f.SelText, c.selected);
        EXPECT_FALSE(told.isEmpty()) << "the scene list's owner told of the changed paragraphs";
        EXPECT_TRUE(posted.names.isEmpty());
        EXPECT_FALSE(Methods::updatingScenes);
        const QList<int> steps = FullScriptFixture::stepNumbers(f);
        // Step numbers that rise along the text mean that no character kept the number of the step
        // it was dragged out of.
        EXPECT_TRUE(std::is_sorted(steps.begin(), steps.end())) << "every character in its step's run";
        expectWellFormed(f);
        EXPECT_TRUE(f.scenes().steps().stepBreakProps.isEmpty());
        host.uMgr().Undo();
        EXPECT_EQ(f.Text(), para("aa|bbbb|cccc|dd|ee|zz|"));
        expectSameRecords(recordsOf(f), before);
    }
}

// Shows two exceptions at the edges. Dragging all the text except the closing break is refused,
// and an empty step accepts a drop just after the selection, which would otherwise be void.
TEST(DragDrop, fullScriptRefusesTheWholeEditableTextButMovesIntoAnEmptyStep)
{
    TypingFieldHost host([](CanvasField& f) { f.ScriptFormat = true; });
    CanvasField& f = *host.field;
    using FullScriptFixture::record;
    FullScriptFixture::loadSteps(f, {{"aa", record(1, 2)}, {"", QString()}, {"zz", record(1, 2)}}, 1);
    ASSERT_EQ(f.Text(), para("aa||zz|"));
    ASSERT_TRUE(f.isEmptyStep(4));
    host.uMgr().Reset();
    // The text has 7 characters and the last is the closing break, so 1 to 6 is all that can be
    // edited.
    move(f, 1, 6, 7);
    EXPECT_EQ(f.Text(), para("aa||zz|")) << "all but the closing break is everything";
    EXPECT_EQ(entriesOf(host), 0);
    // "aa|" covers 1 to 3 and 4 is the position just after it. The field can be used again because
    // the refused move changed nothing.
    move(f, 1, 3, 4);
    EXPECT_EQ(entriesOf(host), 1) << "just after the selection, onto an empty step, the move goes on";
    EXPECT_EQ(stepEnds(f).size(), 3);
    expectWellFormed(f);
}

TEST(DragDrop, scriptDropsAtAParagraphBreak)
{
    struct Case
    {
        const char* name;
        QString text;
        int start, length, drop;
        QString expected;
        int entries;
    };
    // In "one|two|three" a drop at 8, on the break behind "two", goes on to 9, the start of
    // "three". The last case follows from that: the dragged "three" begins at 9 itself, so it
    // would land where it stands. In the second case no paragraph follows the final break, so the
    // text stays in front of it.
    const Case cases[] = {
        {"at a paragraph's end: the start of the next", para("one|two|three"), 1, 2, 8, para("e|two|onthree"),
         1},
        {"at the last paragraph's end: stays", para("one|two|"), 1, 2, 8, para("e|twoon|"), 1},
        {"a break opening the dragged text stays behind", para("one|two|three"), 4, 3, 14,
         para("one|o|threetw"), 1},
        {"just before the dragged paragraph: void", para("one|two|three"), 9, 5, 8, para("one|two|three"), 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TypingFieldHost host([](CanvasField& f) { f.ScriptFormat = true; });
        CanvasField& f = *host.field;
        host.load(c.text, 1);
        // Record 7 is the last letter of "two", directly before the caret in the void case. The
        // caret stands at the end of a line there, so its typing style comes from the character
        // before it.
        RecordEdits(f)[7].underline = RecordEdits(f)[7].hasStyle = true;
        move(f, c.start, c.length, c.drop);
        EXPECT_EQ(f.Text(), c.expected);
        EXPECT_EQ(entriesOf(host), c.entries);
        expectWellFormed(f);
        if (c.entries == 0) {
            EXPECT_FALSE(f.TextSelected);
            // The caret stays at the 8 that was asked for, not at the 9 the drop point was moved
            // on to.
            EXPECT_EQ(f.SelStart, c.drop);
            EXPECT_TRUE(f.SelUnderline) << "the typing style of the character before the caret";
        }
    }
}

// Checks which break record supplies the paragraph format for the first and last dragged paragraph
// and for the drop point.
TEST(DragDrop, breakPropertiesOfTheDragPlaces)
{
    TypingFieldHost host([](CanvasField& f) { f.ScriptFormat = true; });
    CanvasField& f = *host.field;
    host.load(para("ab|cd|ef"), 1);
    // The breaks of "ab|cd|ef" are at 1, 3 and 6. Each has a different element, so the number
    // returned tells which record was read.
    RecordEdits(f).paragraphRecord(1).setElement(1);
    RecordEdits(f).paragraphRecord(3).setElement(2);
    RecordEdits(f).paragraphRecord(6).setElement(5);
    RecordEdits(f).paragraphRecord(6).setLM(QStringLiteral("1.25"));
    charProps emptied;
    emptied.setElement(7);
    f.setEmptiedFirstParagraph({.kept = true, .format = emptied.sharedFormats()});
    struct Case
    {
        const char* name;
        const char* kind;
        int start, length, selStart, position;
        int element;
    };
    // A position is traced back to the break that opens its paragraph: 4 leads to 3, element 2.
    // For the end of a selection a trailing break does not count, since it opens the next
    // paragraph: "cd|" ends at 6 but still gives element 2. Only a selection that is nothing but a
    // break reads that break, element 5.
    const Case cases[] = {
        {"a selection from position 1 reads record 1", "firstSelection", 1, 2, 8, 0, 1},
        {"the paragraph holding the first dragged character", "firstSelection", 4, 2, 8, 0, 2},
        {"a trailing break: the paragraph before it", "lastSelection", 4, 3, 1, 0, 2},
        {"a lone break reads itself", "lastSelection", 6, 1, 1, 0, 5},
        {"the caret on a break reads the paragraph it opens", "lastElement", 1, 1, 6, 0, 5},
        {"a position chooses whatever the kind", "lastSelection", 6, 1, 1, 5, 2},
        {"another kind reads the emptied first paragraph", "other", 1, 1, 1, 0, 7},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The fields are set one by one, because in the middle of a move the source start and the
        // drop point differ, which setSelection alone would not produce.
        f.originalselstart = c.start;
        f.SelLength = c.length;
        f.SelText = f.Text().mid(c.start - 1, c.length);
        f.SelStart = c.selStart;
        charProps target;
        EXPECT_EQ(f.scenes().dragTextSetBreakProps(QString::fromLatin1(c.kind), target, c.position),
                  c.element);
        EXPECT_EQ(storedFormat(target).element, c.element);
    }
    // The target receives the whole paragraph format and not just the element, so the margin of
    // the paragraph at 6 has to arrive as well.
    charProps target;
    f.SelStart = 6;
    f.scenes().dragTextSetBreakProps(QStringLiteral("lastElement"), target, 0);
    EXPECT_EQ(storedFormat(target).LM, QStringLiteral("1.25"));
}

// Paragraphs of one element: "ab|cd|ef|gh" with Action, Dialogue, Dialogue, Parenthetical.
TEST(DragDrop, scriptMovesKnowWhetherTheDraggedTextKeepsItsFormats)
{
    struct Case
    {
        const char* name;
        int start, length;
        bool retain;
        bool keepFormat;
        int firstElement, lastElement;
    };
    // Formats are kept for whole paragraphs, for text that spans two elements, or when the
    // preference asks for it. "cd|ef|" at 4 to 9 is whole, and "b|c" at 2 to 4 joins elements 1
    // and 5, so both keep theirs with the preference off. A single "c" lies inside one element,
    // and there the preference decides.
    const Case cases[] = {
        {"whole paragraphs keep theirs, preference off", 4, 6, false, true, 5, 5},
        {"a lone break is a whole paragraph", 6, 1, false, true, 5, 5},
        {"a fragment inside one element follows the preference: off", 4, 1, false, false, 5, 5},
        {"a fragment inside one element follows the preference: on", 4, 1, true, true, 5, 5},
        {"a paragraph's start up to its middle is a fragment", 7, 1, false, false, 5, 5},
        {"a fragment over two elements keeps them", 2, 3, false, true, 1, 5},
        {"text running to the end without a break is a fragment", 11, 2, false, false, 4, 4},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PreferenceSwitch retain(QStringLiteral("retainFormat"), c.retain);
        TypingFieldHost host([](CanvasField& f) { f.ScriptFormat = true; });
        CanvasField& f = *host.field;
        host.load(para("ab|cd|ef|gh"), 1);
        RecordEdits(f).paragraphRecord(1).setElement(1);
        RecordEdits(f).paragraphRecord(3).setElement(5);
        RecordEdits(f).paragraphRecord(6).setElement(5);
        RecordEdits(f).paragraphRecord(9).setElement(4);
        f.originalselstart = c.start;
        f.SelLength = c.length;
        f.SelText = f.Text().mid(c.start - 1, c.length);
        // The drop point is in the first paragraph, which is where the expected drop element 1
        // comes from.
        f.SelStart = 1;
        DragMove move;
        DragMoveSteps::readDragFormats(f, move);
        EXPECT_EQ(move.keepFormat, c.keepFormat);
        EXPECT_EQ(move.firstSelectionElement, c.firstElement);
        EXPECT_EQ(move.lastSelectionElement, c.lastElement);
        EXPECT_EQ(move.sameSelectionElements, c.firstElement == c.lastElement);
        EXPECT_EQ(move.dropElement, 1);
        EXPECT_EQ(f.Text(), para("ab|cd|ef|gh")) << "reading changes nothing";
    }
}

// "x|(abcd)|y" (or "x|(ab cd)|y"): what leaves the old place and what lands at the drop.
TEST(DragDrop, parentheticalBracketsOfADrag)
{
    struct Case
    {
        const char* name;
        QString text;
        int start, length, dropElement;
        bool smart, keepFormat;
        // newStart and newLength describe what leaves the old place, and inserted what arrives at
        // the drop. They can differ in size: "(ab" dragged elsewhere removes the 2 letters from 4
        // on, but inserts the 5 characters "(ab)|".
        int newStart, newLength;
        QString inserted;
        bool spaceBefore, spaceAfter, whole, added, keepAfter;
    };
    const QString plain = para("x|(abcd)|y");
    const QString spaced = para("x|(ab cd)|y");
    // In "x|(abcd)|y" the brackets stand at 3 and 8 and the break behind them at 9. Dragging
    // exactly "abcd" from 4 widens the range to 3, length 7, so no empty brackets stay behind. A
    // part leaves the bracket it touched with the rest of the remark and, with formats kept, gets
    // a new pair. Element 4 at the drop point is itself a parenthetical, so no pair is added
    // there.
    const Case cases[] = {
        {"the inside exactly takes both brackets and the break", plain, 4, 4, 4, false, false, 3, 7,
         para("(abcd)|"), false, false, true, false, true},
        {"an opening part leaves its bracket and is closed", plain, 3, 3, 5, false, true, 4, 2, para("(ab)|"),
         false, false, true, true, true},
        {"an opening part without kept formats travels bare", plain, 3, 3, 5, false, false, 4, 2, "ab", false,
         false, false, false, false},
        {"a closing part leaves its bracket and is opened", plain, 6, 3, 1, false, true, 6, 2, para("(cd)|"),
         false, false, true, true, true},
        {"an opening part into a parenthetical loses its bracket", plain, 3, 3, 4, false, true, 4, 2, "ab",
         false, false, false, false, true},
        {"the space after it travels too", spaced, 3, 3, 4, true, true, 4, 3, "ab ", false, false, false,
         false, true},
        {"the space after an opening part stays out of the text", spaced, 3, 3, 5, true, false, 4, 3, "ab",
         false, true, false, false, false},
        {"bare words with kept formats are bracketed elsewhere", plain, 5, 2, 5, false, true, 5, 2,
         para("(bc)|"), false, false, true, true, true},
        {"bare words into a parenthetical's middle stay bare", plain, 5, 2, 4, false, true, 5, 2, "bc", false,
         false, false, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TypingFieldHost host([&](CanvasField& f) {
            f.ScriptFormat = true;
            f.SmartReplace = c.smart;
        });
        CanvasField& f = *host.field;
        host.load(c.text, 1);
        f.originalselstart = c.start;
        f.SelLength = c.length;
        f.SelText = f.Text().mid(c.start - 1, c.length);
        f.SelStart = f.textLength(); // before "y": a bracket closed there opens a paragraph behind it
        // The flags go in by reference and come back changed. In the first case keep goes in false
        // and comes out true, because the whole parenthetical travels.
        bool spaceBefore = false, spaceAfter = false, whole = false, added = false, keep = c.keepFormat;
        f.input().dragTextParenthetical(spaceBefore, spaceAfter, whole, added, keep, c.dropElement);
        EXPECT_EQ(f.originalselstart, c.newStart);
        EXPECT_EQ(f.SelLength, c.newLength);
        EXPECT_EQ(f.SelText, c.inserted);
        EXPECT_EQ(spaceBefore, c.spaceBefore);
        EXPECT_EQ(spaceAfter, c.spaceAfter);
        EXPECT_EQ(whole, c.whole);
        EXPECT_EQ(added, c.added);
        EXPECT_EQ(keep, c.keepAfter);
        // Only the range, the replacement text and the flags are settled here; the text itself is
        // not cut yet.
        EXPECT_EQ(f.Text(), c.text);
    }
}

// "(ab" dragged out of "(abcd)" into a Dialogue paragraph: the old place keeps a parenthetical.
TEST(DragDrop, anOpeningParentheticalPartLeavesItsBracketBehind)
{
    PreferenceSwitch retain(QStringLiteral("retainFormat"), false);
    TypingFieldHost host([](CanvasField& f) {
        f.ScriptFormat = true;
        f.SmartReplace = false;
    });
    CanvasField& f = *host.field;
    host.load(para("(abcd)|hello there"), 1);
    RecordEdits(f).paragraphRecord(1).setElement(4);
    RecordEdits(f).paragraphRecord(7).setElement(5);
    // The selection is "(ab" and 14 is the "t" of "there". Only "ab" leaves, so the remark stays
    // closed as "(cd)", and the letters land bare.
    move(f, 1, 3, 14);
    EXPECT_EQ(f.Text(), para("(cd)|hello abthere"));
    EXPECT_EQ(f.SelText, QStringLiteral("ab"));
    EXPECT_EQ(entriesOf(host), 1);
    expectWellFormed(f);
}

// Dragged text starting in a parenthetical and ending in the speech after it.
TEST(DragDrop, aDragFromAParentheticalIntoTheSpeech)
{
    TypingFieldHost host([](CanvasField& f) { f.ScriptFormat = true; });
    CanvasField& f = *host.field;
    // Parenthetical, Dialogue, Parenthetical.
    host.load(para("( ab)|hi yo|(cd ef)"), 1);
    RecordEdits(f).paragraphRecord(1).setElement(4);
    RecordEdits(f).paragraphRecord(6).setElement(5);
    RecordEdits(f).paragraphRecord(12).setElement(4);
    struct Case
    {
        const char* name;
        int start, length, drop;
        int newStart, newLength;
        QString inserted;
        bool spaceBefore;
    };
    // The first case removes 6 characters from 2 on but inserts only 5, because the leading space
    // is cut and not carried. In the other two the drop point decides about the bracket at 1: 17
    // lies inside "(cd ef)", where a second bracket would be out of place, while 13 lies in front
    // of that remark's own bracket.
    const Case cases[] = {
        {"a leading space is removed but not carried", 2, 6, 17, 2, 6, para("ab)|h"), true},
        {"dropped mid-parenthetical its bracket stays", 1, 7, 17, 2, 6, para(" ab)|h"), false},
        {"dropped before a parenthetical's bracket it travels", 1, 7, 13, 1, 7, para("( ab)|h"), false},
    };
    // All cases share one field, so each sets the whole range and the drop point afresh.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        f.originalselstart = c.start;
        f.SelLength = c.length;
        f.SelText = f.Text().mid(c.start - 1, c.length);
        f.SelStart = c.drop;
        DragMove move;
        // readDragFormats fills the DragMove that checkParenthetical then works on, so the two run
        // in this order.
        DragMoveSteps::readDragFormats(f, move);
        DragMoveSteps::checkParenthetical(f, move);
        EXPECT_EQ(f.originalselstart, c.newStart);
        EXPECT_EQ(f.SelLength, c.newLength);
        EXPECT_EQ(f.SelText, c.inserted);
        EXPECT_EQ(move.spaceRemovedBefore, c.spaceBefore);
    }
}

// Checks when breaks are added around the dragged text, when it joins a neighbouring paragraph,
// and when the drop is void.
TEST(DragDrop, scriptMovesSetTheDraggedTextApartByBreaks)
{
    struct Case
    {
        const char* name;
        QString text;
        QList<std::pair<int, int>> elements; // break position, element
        int start, length, drop;
        bool retain;
        QString expected;
        int entries;
    };
    // Action "walk in", Dialogue "hi there", Action "run".
    const QString speech = para("walk in|hi there|run");
    const QList<std::pair<int, int>> speechElements = {{1, 1}, {8, 5}, {17, 1}};
    // Dialogue "hi", Action "run", Dialogue "yo", Action "x".
    const QString turns = para("hi|run|yo|x");
    const QList<std::pair<int, int>> turnsElements = {{1, 5}, {3, 1}, {7, 5}, {10, 1}};
    // In the first case "hi" leaves a speech for the middle of "walk in". With formats kept it
    // needs a break on each side to remain Dialogue; without them it becomes part of the Action.
    // In the third, 4 is the start of "run", but the paragraph before it is Dialogue like the
    // dragged "yo", so the text joins that one and gives "hiyo". In the sixth, 7 lies just behind
    // the break that closes the dragged "yo", so nothing would change.
    const Case cases[] = {
        {"a speech's words into mid-Action land as a paragraph of their own", speech, speechElements, 9, 2, 5,
         true, para("walk|hi| in| there|run"), 1},
        {"without kept formats they merge", speech, speechElements, 9, 2, 5, false,
         para("walkhi in| there|run"), 1},
        {"a speech dropped at an Action's start joins the speech before it", turns, turnsElements, 8, 3, 4,
         false, para("hiyo|run|x"), 1},
        {"an Action fragment at the text's start is set apart from the cue",
         para("BOB|he runs"),
         {{1, 3}, {4, 1}},
         8,
         4,
         1,
         true,
         para("runs|BOB|he "),
         1},
        {"a lone break dragged to the text's end is dropped",
         para("ab|cd|ef"),
         {},
         3,
         1,
         9,
         false,
         para("abcd|ef"),
         1},
        {"a paragraph dropped just after its own break is void",
         para("hi|yo|x"),
         {},
         4,
         2,
         7,
         false,
         para("hi|yo|x"),
         0},
        // The drop point moves back to the Dialogue's end, onto the break that then goes along with the
        // Parenthetical and the Dialogue: they would land where they stand.
        {"paragraphs dropped at the next Action's start, from the text's start, are void",
         para("a|b|c"),
         {{1, 4}, {2, 5}, {4, 2}},
         1,
         3,
         5,
         false,
         para("a|b|c"),
         0},
        {"paragraphs dropped at the next Action's start, from inside the text, are void",
         para("x|a|b|c"),
         {{1, 2}, {2, 4}, {4, 5}, {6, 2}},
         3,
         3,
         7,
         false,
         para("x|a|b|c"),
         0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PreferenceSwitch retain(QStringLiteral("retainFormat"), c.retain);
        TypingFieldHost host([](CanvasField& f) {
            f.ScriptFormat = true;
            f.SmartReplace = false;
        });
        CanvasField& f = *host.field;
        host.load(c.text, 1);
        for (const auto& [position, element] : c.elements)
            RecordEdits(f).paragraphRecord(position).setElement(element);
        const QList<charProps> before = recordsOf(f);
        move(f, c.start, c.length, c.drop);
        EXPECT_EQ(f.Text(), c.expected);
        EXPECT_EQ(entriesOf(host), c.entries);
        expectWellFormed(f);
        if (c.entries == 0) {
            expectSameRecords(recordsOf(f), before);
            EXPECT_FALSE(f.TextSelected);
            // Even where the drop point was moved back to judge the drop, the caret ends at the
            // position the user chose.
            EXPECT_EQ(f.SelStart, c.drop);
        }
    }
}

TEST(DragDrop, theDropPointMovesBackOnlyIntoAParagraphThatSuits)
{
    TypingFieldHost host([](CanvasField& f) { f.ScriptFormat = true; });
    CanvasField& f = *host.field;
    // Character "bob", Action "run", Transition "cut", Action "x", Parenthetical "(soft)".
    host.load(para("bob|run|cut|x|(soft)"), 1);
    RecordEdits(f).paragraphRecord(1).setElement(3);
    RecordEdits(f).paragraphRecord(4).setElement(1);
    RecordEdits(f).paragraphRecord(8).setElement(6);
    RecordEdits(f).paragraphRecord(12).setElement(1);
    RecordEdits(f).paragraphRecord(14).setElement(4);
    // A drop at 5, the start of "run", can move back to 4, the end of the Character paragraph,
    // since a parenthetical fits behind a cue. At 13 the paragraph before is a Transition, which
    // does not suit, and 2 is not the start of a paragraph.
    for (const auto& [drop, movesBack] : {std::pair{5, true}, std::pair{13, false}, std::pair{2, false}}) {
        SCOPED_TRACE(drop);
        f.originalselstart = 15;
        f.SelLength = 6;
        // The same "(soft)" as above: position 15 counted from 1 is index 14 for mid().
        f.SelText = f.Text().mid(14, 6);
        f.SelStart = drop;
        DragMove move;
        DragMoveSteps::readDragFormats(f, move);
        ASSERT_TRUE(move.keepFormat);
        DragMoveSteps::moveDropBack(f, move);
        EXPECT_EQ(move.dropMovedBack, movesBack);
        EXPECT_EQ(f.SelStart, movesBack ? drop - 1 : drop);
        if (movesBack) {
            // The element of the paragraph first dropped on is kept beside the new one, so later
            // steps can still tell where the text was really dropped.
            EXPECT_EQ(move.savedDropElement, 1);
            EXPECT_EQ(move.dropElement, 3);
        }
    }
}

namespace {

// Action "He waits.", Character "BOB", Parenthetical "(quietly angry)", Dialogue "Get out now.",
// Parenthetical "(beat)", Action "She leaves.": breaks at 1, 10, 14, 30, 43 and 50.
const QList<std::pair<int, int>> scene = {{1, 2}, {10, 3}, {14, 4}, {30, 5}, {43, 4}, {50, 2}};

// A script loaded with each paragraph's element, given by the position of its break: each character
// carries its paragraph's element, as a loaded script's records do.
void loadScript(TypingFieldHost& host, const QString& text, const QList<std::pair<int, int>>& elements)
{
    CanvasField& f = *host.field;
    host.load(text, 1);
    // Fills from a paragraph's break up to the record before the next break. The first record is
    // itself a break, so the test for k == position keeps the loop from ending at once. In the
    // scene, the entry at 10 fills records 10 to 13 and stops at the break at 14.
    for (const auto& [position, element] : elements)
        for (int k = position; k <= f.propsBound() && (k == position || !f.characterFields(k).isLineBreak);
             ++k)
            RecordEdits(f).paragraphRecord(k).setElement(element);
}

void loadScene(TypingFieldHost& host)
{
    loadScript(host, para("He waits.|BOB|(quietly angry)|Get out now.|(beat)|She leaves."), scene);
}

// Every break of the text with its element.
QList<std::pair<int, int>> elementsOf(const CanvasField& f)
{
    // Record 1 is listed too although no break character stands there, so the result can be
    // compared directly with tables such as the scene's.
    QList<std::pair<int, int>> breaks;
    for (int k = 1; k <= f.propsBound(); ++k)
        if (f.characterFields(k).isLineBreak)
            breaks << std::pair{k, storedFormat(f.wholeRecord(k)).element};
    return breaks;
}

} // namespace

// Compares the text together with the element of each paragraph, since a move can get the words
// right and still give a paragraph the wrong format.
TEST(DragDrop, scriptMovesKeepCuesBracketsAndParagraphFormats)
{
    struct Case
    {
        const char* name;
        int start, length, drop;
        bool retain, smart;
        QString expected;
        QList<std::pair<int, int>> elements;
    };
    // In the second case only 7 letters go in at 4, so the breaks at 10, 14 and 30 move to 17, 21
    // and 37, while 43 and 50 lie behind both places and stay. In the first case the speech brings
    // a copy of its cue "BOB" along. In the fourth, "(beat)|" loses its brackets and its break
    // inside the other remark: 7 characters leave, 5 arrive as "beat ", and the break at 30 moves
    // to 35.
    const Case cases[] = {
        {"a speech's words into mid-Action: Action, the cue, the speech, Action",
         31,
         7,
         4,
         true,
         false,
         para("He |BOB|Get out|waits.|BOB|(quietly angry)| now.|(beat)|She leaves."),
         {{1, 2}, {4, 3}, {8, 5}, {16, 2}, {23, 3}, {27, 4}, {43, 5}, {49, 4}, {56, 2}}},
        {"the same without kept formats merges",
         31,
         7,
         4,
         false,
         false,
         para("He Get outwaits.|BOB|(quietly angry)| now.|(beat)|She leaves."),
         {{1, 2}, {17, 3}, {21, 4}, {37, 5}, {43, 4}, {50, 2}}},
        {"Action and a speech's first words leave the cue before the rest",
         4,
         30,
         62,
         true,
         false,
         para("He |BOB| out now.|(beat)|She leaves.waits.|BOB|(quietly angry)|Get"),
         {{1, 2}, {4, 3}, {8, 5}, {18, 4}, {25, 2}, {43, 3}, {47, 4}, {63, 5}}},
        {"a whole parenthetical into another joins its remark",
         44,
         7,
         24,
         true,
         true,
         para("He waits.|BOB|(quietly beat angry)|Get out now.|She leaves."),
         {{1, 2}, {10, 3}, {14, 4}, {35, 5}, {48, 2}}},
        {"a cue dragged from its speech goes back in front of it",
         11,
         4,
         62,
         true,
         false,
         para("He waits.|BOB|(quietly angry)|Get out now.|(beat)|She leaves.|BOB"),
         {{1, 2}, {10, 3}, {14, 4}, {30, 5}, {43, 4}, {50, 2}, {62, 3}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PreferenceSwitch retain(QStringLiteral("retainFormat"), c.retain);
        TypingFieldHost host([&](CanvasField& f) {
            f.ScriptFormat = true;
            f.SmartReplace = c.smart;
        });
        CanvasField& f = *host.field;
        loadScene(host);
        host.uMgr().Reset();
        const QString oldText = f.Text();
        const QList<charProps> before = recordsOf(f);
        move(f, c.start, c.length, c.drop);
        EXPECT_EQ(f.Text(), c.expected);
        EXPECT_EQ(elementsOf(f), c.elements);
        expectWellFormed(f);
        ASSERT_EQ(entriesOf(host), 1);
        host.uMgr().Undo();
        EXPECT_EQ(f.Text(), oldText);
        expectSameRecords(recordsOf(f), before);
    }
}

namespace {

// The scene spread over steps of the full script, with an empty step among them.
void loadSceneSteps(TypingFieldHost& host)
{
    using FullScriptFixture::record;
    // Positions start again at 1 in each step, so the break before "(beat)" is 13 here and 43 in
    // the scene as one text. The empty step has no records of its own to give.
    FullScriptFixture::loadSteps(
        *host.field,
        {{para("He waits.|BOB|(quietly angry)"), record(1, 2) + record(10, 3) + record(14, 4)},
         {para("Get out now.|(beat)"), record(1, 5) + record(13, 4)},
         {"She leaves.", record(1, 2)},
         {"", QString()},
         {para("ANN|(soft)|No."), record(1, 3) + record(4, 4) + record(11, 5)}},
        1);
}

// Each character other than a space, a bracket or a break, with how often the text holds it. A move adds
// cues and brackets and takes or leaves spaces and breaks; it never takes a letter away.
QMap<QChar, int> lettersOf(const QString& text)
{
    // Everything else is counted, full stops included, and capitals apart from small letters.
    QMap<QChar, int> letters;
    for (const QChar c : text)
        if (c != QLatin1Char(' ') && c != QLatin1Char('(') && c != QLatin1Char(')') && c != QChar(13))
            ++letters[c];
    return letters;
}

void expectNoLetterLost(const QString& before, const QString& after)
{
    const QMap<QChar, int> had = lettersOf(before);
    const QMap<QChar, int> has = lettersOf(after);
    // At least as many, not equally many, because a move may repeat a cue: a second "BOB" raises
    // the B from 2 to 4. A letter that is gone altogether reads as 0 and fails.
    for (auto it = had.cbegin(); it != had.cend(); ++it)
        EXPECT_GE(has.value(it.key()), it.value()) << "letter " << QString(it.key()).toStdString();
}

// The full script keeps every step's closing break, the last of them ending the text, and every character
// in its own step's run.
void expectStepsWhole(const CanvasField& f, qsizetype markers)
{
    // The number of markers alone would not notice one that wandered, so the end of the text and
    // the order of the step numbers are checked as well.
    EXPECT_EQ(stepEnds(f).size(), markers) << "every step keeps its closing break";
    EXPECT_TRUE(f.Text().endsWith(QChar(13)) && f.isStepEnd(static_cast<int>(f.Text().size())))
        << "the last step's closing break ends the text";
    const QList<int> steps = FullScriptFixture::stepNumbers(f);
    EXPECT_TRUE(std::is_sorted(steps.begin(), steps.end())) << "every character in its step's run";
}

struct ScriptWalk
{
    bool fullScript, retain, smart;
    // Every drop within two characters of an end of the dragged text, where the brackets, spaces and breaks
    // beside the drop point are the ones the move may take along.
    bool besideTheText;
};

// Drags of up to 24 characters at random in the scene, each checked whole and undone and redone on the spot,
// then all undone and all redone.
void walkScriptDrags(unsigned seed, const ScriptWalk& walk)
{
    constexpr int drags = 15;
    QRandomGenerator random(seed);
    PreferenceSwitch retain(QStringLiteral("retainFormat"), walk.retain);
    TypingFieldHost host([&](CanvasField& f) {
        f.ScriptFormat = true;
        f.SmartReplace = walk.smart;
    });
    CanvasField& f = *host.field;
    if (walk.fullScript)
        loadSceneSteps(host);
    else
        loadScene(host);
    // Without this the undo of everything at the end could go back beyond the loaded scene.
    host.uMgr().Reset();
    const QString firstText = f.Text();
    const QList<charProps> firstRecords = recordsOf(f);
    // Outside the full script this number is not used, because steps are checked only there.
    const qsizetype markers = stepEnds(f).size();
    QStringList done;
    // Ends at the first failure, since the drags after it would start from a text that is already
    // wrong.
    for (int round = 0; round < drags && !testing::Test::HasFailure(); ++round) {
        // In the full script neither the selection nor the drop goes past the closing break.
        const int length = f.EditableTextLength();
        const int start = 1 + static_cast<int>(random.bounded(length - 1));
        const int count = 1 + static_cast<int>(random.bounded(std::min(24, length - start + 1)));
        int drop = 1 + static_cast<int>(random.bounded(length + 1));
        if (walk.besideTheText) {
            // The random drop serves as the source for both choices: odd or even picks the start
            // or the end of the dragged text, and the remainder by 5 shifts it by -2 to +2. With
            // start 10, count 6 and drop 18 the end is 16, and 16 - 2 + 3 gives 17. The clamp
            // keeps the result between 1 and length + 1.
            const int end = drop % 2 ? start : start + count;
            drop = std::clamp(end - 2 + drop % 5, 1, length + 1);
        }
        // The list holds each drag so far, because a failure may depend on what earlier drags left
        // behind.
        done << QStringLiteral("%1 +%2 to %3").arg(start).arg(count).arg(drop);
        SCOPED_TRACE(QStringLiteral("drags %1 in %2")
                         .arg(done.join(QStringLiteral(", ")), QString(f.Text()).replace(QChar(13), u'|'))
                         .toStdString());
        const QString oldText = f.Text();
        const QList<charProps> oldRecords = recordsOf(f);
        const int entries = entriesOf(host);
        move(f, start, count, drop);
        expectWellFormed(f);
        expectNoLetterLost(oldText, f.Text());
        if (walk.fullScript)
            expectStepsWhole(f, markers);
        EXPECT_TRUE(f.scenes().steps().stepBreakProps.isEmpty());
        if (entriesOf(host) == entries)
            continue;
        // This ends with the move redone, so the next drag starts from the moved text and the
        // entries pile up for the undo of everything below.
        expectUndoAndRedoExact(host, oldText, oldRecords);
    }
    if (testing::Test::HasFailure())
        return;
    const QString lastText = f.Text();
    const QList<charProps> lastRecords = recordsOf(f);
    // Undoing and redoing the whole stack shows whether the entries also fit together in a row,
    // which the undo after each single move cannot show.
    while (host.uMgr().HasUndo())
        host.uMgr().Undo();
    EXPECT_EQ(f.Text(), firstText);
    expectSameRecords(recordsOf(f), firstRecords);
    while (host.uMgr().HasRedo())
        host.uMgr().Redo();
    EXPECT_EQ(f.Text(), lastText);
    expectSameRecords(recordsOf(f), lastRecords);
}

} // namespace

namespace {

// A drop the move refuses: text, records and undo stack as they were, the caret where the text was dropped.
void expectDropMovesNothing(TypingFieldHost& host, int start, int length, int drop)
{
    CanvasField& f = *host.field;
    host.uMgr().Reset();
    const QString before = f.Text();
    const QList<charProps> records = recordsOf(f);
    // An exception counts as a failure here, but the checks below still run and show what it left
    // behind.
    EXPECT_NO_THROW(move(f, start, length, drop));
    EXPECT_EQ(f.Text(), before);
    expectSameRecords(recordsOf(f), records);
    EXPECT_EQ(entriesOf(host), 0);
    EXPECT_FALSE(f.TextSelected);
    EXPECT_EQ(f.SelStart, drop) << "the caret stays where the text was dropped";
    expectWellFormed(f);
}

} // namespace

TEST(DragDrop, randomScriptMovesKeepTextAndRecordsWholeAndUndoAll)
{
    // 445905374 once lost a step's closing break and a cue's last letter in the full script.
    for (const unsigned seed : walkSeeds({445905374, 20261231, 7, 1234567})) {
        // Four switches give 16 walks for each seed, each with its own host.
        for (const bool fullScript : {false, true}) {
            for (const bool retainOn : {true, false}) {
                for (const bool smart : {true, false}) {
                    for (const bool beside : {false, true}) {
                        SCOPED_TRACE(
                            QStringLiteral("seed %1 (STORYLOOM_WALK_SEEDS=1 STORYLOOM_WALK_FIRST_SEED=%1 "
                                           "replays it), full script %2, retain %3, smart %4, beside %5")
                                .arg(seed)
                                .arg(fullScript)
                                .arg(retainOn)
                                .arg(smart)
                                .arg(beside)
                                .toStdString());
                        walkScriptDrags(seed, {fullScript, retainOn, smart, beside});
                        // Stops the whole test at the first failing walk, so its seed and switches
                        // are not buried under the reports of others.
                        if (testing::Test::HasFailure())
                            return;
                    }
                }
            }
        }
    }
}

TEST(DragDrop, aRemarkDroppedBesideItsOwnBracketMovesNothing)
{
    using FullScriptFixture::record;
    // "quietly angry" at 6 to 18 in "BOB|(quietly angry)|ANN|(soft)", its "(" at 5.
    for (const bool fullScript : {false, true}) {
        for (const bool retainOn : {true, false}) {
            for (const bool smart : {true, false}) {
                // 6 is the first letter of the remark, so the drop is on the selection itself. 5
                // lies outside the selection, but dragging the exact inside takes both brackets
                // along, which makes 5 the start of the range that really moves.
                for (const int drop : {5, 6}) {
                    SCOPED_TRACE(QStringLiteral("full script %1, retain %2, smart %3, drop at %4")
                                     .arg(fullScript)
                                     .arg(retainOn)
                                     .arg(smart)
                                     .arg(drop)
                                     .toStdString());
                    PreferenceSwitch retain(QStringLiteral("retainFormat"), retainOn);
                    TypingFieldHost host([&](CanvasField& f) {
                        f.ScriptFormat = true;
                        f.SmartReplace = smart;
                    });
                    CanvasField& f = *host.field;
                    // Both branches build the same paragraphs. The bracket behind "ANN" is given
                    // as record 4 of its own step in one and as position 24 of the whole text in
                    // the other.
                    if (fullScript)
                        FullScriptFixture::loadSteps(
                            f,
                            {{para("BOB|(quietly angry)"), record(1, 3) + record(4, 4)},
                             {para("ANN|(soft)"), record(1, 3) + record(4, 4)}},
                            1);
                    else
                        loadScript(host, para("BOB|(quietly angry)|ANN|(soft)"),
                                   {{1, 3}, {4, 4}, {20, 3}, {24, 4}});
                    expectDropMovesNothing(host, 6, 13, drop);
                }
            }
        }
    }
}

TEST(DragDrop, aDropTheSettledRangeTakesInMovesNothing)
{
    // Once its brackets, spaces and breaks are settled, the range reaches the drop point. At the range's
    // edge the text would go back where it stands, cut at the old place by a break or a cue ("S|BOB|he
    // leaves."); inside it, the text would be cut out from under its own drop point.
    struct Case
    {
        const char* name;
        bool fullScript;
        // Smart spaces take the space beside a word into the range; without them the word moves.
        bool smartOnly;
        int start, length, drop;
    };
    // Dragging "angry" from 24 with smart spaces also takes the space at 23, so the range begins
    // exactly at the drop point. In the last case the selection starts with the break at 43 and
    // ends before the closing bracket at 49, while the drop at 50 is on the break that closes the
    // step. As dropped, none of these positions is inside its selection; the range reaches them
    // only once it is settled.
    const Case cases[] = {
        {"a word dropped on the space before it", false, true, 24, 5, 23},
        {"a remark's end dropped before its own bracket", false, false, 45, 7, 44},
        {"a remark's end dropped on the break before its bracket", false, false, 45, 8, 43},
        {"a remark dropped past its closing bracket at the step's end", true, false, 43, 6, 50},
    };
    for (const Case& c : cases) {
        for (const bool retainOn : {true, false}) {
            for (const bool smart : {true, false}) {
                // Without smart spaces the range stays at 24 to 28 and the drop at 23 is a real
                // move, which the check for nothing moved would reject.
                if (c.smartOnly && !smart)
                    continue;
                SCOPED_TRACE(QStringLiteral("%1, retain %2, smart %3")
                                 .arg(c.name)
                                 .arg(retainOn)
                                 .arg(smart)
                                 .toStdString());
                PreferenceSwitch retain(QStringLiteral("retainFormat"), retainOn);
                TypingFieldHost host([&](CanvasField& f) {
                    f.ScriptFormat = true;
                    f.SmartReplace = smart;
                });
                if (c.fullScript)
                    loadSceneSteps(host);
                else
                    loadScene(host);
                expectDropMovesNothing(host, c.start, c.length, c.drop);
            }
        }
    }
}

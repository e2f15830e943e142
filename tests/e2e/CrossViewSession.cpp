#include "CrossViewSession.h"

#include "editor/CanvasField.h"
#include "editor/StylePlaces.h"
#include "mainwindow/OutlineWindow.h"
#include "mainwindow/StepRow.h"
#include "mainwindow/characters/ScriptParagraphs.h"
#include "mainwindow/script/SceneListPanel.h"
#include "mainwindow/script/ScriptPage.h"
#include "mainwindow/steps/StepFields.h"
#include "platform/Listbox.h"
#include "support/ParagraphChecks.h"
#include "support/SceneChecks.h"
#include "support/StoredFormat.h"
#include "undo/UndoStack.h"
#include "undo/UndoableListbox.h"

#include <QTabWidget>

using namespace OutlinePages;

namespace {

// The element of a script's empty first paragraph in its stored form: the first record at position 1, as
// the fields read it.
int emptyFirstParagraphElement(const QString& style)
{
    for (const StyleRecord& record : readStyleRecords(style)) {
        if (record.position != 1)
            continue;
        charProps paragraph;
        FlagRow(record.flags).paragraphTo(paragraph);
        return storedFormat(paragraph).element;
    }
    return -1;
}

} // namespace

// --- what the writer sees ---

// The element of each paragraph of a script in its stored form, read by the window's own reader, which
// passes over an empty first paragraph.
QList<int> CrossViewSession::elementsOf(const QString& script, const QString& style) const
{
    window().setProps(script, style);
    QList<int> elements;
    ScriptParagraphs::forEachParagraph(window().styleProps, int(script.size()),
                                       [&elements](int, int element) { elements << element; });
    if (script.startsWith(QChar(13)))
        elements.prepend(emptyFirstParagraphElement(style));
    return elements;
}

CrossViewModel::Step CrossViewSession::stored(int row) const
{
    const UndoableListbox& list = *window().OutlineList;
    const QString script = list.Cell(row, StepRow::Script);
    return {list.Cell(row, StepRow::Title), list.Cell(row, StepRow::Content), script,
            elementsOf(script, list.Cell(row, StepRow::ScriptStyle))};
}

QList<CrossViewModel::Step> CrossViewSession::storedSteps() const
{
    QList<Step> steps;
    for (int row = 0; row < window().OutlineList->ListCount(); ++row)
        steps << stored(row);
    return steps;
}

// Every step as the list holds it, but where the outline page shows the selected step's title and
// summary, as its fields show them, and where the script page shows a step's script: there, as the field
// shows it, the selected step's script or each step's run of the full script, each with its elements read
// as asked.
QList<CrossViewModel::Step> CrossViewSession::seen(Reading reading) const
{
    QList<Step> steps = storedSteps();
    const int shown = selected();
    const bool shownInRange = shown >= 0 && shown < steps.size();
    if (window().TabsPanel->currentIndex() == outline) {
        if (shownInRange) {
            steps[shown].title = window().stepFields().TitleField->Text();
            steps[shown].summary = window().stepFields().SceneField->Text();
        }
        return steps;
    }
    if (window().TabsPanel->currentIndex() != script)
        return steps;
    const CanvasField& field = scriptField();
    if (field.FullContentMode)
        return seenInFullScript(steps, reading);
    if (shownInRange) {
        steps[shown].script = field.Text();
        steps[shown].elements = shownElements(1, int(field.Text().size()), field.getStyle(), reading);
    }
    return steps;
}

// Each step's run ends with the marker that closes it, which belongs to no paragraph; a run of a step the
// list does not hold is shown as a step of its own.
QList<CrossViewModel::Step> CrossViewSession::seenInFullScript(QList<Step> steps, Reading reading) const
{
    for (Step& step : steps) {
        step.script.clear();
        step.elements.clear();
    }
    const CanvasField& field = scriptField();
    const QString text = field.Text();
    qsizetype position = 1;
    while (position <= text.size()) {
        const int number = field.characterFields(position).stepNumber;
        qsizetype end = position;
        while (end + 1 <= text.size() && field.characterFields(end + 1).stepNumber == number)
            ++end;
        const QString run = text.mid(position - 1, end - position);
        const QList<int> elements =
            shownElements(int(position), int(run.size()), field.getStepStyle(number), reading);
        if (number >= 1 && number <= steps.size())
            steps[number - 1] = {steps[number - 1].title, steps[number - 1].summary, run, elements};
        else
            steps << Step{QStringLiteral("<no step %1>").arg(number), QString(), run, elements};
        position = end + 1;
    }
    return steps;
}

// The field reads a paragraph's element at a caret standing in it: the paragraph's start, one past the
// break that opens it.
QList<int> CrossViewSession::shownElements(int position, int length, const QString& style,
                                           Reading reading) const
{
    const CanvasField& field = scriptField();
    const QString run = field.Text().mid(position - 1, length);
    if (reading == Reading::HandedOver)
        return elementsOf(run, style);
    if (run.isEmpty())
        return {};
    QList<int> elements{field.paragraphElementAt(position)};
    for (qsizetype at = run.indexOf(QChar(13)); at >= 0; at = run.indexOf(QChar(13), at + 1))
        elements << field.paragraphElementAt(position + int(at) + 1);
    return elements;
}

void CrossViewSession::expectModel(const CrossViewModel& model, const QString& when)
{
    SCOPED_TRACE(QStringLiteral("%1 after %2 actions: %3%4")
                     .arg(mName)
                     .arg(mDone.size())
                     .arg(mDone.join(QStringLiteral(", ")), when)
                     .toStdString());
    EXPECT_EQ(seen(), model.steps);
    EXPECT_EQ(seen(Reading::ByTheField), model.steps) << "as the field reads its paragraphs' elements";
    EXPECT_EQ(window().TabsPanel->currentIndex(), model.page);
    EXPECT_EQ(scriptField().FullContentMode, model.fullScript);
    EXPECT_EQ(scriptField().paragraphs(), ParagraphChecks::madeAfresh(scriptField()))
        << "the paragraphs the field keeps and those its records hold";
    const auto stepTitle = [this](int step) { return window().OutlineList->Cell(step - 1, 1); };
    EXPECT_EQ(window().scriptPage().sceneListPanel().scanScenes(),
              SceneScan::scan(scriptField(), scriptField().ScriptFormat, stepTitle))
        << "the scene rows the list keeps from the field's edits and those of a whole scan";
}

// --- pages, views and windows ---

int CrossViewSession::selected() const
{
    return window().OutlineList->ListIndex();
}

void CrossViewSession::toPage(int page)
{
    if (window().TabsPanel->currentIndex() != page)
        showPage(page);
    mModel.page = page;
}

void CrossViewSession::toView(bool fullScript)
{
    toPage(script);
    choose(fullScript ? QStringLiteral("ScriptViewFullScript") : QStringLiteral("ScriptViewStepByStep"));
    settle();
    mModel.fullScript = fullScript;
    // The change of view is an entry of the history of its own, which a gesture may go on after.
    keepModel();
}

void CrossViewSession::closeFloating(QWidget& floating)
{
    floating.close();
    settle();
    if (mWindowManager)
        activate(window());
}

// --- the caret, by the keys ---

// A key that went nowhere stops the run there, so that a failing walk ends at its first failure.
void CrossViewSession::pressWhile(Qt::Key key, Qt::KeyboardModifiers modifiers,
                                  const std::function<bool()>& condition)
{
    for (int line = 0; line < 5000 && condition() && !::testing::Test::HasFailure(); ++line)
        press(key, modifiers);
}

void CrossViewSession::downWhile(const std::function<bool()>& condition)
{
    pressWhile(Qt::Key_Down, {}, condition);
}

int CrossViewSession::scriptStart(int step) const
{
    const CanvasField& field = scriptField();
    if (!field.FullContentMode)
        return 1;
    int position = 1;
    while (position <= field.Text().size() && field.getStepNumber(position) <= step)
        ++position;
    return position;
}

int CrossViewSession::paragraphAtCaret(int step) const
{
    const CanvasField& field = scriptField();
    const int start = scriptStart(step);
    return int(field.Text().mid(start - 1, field.SelStart - start).count(QChar(13)));
}

// Down from the top to the first line of the next step, to that line's start, and one character back over
// the step's end.
bool CrossViewSession::caretToEndOfRun(int step)
{
    CanvasField& field = scriptField();
    click(field, QPoint(field.width() / 2, 10));
    if (step == mModel.steps.size() - 1) {
        press(Qt::Key_End, Qt::ControlModifier);
        return true;
    }
    press(Qt::Key_Home, Qt::ControlModifier);
    downWhile([&field, step] { return field.getStepNumber(field.SelStart) <= step + 1; });
    press(Qt::Key_Home);
    press(Qt::Key_Left);
    return field.getStepNumber(field.SelStart) == step + 1;
}

bool CrossViewSession::caretToStartOfStep(int step)
{
    CanvasField& field = scriptField();
    click(field, QPoint(field.width() / 2, 10));
    press(Qt::Key_Home, Qt::ControlModifier);
    if (!mModel.fullScript)
        return true;
    downWhile([&field, step] { return field.getStepNumber(field.SelStart) <= step; });
    press(Qt::Key_Home);
    return field.getStepNumber(field.SelStart) == step + 1;
}

// Down to the first line of the next paragraph, to that line's start, and one character back over the
// break; the step's last paragraph ends where its run does.
bool CrossViewSession::caretToEndOfParagraph(int step, int index)
{
    const int shown = mModel.fullScript ? step : selected();
    if (index + 1 == int(mModel.steps.at(shown).elements.size()))
        return mModel.fullScript ? caretToEndOfRun(step) : (clickToEnd(scriptField()), true);
    if (!caretToStartOfStep(step))
        return false;
    CanvasField& field = scriptField();
    downWhile([this, &field, step, index] {
        return paragraphAtCaret(step) <= index &&
               (!mModel.fullScript || field.getStepNumber(field.SelStart) == step + 1);
    });
    press(Qt::Key_Home);
    press(Qt::Key_Left);
    return paragraphAtCaret(step) == index;
}

// --- the undo history ---

int CrossViewSession::undoIndex() const
{
    return window().uMgr->index;
}

// An action that recorded anew dropped the redo side, and the models kept there with it, those of the
// indices its own entries passed through included.
void CrossViewSession::keepModel()
{
    const UndoStack& history = *window().uMgr;
    if (history.index == int(history.actions.size()) - 1)
        mKept.erase(mKept.upper_bound(std::min(mKeptIndex, history.index)), mKept.end());
    mKept[history.index] = mModel;
    mKeptIndex = history.index;
}

// The run goes on while the index reached keeps no model (an action that recorded more than one entry).
QString CrossViewSession::undoRun(int presses, bool back)
{
    const QString item = back ? QStringLiteral("EditUndo") : QStringLiteral("EditRedo");
    QStringList named;
    for (int k = 0; k < 40 && (k < presses || !mKept.contains(undoIndex())) && itemEnabled(item); ++k) {
        named << (back ? undo() : redo());
        if (const auto kept = mKept.find(undoIndex()); kept != mKept.end() && k + 1 < presses) {
            CrossViewModel model = kept->second;
            model.page = window().TabsPanel->currentIndex();
            expectModel(model, QStringLiteral(", then ") + named.join(QStringLiteral(", ")));
        }
    }
    if (named.isEmpty())
        return {};
    const auto kept = mKept.find(undoIndex());
    if (kept == mKept.end()) {
        ADD_FAILURE() << "no model is kept under undo index " << undoIndex();
        return {};
    }
    mModel = kept->second;
    mModel.page = window().TabsPanel->currentIndex();
    return named.join(QStringLiteral(", "));
}

// Undo all gives back the project as the walk opened it, redo all the model kept under the last undo
// index, which a walk that ended on Undo had left.
void CrossViewSession::undoAndRedoAll()
{
    QStringList undone;
    for (int i = 0; i < 2000 && itemEnabled(QStringLiteral("EditUndo")); ++i)
        undone << undo();
    CrossViewModel back = mBefore;
    back.page = window().TabsPanel->currentIndex();
    expectModel(back, QStringLiteral(", undo all: ") + undone.join(QStringLiteral(", ")));
    QStringList redone;
    for (int i = 0; i < 2000 && itemEnabled(QStringLiteral("EditRedo")); ++i)
        redone << redo();
    ASSERT_TRUE(mKept.contains(undoIndex())) << "no model is kept under the last undo index";
    mModel = mKept.at(undoIndex());
    mModel.page = window().TabsPanel->currentIndex();
    expectModel(mModel, QStringLiteral(", undo all, redo all: ") + redone.join(QStringLiteral(", ")));
}

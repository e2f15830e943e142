#include "SampleProjectSession.h"

#include "support/WalkSeeds.h"

#include "app/MsgWindow.h"
#include "controls/KillerToolBar.h"
#include "dialogs/find/FindWindow.h"
#include "dialogs/spelling/SpellCheckWindow.h"
#include "editor/CanvasField.h"
#include "editor/ElementTable.h"
#include "editor/StylePlaces.h"
#include "mainwindow/OutlinePages.h"
#include "mainwindow/OutlineWindow.h"
#include "mainwindow/StepRow.h"
#include "mainwindow/characters/ScriptParagraphs.h"
#include "mainwindow/steps/StepFields.h"
#include "undo/UndoableListbox.h"

#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include <functional>
#include <map>
#include <optional>
#include <random>

// A seeded walk across the pages and the two views of the script over the sample project: words typed
// into the selected step's script, into any step of the full script and into the selected step's title,
// words at a step's first line cut, copied and pasted through the Edit menu in either view, both Script
// View items, Find & Replace's Replace All and Find then Replace, Spelling's Replace All, Add, Delete
// (of the last step or of the step holding the caret) and Move Step on the outline page, Copy and Paste
// Step there or step by step on the script page, the way back to the script page, Save, Save then File >
// Open of the same file, and runs of one to four Undo or Redo; each checked against a model of every
// step's title, summary, script and the element of each of its paragraphs (a runs of Undo or Redo against
// the model kept under the undo index it reaches); then everything undone and redone, saved and opened
// again. Each seed runs in a process of its own over a fresh copy of the sample project.
namespace {

using namespace OutlinePages;

// A step as the writer knows it, with the element of each paragraph of its script.
struct Step
{
    QString title;
    QString summary;
    QString script;
    QList<int> elements;
    bool operator==(const Step&) const = default;
};

void PrintTo(const Step& step, std::ostream* out)
{
    *out << "\n    \"" << step.title.toStdString() << "\" / \"" << step.summary.toStdString() << "\" / \""
         << QString(step.script).replace(QChar(13), QLatin1Char('|')).toStdString() << "\" / elements";
    for (const int element : step.elements)
        *out << ' ' << element;
}

// The words the walk types: capitals of one width, so that none holds another, no element changes their
// case and the dictionary knows none of them.
QString token(int n)
{
    QString word = QStringLiteral("ZQ");
    for (int k = 0; k < 3; ++k, n /= 26)
        word += QChar(u'A' + n % 26);
    return word;
}

enum class Kind
{
    Type,
    ChooseView,
    ReplaceAll,
    FindThenReplace,
    SpellingReplaceAll,
    AddStep,
    DeleteStep,
    MoveStep,
    CopyStep,
    PasteStep,
    ClickStep,
    SwitchPage,
    Save,
    CutWords,
    CopyWords,
    PasteWords,
    TypeTitle,
    Reopen,
    UndoRun,
    RedoRun,
};

// The kinds the walks draw from, weighted as a writer works: typing most, the rarer commands less.
const Kind walkedKinds[] = {Kind::Type,
                            Kind::Type,
                            Kind::ChooseView,
                            Kind::ReplaceAll,
                            Kind::FindThenReplace,
                            Kind::SpellingReplaceAll,
                            Kind::AddStep,
                            Kind::DeleteStep,
                            Kind::MoveStep,
                            Kind::CopyStep,
                            Kind::PasteStep,
                            Kind::ClickStep,
                            Kind::SwitchPage,
                            Kind::Save,
                            Kind::CutWords,
                            Kind::CopyWords,
                            Kind::PasteWords,
                            Kind::TypeTitle,
                            Kind::Reopen,
                            Kind::UndoRun,
                            Kind::RedoRun};

// One gesture of the writer: `step` picks the step typed into or whose first words are cut, copied or
// pasted in the full script, or the step clicked; `word` the typed word a replacement finds (among the
// words the steps hold), or how many times Undo or Redo is pressed; `either` the view (the full script
// when set), the way a step moves (up when set), the step deleted (the last one when set, else the one
// holding the caret) or the words cut or copied (the whole first line when set, else its first word).
struct Action
{
    Kind kind;
    int step = 0;
    int word = 0;
    bool either = false;
};

class CrossViewSession : public SampleProjectSession
{
public:
    // The seeds the walks run, one a stage.
    static QList<unsigned> seeds() { return walkSeeds({3, 8, 21}); }

protected:
    // With a window manager, the desktop gives the main window back its focus the moment a floating window
    // closes; without, the window stays inactive until the writer's next click or key.
    void playSeed(bool windowManager)
    {
        mWindowManager = windowManager;
        walk(seeds().value(stage() - 1), 30);
    }

private:
    struct Model
    {
        QList<Step> steps;
        bool fullScript = false;
        int page = outline;
    };

    // --- what the writer sees ---

    // The element of each paragraph of a script in its stored form, read by the window's own reader,
    // which passes over an empty first paragraph: that one's format is the first record at position 1,
    // as the fields read it.
    QList<int> elementsOf(const QString& script, const QString& style) const
    {
        window().setProps(script, style);
        QList<int> elements;
        ScriptParagraphs::forEachParagraph(window().styleProps, int(script.size()),
                                           [&elements](int, int element) { elements << element; });
        if (script.startsWith(QChar(13)))
            elements.prepend(emptyFirstParagraphElement(style));
        return elements;
    }

    static int emptyFirstParagraphElement(const QString& style)
    {
        for (const StyleRecord& record : readStyleRecords(style)) {
            if (record.position != 1)
                continue;
            charProps paragraph;
            FlagRow(record.flags).paragraphTo(paragraph);
            return paragraph.element();
        }
        return -1;
    }

    Step stored(int row) const
    {
        const UndoableListbox& list = *window().OutlineList;
        const QString script = list.Cell(row, StepRow::Script);
        return {list.Cell(row, StepRow::Title), list.Cell(row, StepRow::Content), script,
                elementsOf(script, list.Cell(row, StepRow::ScriptStyle))};
    }

    QList<Step> storedSteps() const
    {
        QList<Step> steps;
        for (int row = 0; row < window().OutlineList->ListCount(); ++row)
            steps << stored(row);
        return steps;
    }

    // Every step as the list holds it, but where the outline page shows the selected step's title and
    // summary, as its fields show them, and where the script page shows a step's script: there, as the
    // field shows it, the selected step's script or each step's run of the full script, each with its
    // elements as the field would hand them to the step's row.
    QList<Step> seen() const
    {
        QList<Step> steps = storedSteps();
        if (window().TabsPanel->currentIndex() == outline) {
            const int shown = window().OutlineList->ListIndex();
            if (shown >= 0 && shown < steps.size()) {
                steps[shown].title = window().stepFields().TitleField->Text();
                steps[shown].summary = window().stepFields().SceneField->Text();
            }
            return steps;
        }
        if (window().TabsPanel->currentIndex() != script)
            return steps;
        const CanvasField& field = *window().scriptPage().ScriptField;
        if (!field.FullContentMode) {
            const int shown = window().OutlineList->ListIndex();
            if (shown >= 0 && shown < steps.size()) {
                steps[shown].script = field.Text();
                steps[shown].elements = elementsOf(field.Text(), field.getStyle());
            }
            return steps;
        }
        for (Step& step : steps) {
            step.script.clear();
            step.elements.clear();
        }
        // Each step's run ends with the marker that closes it, which belongs to no paragraph; a run of a
        // step the list does not hold is shown as a step of its own.
        const QString text = field.Text();
        qsizetype position = 1;
        while (position <= text.size()) {
            const int number = field.props[position].stepNumber;
            qsizetype end = position;
            while (end + 1 <= text.size() && field.props[end + 1].stepNumber == number)
                ++end;
            const QString run = text.mid(position - 1, end - position);
            const QList<int> elements = elementsOf(run, field.getStepStyle(number));
            if (number >= 1 && number <= steps.size())
                steps[number - 1] = {steps[number - 1].title, steps[number - 1].summary, run, elements};
            else
                steps << Step{QStringLiteral("<no step %1>").arg(number), QString(), run, elements};
            position = end + 1;
        }
        return steps;
    }

    void expectModel(const Model& model, const QString& when)
    {
        SCOPED_TRACE(QStringLiteral("%1 after %2 actions: %3%4")
                         .arg(mName)
                         .arg(mDone.size())
                         .arg(mDone.join(QStringLiteral(", ")), when)
                         .toStdString());
        EXPECT_EQ(seen(), model.steps);
        EXPECT_EQ(window().TabsPanel->currentIndex(), model.page);
        EXPECT_EQ(window().scriptPage().ScriptField->FullContentMode, model.fullScript);
    }

    // --- the writer's gestures ---

    int selected() const { return window().OutlineList->ListIndex(); }

    void toPage(int page)
    {
        if (window().TabsPanel->currentIndex() != page)
            showPage(page);
        mModel.page = page;
    }

    // A floating window closed by its close box; a window manager then activates the main window.
    void closeFloating(QWidget& floating)
    {
        floating.close();
        settle();
        if (mWindowManager)
            activate(window());
    }

    void typeAtCaret(int step, const QString& word)
    {
        const QString typed = mModel.steps.at(step).script.isEmpty() ? word : QLatin1Char(' ') + word;
        type(typed);
        mModel.steps[step].script += typed;
    }

    // The caret at the end of the step's part of the full script, by the keys: down from the top to the
    // first line of the next step, to that line's start, and one character back over the step's end.
    bool caretToEndOfRun(int step)
    {
        CanvasField& field = *window().scriptPage().ScriptField;
        click(field, QPoint(field.width() / 2, 10));
        if (step == mModel.steps.size() - 1) {
            press(Qt::Key_End, Qt::ControlModifier);
            return true;
        }
        press(Qt::Key_Home, Qt::ControlModifier);
        for (int line = 0; line < 5000 && field.getStepNumber(field.SelStart) <= step + 1; ++line)
            press(Qt::Key_Down);
        press(Qt::Key_Home);
        press(Qt::Key_Left);
        return field.getStepNumber(field.SelStart) == step + 1;
    }

    // Types a word at the end of a step's script, the selected one step by step or any one in the full
    // script; false when that step has no script to type after.
    bool typeWord(const QString& word, int step)
    {
        toPage(script);
        if (!mModel.fullScript) {
            if (mModel.steps.at(selected()).script.isEmpty())
                return false;
            clickToEnd(*window().scriptPage().ScriptField);
            typeAtCaret(selected(), word);
            return true;
        }
        if (mModel.steps.at(step).script.isEmpty())
            return false;
        if (!caretToEndOfRun(step)) {
            ADD_FAILURE() << "the keys never brought the caret to the end of step " << step + 1;
            return false;
        }
        typeAtCaret(step, word);
        return true;
    }

    // Replace All replaces every copy; Find then Replace, searched from step 1, the first in step order.
    void replaceInModel(const QString& found, const QString& replacement, bool all)
    {
        for (Step& step : mModel.steps) {
            if (!step.script.contains(found))
                continue;
            if (all) {
                step.script.replace(found, replacement);
                continue;
            }
            step.script.replace(step.script.indexOf(found), found.size(), replacement);
            return;
        }
    }

    bool holds(const QString& word) const
    {
        return std::any_of(mModel.steps.begin(), mModel.steps.end(),
                           [&word](const Step& step) { return step.script.contains(word); });
    }

    // The typed words the steps hold now.
    QStringList typedWords() const
    {
        QStringList words;
        for (int n = 0; n < mTyped; ++n)
            if (holds(token(n)))
                words << token(n);
        return words;
    }

    // Find & Replace on the script page, searched from step 1: Replace All, or Find then Replace. Replace
    // goes on to the next copy, as the preferences first leave it, and says so when there is none.
    void findAndReplace(const QString& found, const QString& replacement, bool all)
    {
        toPage(script);
        ASSERT_TRUE(choose(QStringLiteral("EditFind")));
        FindWindow& find = FindWindow::instance();
        ASSERT_TRUE(waitUntil([&find] { return find.isActiveWindow(); })) << "Find & Replace never came up";
        typeOver(*find.FindField, found);
        typeOver(*find.ReplaceField, replacement);
        click(*find.StartRadioButton);
        if (!all) {
            click(*find.FindButton);
            settle();
        }
        replaceInModel(found, replacement, all);
        if (all)
            answerMessage(QStringLiteral("Replace All Complete."));
        else if (!holds(found))
            answerMessage(QStringLiteral("Search Complete."));
        click(all ? *find.ReplaceAllButton : *find.ReplaceButton);
        ASSERT_TRUE(waitUntil([this] { return modalsAnswered(); })) << "the search's message never came";
        settle();
        closeFloating(find);
    }

    // Tools > Spelling on the script page, the check started from the first step: each other word it
    // questions is ignored (all of a word of the project's own, the typed ones one at a time, so that a
    // later check can still find them) until the word comes, which Replace All changes everywhere to the
    // replacement typed over the suggestion. The check then goes on to the next word, or says it is
    // complete and closes.
    void replaceBySpelling(const QString& found, const QString& replacement)
    {
        toPage(script);
        // A selection would be checked alone: the click leaves the caret without one.
        clickToEnd(*window().scriptPage().ScriptField);
        SpellCheckWindow& spelling = openSpelling();
        ASSERT_TRUE(SpellCheckWindow::isOpen());
        pressInSpelling(*spelling.StartButton);
        for (int asked = 0; asked < 200 && spelling.misspelledStatic->text() != found; ++asked) {
            ASSERT_TRUE(spelling.IgnoreButton->isEnabled())
                << "Spelling never questioned " << found.toStdString();
            const bool typed = spelling.misspelledStatic->text().startsWith(QLatin1String("ZQ"));
            pressInSpelling(typed ? *spelling.IgnoreButton : *spelling.IgnoreAllButton);
        }
        ASSERT_EQ(spelling.misspelledStatic->text(), found);
        typeOver(*spelling.suggestionField, replacement);
        replaceInModel(found, replacement, true);
        answerMessage(QStringLiteral("Replace All Complete."));
        answerEveryModal([](QWidget& modal) {
            auto* box = qobject_cast<MsgWindow*>(&modal);
            if (box && box->TitleText->text() == QLatin1String("Spell Check Complete.")) {
                QTest::mouseClick(box->Button1, Qt::LeftButton);
            } else {
                ADD_FAILURE() << "Spelling opened " << describeModal(modal).toStdString();
                modal.close();
            }
        });
        pressInSpelling(*spelling.ReplaceAllButton);
        answerEveryModal({});
        ASSERT_TRUE(modalsAnswered()) << "Replace All said nothing";
        if (SpellCheckWindow::isOpen())
            closeFloating(SpellCheckWindow::instance());
        else if (mWindowManager)
            activate(window());
    }

    // Copy Step and Paste Step act on the selected step from the outline page or the script page step by
    // step; the full script has no selected step to give them.
    void toStepCommandPage()
    {
        if (mModel.page == script && mModel.fullScript)
            toPage(outline);
    }

    // The first Add Step or Paste Step of a run brings up the tip of the day, which the writer closes.
    void addingStep(const std::function<void()>& command, const Step& added)
    {
        if (!mTipShown)
            answerTipOfTheDay();
        const int at = selected() + 1;
        command();
        settle();
        if (!std::exchange(mTipShown, true)) {
            EXPECT_TRUE(waitUntil([this] { return modalsAnswered(); })) << "no tip of the day";
        }
        mModel.steps.insert(at, added);
    }

    // Add Step is the outline page's console button.
    void addStep()
    {
        toPage(outline);
        addingStep([this] { clickButton(*window().bottomToolbar, QStringLiteral("add")); }, Step{});
    }

    QString pasteStep()
    {
        if (!mCopied)
            return {};
        toStepCommandPage();
        addingStep([this] { choose(QStringLiteral("EditPasteStep")); }, *mCopied);
        return QStringLiteral("Paste Step after step %1").arg(selected());
    }

    // The console's arrows move the selected step one place, which none does past either end.
    QString moveStep(bool up)
    {
        toPage(outline);
        const int from = selected();
        const int to = up ? from - 1 : from + 1;
        if (to < 0 || to >= mModel.steps.size())
            return {};
        clickButton(*window().bottomToolbar, up ? QStringLiteral("up") : QStringLiteral("down"));
        mModel.steps.swapItemsAt(from, to);
        return QStringLiteral("Move Step %1 %2")
            .arg(from + 1)
            .arg(up ? QStringLiteral("up") : QStringLiteral("down"));
    }

    // --- words at a step's first line ---

    CanvasField& scriptField() const { return *window().scriptPage().ScriptField; }

    // The caret at the start of the step's first line: the top of the shown step step by step, the
    // step's first line in the full script, reached by the arrows.
    bool caretToStartOfStep(int step)
    {
        CanvasField& field = scriptField();
        click(field, QPoint(field.width() / 2, 10));
        press(Qt::Key_Home, Qt::ControlModifier);
        if (!mModel.fullScript)
            return true;
        for (int line = 0; line < 5000 && field.getStepNumber(field.SelStart) <= step; ++line)
            press(Qt::Key_Down);
        press(Qt::Key_Home);
        return field.getStepNumber(field.SelStart) == step + 1;
    }

    // The first word of the step's first line selected by the keys, or the whole line, which it is also
    // where that word ends its paragraph; nothing where no text of the line alone could be selected.
    QString selectFirstWords(int step, bool wholeLine)
    {
        CanvasField& field = scriptField();
        if (!wholeLine)
            press(Qt::Key_Right, Qt::ShiftModifier | Qt::ControlModifier);
        if ((wholeLine || field.SelText.contains(QChar(13))) && caretToStartOfStep(step))
            press(Qt::Key_End, Qt::ShiftModifier);
        return field.SelText.contains(QChar(13)) ? QString() : field.SelText;
    }

    // A cut that empties the first paragraph of the full script's first step, or the one paragraph of a
    // step, meets two faults of the full script's step edges that are mended apart from this walk.
    bool meetsOpenStepEdgeFault(int step, const QString& words) const
    {
        const QString& script = mModel.steps.at(step).script;
        return mModel.fullScript && script.section(QChar(13), 0, 0) == words &&
               (step == 0 || !script.contains(QChar(13)));
    }

    // The cut takes the space after the words with it, which would otherwise open the line.
    void cutInModel(int step, const QString& words)
    {
        QString& script = mModel.steps[step].script;
        script.remove(0, words.size());
        if (script.startsWith(QLatin1Char(' ')))
            script.remove(0, 1);
    }

    // Words pasted at a line's start get a space after them where a word follows, as typing them would;
    // a space of their own that would end the line goes.
    void pasteInModel(int step, QString words)
    {
        QString& script = mModel.steps[step].script;
        const bool wordFollows =
            !script.isEmpty() && (script.front().isLetterOrNumber() || script.front() == QLatin1Char('\''));
        if (wordFollows && !QStringLiteral(" -").contains(words.back()))
            words += QLatin1Char(' ');
        else if (!wordFollows && words.endsWith(QLatin1Char(' ')))
            words.chop(1);
        script.prepend(words);
    }

    // Edit > Cut, Copy or Paste at the start of a step's first line, step by step the shown step's: the
    // first word or the whole line cut or copied, which goes no further than that line, so no paragraph
    // changes its element, not even one the cut empties.
    QString editWordsAtStepStart(Kind kind, int picked, bool wholeLine)
    {
        toPage(script);
        const int step = mModel.fullScript ? picked : selected();
        const Step& target = mModel.steps.at(step);
        if (target.script.isEmpty() || target.elements.value(0) == ElementTable::Parenthetical ||
            (kind == Kind::PasteWords && !mClip))
            return {};
        if (!caretToStartOfStep(step)) {
            ADD_FAILURE() << "the keys never brought the caret to the start of step " << step + 1;
            return {};
        }
        const QString where = QStringLiteral(" at the start of step %1%2")
                                  .arg(step + 1)
                                  .arg(mModel.fullScript ? QStringLiteral(" of the full script") : QString());
        if (kind == Kind::PasteWords) {
            choose(QStringLiteral("EditPaste"));
            settle();
            pasteInModel(step, *mClip);
            return QStringLiteral("paste \"%1\"").arg(*mClip) + where;
        }
        // Whole lines only in the full script's later steps: a line emptied step by step loses its element
        // once a paste into it is undone from the Outline page, a fault of its own.
        const QString words = selectFirstWords(step, wholeLine && mModel.fullScript && step > 0);
        if (words.isEmpty() || (kind == Kind::CutWords && meetsOpenStepEdgeFault(step, words)))
            return {};
        choose(kind == Kind::CutWords ? QStringLiteral("EditCut") : QStringLiteral("EditCopy"));
        settle();
        mClip = words;
        if (kind == Kind::CopyWords)
            return QStringLiteral("copy \"%1\"").arg(words) + where;
        cutInModel(step, words);
        return QStringLiteral("cut \"%1\"").arg(words) + where;
    }

    // A word typed at the end of the selected step's title on the outline page.
    QString typeTitle(const QString& word)
    {
        toPage(outline);
        clickToEnd(*window().stepFields().TitleField);
        QString& title = mModel.steps[selected()].title;
        const QString typed = title.isEmpty() ? word : QLatin1Char(' ') + word;
        type(typed);
        title += typed;
        return QStringLiteral("type %1 in the title of step %2").arg(word).arg(selected() + 1);
    }

    // --- the undo history ---

    int undoIndex() const { return window().uMgr->index; }

    // The model after an action is kept under the undo index it left; an action that recorded anew
    // dropped the redo side, and the models kept there with it.
    void keepModel()
    {
        const UndoStack& history = *window().uMgr;
        if (history.index == int(history.actions.size()) - 1)
            mKept.erase(mKept.upper_bound(history.index), mKept.end());
        mKept[history.index] = mModel;
    }

    // Undo or Redo pressed `presses` times in a row, and on while the index reached keeps no model (an
    // action that recorded more than one entry); each index reached that keeps one is checked.
    QString undoRun(int presses, bool back)
    {
        const QString item = back ? QStringLiteral("EditUndo") : QStringLiteral("EditRedo");
        QStringList named;
        for (int k = 0; k < 40 && (k < presses || !mKept.contains(undoIndex())) && itemEnabled(item); ++k) {
            named << (back ? undo() : redo());
            if (const auto kept = mKept.find(undoIndex()); kept != mKept.end() && k + 1 < presses) {
                Model model = kept->second;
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

    // Saved, then the same file opened with File > Open: the file holds every step as the walk left it,
    // and the project opens with a history of its own.
    QString reopenHere()
    {
        choose(QStringLiteral("FileSave"));
        settle();
        openFile(mProject);
        settle();
        EXPECT_EQ(storedSteps(), mModel.steps) << "as File > Open of the saved file read it";
        mModel.page = window().TabsPanel->currentIndex();
        mModel.fullScript = scriptField().FullContentMode;
        if (window().uMgr->actions.empty()) {
            mKept.clear();
            mBefore = mModel;
        }
        return QStringLiteral("Save and File > Open of the same file");
    }

    // Delete Step of the last step, clicked on the outline page, or of the step holding the caret: the one
    // the script page shows step by step, deleted there with the caret in it, else the selected one.
    QString deleteStep(bool last)
    {
        if (mModel.steps.size() <= 2)
            return {};
        const bool fromTheScript = !last && mModel.page == script && !mModel.fullScript;
        if (!fromTheScript)
            toPage(outline);
        if (last)
            clickRow(*window().OutlineList, int(mModel.steps.size()) - 1);
        const int deleted = selected();
        clickButton(*window().bottomToolbar, QStringLiteral("delete"));
        mModel.steps.removeAt(deleted);
        return QStringLiteral("Delete Step %1 (%2)")
            .arg(deleted + 1)
            .arg(last            ? QStringLiteral("the last")
                 : fromTheScript ? QStringLiteral("holding the caret on the Script page")
                                 : QStringLiteral("selected"));
    }

    // What each action did, as a reproduction reads it; nothing when it found nothing to act on.
    QString perform(const Action& action)
    {
        const int step = action.step % int(mModel.steps.size());
        const QString next = token(mTyped);
        switch (action.kind) {
        case Kind::Type: {
            const bool fullScript = mModel.fullScript;
            const int typedInto = fullScript ? step : selected();
            ++mTyped;
            if (!typeWord(next, step))
                return {};
            return fullScript
                       ? QStringLiteral("type %1 in step %2 of the full script").arg(next).arg(step + 1)
                       : QStringLiteral("type %1 in step %2").arg(next).arg(typedInto + 1);
        }
        case Kind::ChooseView:
            toPage(script);
            choose(action.either ? QStringLiteral("ScriptViewFullScript")
                                 : QStringLiteral("ScriptViewStepByStep"));
            settle();
            mModel.fullScript = action.either;
            return action.either ? QStringLiteral("Full Script") : QStringLiteral("Step By Step");
        case Kind::ReplaceAll:
        case Kind::FindThenReplace:
        case Kind::SpellingReplaceAll: {
            const QStringList words = typedWords();
            if (words.isEmpty())
                return {};
            const QString found = words.at(action.word % words.size());
            ++mTyped;
            if (action.kind == Kind::SpellingReplaceAll) {
                replaceBySpelling(found, next);
                return QStringLiteral("Spelling's Replace All %1 by %2").arg(found, next);
            }
            const bool all = action.kind == Kind::ReplaceAll;
            findAndReplace(found, next, all);
            return QStringLiteral("%1 %2 by %3")
                .arg(all ? QStringLiteral("Replace All") : QStringLiteral("Find then Replace"), found, next);
        }
        case Kind::AddStep:
            addStep();
            return QStringLiteral("Add Step after step %1").arg(selected());
        case Kind::MoveStep:
            return moveStep(action.either);
        case Kind::CopyStep:
            toStepCommandPage();
            choose(QStringLiteral("EditCopyStep"));
            settle();
            mCopied = mModel.steps.at(selected());
            return QStringLiteral("Copy Step %1").arg(selected() + 1);
        case Kind::PasteStep:
            return pasteStep();
        case Kind::Save:
            choose(QStringLiteral("FileSave"));
            settle();
            return QStringLiteral("Save");
        case Kind::DeleteStep:
            return deleteStep(action.either);
        case Kind::ClickStep:
            toPage(outline);
            clickRow(*window().OutlineList, step);
            return QStringLiteral("click step %1").arg(step + 1);
        case Kind::SwitchPage: {
            const int page = mModel.page == outline ? script : outline;
            toPage(page);
            return page == outline ? QStringLiteral("Outline page") : QStringLiteral("Script page");
        }
        case Kind::CutWords:
        case Kind::CopyWords:
        case Kind::PasteWords:
            return editWordsAtStepStart(action.kind, step, action.either);
        case Kind::TypeTitle:
            ++mTyped;
            return typeTitle(next);
        case Kind::Reopen:
            return reopenHere();
        case Kind::UndoRun:
        case Kind::RedoRun:
            return undoRun(1 + action.word % 4, action.kind == Kind::UndoRun);
        }
        return {};
    }

    // Undo all gives back the project as the walk opened it, redo all the model kept under the last undo
    // index, which a walk that ended on Undo had left.
    void undoAndRedoAll()
    {
        QStringList undone;
        for (int i = 0; i < 2000 && itemEnabled(QStringLiteral("EditUndo")); ++i)
            undone << undo();
        Model back = mBefore;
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

    // Saved, closed by File > New, and opened again: the file holds every step as the walk left it.
    void reopen(const QString& project)
    {
        choose(QStringLiteral("FileSave"));
        settle();
        choose(QStringLiteral("FileNew"));
        settle();
        openFile(project);
        EXPECT_EQ(storedSteps(), mModel.steps)
            << mName.toStdString()
            << " after saving and opening again: " << mDone.join(QStringLiteral(", ")).toStdString();
    }

    // Plays the actions over the sample project saved under a name of its own, checking every step after
    // each; then undoes and redoes everything and opens the saved project again.
    void playActions(const QString& name, const QList<Action>& actions)
    {
        mName = name;
        openSample(outline);
        mProject = documents() + QStringLiteral("/walk.slp");
        saveAs(mProject);
        mModel.steps = storedSteps();
        mBefore = mModel;
        keepModel();
        for (qsizetype k = 0; k < actions.size() && !::testing::Test::HasFailure(); ++k) {
            SCOPED_TRACE(QStringLiteral("%1, action %2 (kind %3) after: %4")
                             .arg(mName)
                             .arg(k + 1)
                             .arg(int(actions.at(k).kind))
                             .arg(mDone.join(QStringLiteral(", ")))
                             .toStdString());
            if (const QString done = perform(actions.at(k)); !done.isEmpty())
                mDone << done;
            expectModel(mModel, {});
            keepModel();
        }
        if (::testing::Test::HasFailure())
            return;
        undoAndRedoAll();
        if (!::testing::Test::HasFailure())
            reopen(mProject);
    }

    void walk(unsigned seed, int count)
    {
        std::mt19937 random(seed);
        const auto pick = [&random](int n) { return static_cast<int>(random() % static_cast<unsigned>(n)); };
        QList<Action> actions;
        for (int k = 0; k < count; ++k)
            actions << Action{walkedKinds[pick(int(std::size(walkedKinds)))], pick(1000), pick(1000),
                              pick(2) == 1};
        playActions(QStringLiteral("seed %1").arg(seed), actions);
    }

    bool mWindowManager = false;
    QString mName;
    Model mModel;
    Model mBefore;
    QStringList mDone;
    int mTyped = 0;
    bool mTipShown = false;
    std::optional<Step> mCopied;
    // The words the last Cut or Copy of words put on the clipboard.
    std::optional<QString> mClip;
    // The model after each action, by the undo index the action left.
    std::map<int, Model> mKept;
    QString mProject;
};

} // namespace

// Each walk a test of its own, its seeds its stages.
#define CROSS_VIEW_WALK(name, windowManager)                                                                 \
    class CrossViewWalk_##name##_Session : public CrossViewSession                                           \
    {                                                                                                        \
    protected:                                                                                               \
        void play() override { playSeed(windowManager); }                                                    \
    };                                                                                                       \
    TEST(CrossViewWalk, name)                                                                                \
    {                                                                                                        \
        WriterSession::runStages<CrossViewWalk_##name##_Session>("CrossViewWalk." #name,                     \
                                                                 int(CrossViewSession::seeds().size()));     \
    }

CROSS_VIEW_WALK(withTheFocusAWindowManagerGivesBack, true)
CROSS_VIEW_WALK(withoutAWindowManager, false)

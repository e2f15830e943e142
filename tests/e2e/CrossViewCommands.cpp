#include "CrossViewCommands.h"

#include "app/MsgWindow.h"
#include "controls/KillerToolBar.h"
#include "dialogs/find/FindWindow.h"
#include "dialogs/spelling/SpellCheckWindow.h"
#include "editor/CanvasField.h"
#include "mainwindow/OutlineWindow.h"
#include "undo/UndoStack.h"
#include "undo/UndoableListbox.h"

#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

using namespace OutlinePages;

// Replace goes on to the next copy, as the preferences first leave it, and says so when there is none.
void CrossViewCommands::findAndReplace(const QString& found, const QString& replacement, bool all)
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
    mModel.replace(found, replacement, all);
    if (all)
        answerMessage(QStringLiteral("Replace All Complete."));
    else if (!mModel.holds(found))
        answerMessage(QStringLiteral("Search Complete."));
    click(all ? *find.ReplaceAllButton : *find.ReplaceButton);
    ASSERT_TRUE(waitUntil([this] { return modalsAnswered(); })) << "the search's message never came";
    settle();
    closeFloating(find);
}

// Each other word the check questions is ignored (all of a word of the project's own, the typed ones one
// at a time, so that a later check can still find them) until the word comes.
void CrossViewCommands::questionUntil(const QString& found)
{
    SpellCheckWindow& spelling = SpellCheckWindow::instance();
    pressInSpelling(*spelling.StartButton);
    for (int asked = 0; asked < 200 && spelling.misspelledStatic->text() != found; ++asked) {
        ASSERT_TRUE(spelling.IgnoreButton->isEnabled())
            << "Spelling never questioned " << found.toStdString();
        const bool typed = spelling.misspelledStatic->text().startsWith(QLatin1String("ZQ"));
        pressInSpelling(typed ? *spelling.IgnoreButton : *spelling.IgnoreAllButton);
    }
    ASSERT_EQ(spelling.misspelledStatic->text(), found);
}

// The word is changed to the replacement typed over the suggestion; the check then goes on to the next
// word, or says it is complete and closes.
void CrossViewCommands::replaceBySpelling(const QString& found, const QString& replacement, bool all)
{
    toPage(script);
    // A selection would be checked alone: the click leaves the caret without one.
    clickToEnd(scriptField());
    SpellCheckWindow& spelling = openSpelling();
    ASSERT_TRUE(SpellCheckWindow::isOpen());
    questionUntil(found);
    if (::testing::Test::HasFatalFailure())
        return;
    typeOver(*spelling.suggestionField, replacement);
    mModel.replace(found, replacement, all);
    if (all)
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
    pressInSpelling(all ? *spelling.ReplaceAllButton : *spelling.ReplaceButton);
    answerEveryModal({});
    ASSERT_TRUE(modalsAnswered()) << "Replace All said nothing";
    if (SpellCheckWindow::isOpen())
        closeFloating(SpellCheckWindow::instance());
    else if (mWindowManager)
        activate(window());
}

// Copy Step and Paste Step act on the selected step from the outline page or the script page step by
// step; the full script has no selected step to give them.
void CrossViewCommands::toStepCommandPage()
{
    if (mModel.page == script && mModel.fullScript)
        toPage(outline);
}

// The first Add Step or Paste Step of a run brings up the tip of the day, which the writer closes.
void CrossViewCommands::addingStep(const std::function<void()>& command, const Step& added)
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
QString CrossViewCommands::addStep()
{
    toPage(outline);
    addingStep([this] { clickButton(*window().bottomToolbar, QStringLiteral("add")); }, Step{});
    return QStringLiteral("Add Step after step %1").arg(selected());
}

QString CrossViewCommands::copyStep()
{
    toStepCommandPage();
    choose(QStringLiteral("EditCopyStep"));
    settle();
    mCopied = mModel.steps.at(selected());
    return QStringLiteral("Copy Step %1").arg(selected() + 1);
}

QString CrossViewCommands::pasteStep()
{
    if (!mCopied)
        return {};
    toStepCommandPage();
    addingStep([this] { choose(QStringLiteral("EditPasteStep")); }, *mCopied);
    return QStringLiteral("Paste Step after step %1").arg(selected());
}

QString CrossViewCommands::stepCommandThenUndo(bool paste)
{
    if (!mModel.fullScript)
        toView(true);
    QStringList done{QStringLiteral("Full Script")};
    if (paste)
        done << copyStep() << pasteStep();
    else
        done << addStep();
    expectModel(mModel, QStringLiteral(", then ") + done.join(QStringLiteral(", ")));
    keepModel();
    toPage(script);
    done << QStringLiteral("Script page") << undoRun(1, true);
    return done.join(QStringLiteral(", "));
}

// The console's arrows move the selected step one place, which none does past either end.
QString CrossViewCommands::moveStep(bool up)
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

// The step holding the caret is the one the script page shows step by step, deleted there with the caret
// in it, else the selected one.
QString CrossViewCommands::deleteStep(bool last)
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

// The file holds every step as the walk left it, and the project opens with a history of its own.
QString CrossViewCommands::reopenHere()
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

void CrossViewCommands::reopen()
{
    choose(QStringLiteral("FileSave"));
    settle();
    choose(QStringLiteral("FileNew"));
    settle();
    openFile(mProject);
    EXPECT_EQ(storedSteps(), mModel.steps)
        << mName.toStdString()
        << " after saving and opening again: " << mDone.join(QStringLiteral(", ")).toStdString();
    for (const bool fullScript : {false, true}) {
        toView(fullScript);
        expectModel(mModel, fullScript ? QStringLiteral(", saved, opened again, Full Script")
                                       : QStringLiteral(", saved, opened again, Step By Step"));
    }
}

/*
 * Replaces every occurrence on the searched page in a single pass. Title page and full script text
 * is handed to the field's own replaceAll; otherwise the list cells are scanned, the new texts and
 * styles collected, one undo entry recorded and the cells written. Afterwards the fields are
 * refilled from the list and the caller gets a report. Text and style travel together throughout,
 * because a replacement of another length shifts the style positions.
 */
#include "mainwindow/find/ProjectFind.h"

#include "mainwindow/OutlineWindow.h"

#include "app/Methods.h"
#include "app/MethodsDisplay.h"
#include "app/MethodsMessages.h"
#include "app/MethodsOutlineState.h"
#include "app/MethodsState.h"
#include "app/MethodsStatus.h"
#include "controls/StatusBarClass.h"
#include "editor/CanvasField.h"
#include "mainwindow/FindHost.h"
#include "mainwindow/OutlinePages.h"
#include "mainwindow/find/FindScope.h"
#include "platform/FailureTrail.h"
#include "platform/FlagGuard.h"
#include "text/SpellingWindowsHost.h"
#include "text/TextSearch.h"
#include "undo/UndoableListbox.h"

#include <QGuiApplication>

using namespace OutlinePages;

namespace {

// The text and style column pairs a replace covers on the page shown.
std::pair<UndoableListbox*, QList<int>> columnsOf(OutlineWindow& w, int page)
{
    // Columns are chosen by page, so a search in the title field also replaces in column 3. The
    // style column is left out of the pair because it is always the text column plus one. A page
    // without columns gives an empty list, which ends in a count of 0.
    switch (page) {
    case outline:
        return {w.OutlineList, {1, 3}};
    case script:
        return {w.OutlineList, {6}};
    case notes:
        return {w.OutlineList, {8}};
    case storyTasks:
        return {w.STList, {1, 3}};
    default:
        return {w.OutlineList, {}};
    }
}

// The window the caller's report sits over and gives the keyboard back to: the Find or spell-check window
// the replacing was asked from; none for another caller.
QWidget* callerWindow(const OutlineWindow& window, const QString& caller)
{
    if (caller == QLatin1String("Find"))
        return window.upperLayers().find().window();
    if (caller == QLatin1String("Spell"))
        return SpellingWindowsHost::current().spellCheckWindow();
    return nullptr;
}

void report(const OutlineWindow& window, const QString& caller, const QString& heading,
            const QString& explanation)
{
    // Callers other than the two windows get the explanation alone, without title or heading.
    if (caller != QLatin1String("Find") && caller != QLatin1String("Spell")) {
        Methods::showMsgBox(QString(), QString(), explanation, -1, QStringLiteral("&OK"), nullptr, false);
        return;
    }
    Methods::showMsgBox(QStringLiteral("Replace All."), heading, explanation, 0, QStringLiteral("&OK"),
                        callerWindow(window, caller), false);
}

// The status bar's progress over the texts: fewer than a hundred steps, whatever their length.
class PassProgress
{
public:
    // A step is a hundredth of all characters, so 1000 characters give a step of 10.
    PassProgress(StatusBarClass& bar, qsizetype characters) : mBar(bar), mStep(double(characters) / 100.0)
    {
        mBar.setMaximum(100);
    }
    void walked(qsizetype characters)
    {
        mCounter += double(characters);
        // Each bar step uses up one character more than mStep, which keeps the total below a
        // hundred. With a step of 10, a text of 25 moves the bar twice (25, 14, 3) and the
        // remaining 3 count towards the next text.
        while (mCounter > mStep && mStep > 0) {
            Methods::updateProgressBar(1);
            mCounter -= mStep + 1;
        }
    }
    void finish() { mBar.setValue(100); }

private:
    StatusBarClass& mBar;
    double mStep;
    double mCounter = 0;
};

// A finished replacement waiting to be written: the text goes to its column and the style to the
// one after it.
struct ReplacedCell
{
    int row;
    int column;
    QString text;
    QString style;
};

} // namespace

void ProjectFind::ReplaceAll(const QString& findText, const QString& replaceText, bool wholeWord,
                             bool matchCase, const QString& caller)
{
    withTrail("OutlineWindow.ReplaceAll", [&] {
        // The comparison is case-sensitive, so replacing "door" by "Door" still goes ahead.
        if (findText == replaceText) {
            Methods::showMsgBox(QString(), QString(),
                                QStringLiteral("Both words match so no replacements were made."), -1,
                                QStringLiteral("&OK"), nullptr, false);
            return;
        }
        if (findText.isEmpty())
            return;
        mWindow.SaveData();
        Methods::FoundWord = false;
        // A page switch here is an ordinary one, without the quiet handling Find asks for. The
        // columns are taken from the page shown afterwards, so this must come first.
        FindScope(mWindow).showSearchedPage(false);
        CanvasField* field = Methods::SearchField;
        // These fields hold one continuous text, so no list columns are involved and the field
        // does its own replacing and reporting to the caller's window.
        if (field == mWindow.titlePagePanel().TPField ||
            (field == mWindow.scriptPage().ScriptField &&
             mWindow.scriptPage().ScriptField->FullContentMode)) {
            field->replaceAll(findText, replaceText, wholeWord, matchCase, caller,
                              callerWindow(mWindow, caller));
            return;
        }

        // Every new text is made before any cell changes, so a failure leaves the project as it was and
        // the undo entry is recorded only for a pass that replaced something.
        const auto [list, textColumns] = columnsOf(mWindow, mWindow.TabsPanel->currentIndex());
        int count = 0;
        std::vector<ReplacedCell> cells;
        {
            // The block ends the processing state before the report opens its message box.
            const FlagGuard processing(Methods::ProcessingData, true);
            Methods::ShowStatusBar(false);
            qsizetype characters = 0;
            const int rows = list->ListCount();
            // A first walk adds up the text lengths, which the progress needs to size its steps.
            for (int row = 0; row < rows; ++row)
                for (const int column : textColumns)
                    characters += list->Cell(row, column).size();
            PassProgress progress(*mWindow.StatusBar, characters);
            const TextSearch::Matcher matcher(findText, wholeWord, matchCase);
            for (int row = 0; row < rows; ++row) {
                for (const int column : textColumns) {
                    QString text = list->Cell(row, column);
                    progress.walked(text.size());
                    if (matcher.indexIn(text) < 0)
                        continue;
                    // setProps loads the cell's style into mWindow.styleProps, replaceIn changes
                    // text and styleProps together, and getStyle reads the result back. The three
                    // share that one state, so each cell must be finished before the next begins.
                    mWindow.setProps(text, list->Cell(row, column + 1));
                    // Counts occurrences, not cells: a text with three matches adds 3.
                    count += TextSearch::replaceIn(text, mWindow.styleProps, matcher, replaceText);
                    cells.push_back({row, column, text, mWindow.getStyle()});
                }
            }
            progress.finish();
            if (count > 0) {
                // Style columns are recorded too, so undo brings back both parts; {1, 3} becomes
                // 1, 2, 3, 4.
                QList<int> recorded;
                for (const int column : textColumns)
                    recorded << column << column + 1;
                // Must precede the setCell calls, so that the undo entry holds the old contents.
                list->uModifyColumns(recorded, QStringLiteral("Replace All"));
                for (const ReplacedCell& cell : cells) {
                    list->setCell(cell.row, cell.column, cell.text);
                    list->setCell(cell.row, cell.column + 1, cell.style);
                }
            }
            // The fields still show the old texts, so they are refilled from the list; this also
            // runs when nothing was replaced.
            mWindow.setFieldsData(true, true);
            mWindow.resetFieldsData();
            mWindow.setFieldFocus();
            mWindow.outlineSteps().UpdateListbox();
            Methods::ShowStatusBar(true);
        }

        if (count == 0) {
            report(mWindow, caller, QStringLiteral("Replace All Failed."),
                   QStringLiteral("The text \"") + findText + QStringLiteral("\" could not be found."));
            return;
        }
        Methods::ProjectModified = true;
        // The replaced text counts as not found yet, so a following Find that misses reports it as
        // such.
        Methods::FoundWord = false;
        report(mWindow, caller, QStringLiteral("Replace All Complete."),
               QLatin1Char('"') + findText + QStringLiteral("\" was replaced by \"") + replaceText +
                   QStringLiteral("\" ") + QString::number(count) +
                   (count == 1 ? QStringLiteral(" time.") : QStringLiteral(" times.")));
    });
}

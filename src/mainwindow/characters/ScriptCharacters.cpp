/*
 * Goes through the script of each outline step, collects the speakers the project does not have
 * yet and writes the enlarged character list back. addScriptCharacters copies the present rows,
 * uses Methods::newCharDict to recognise names already taken, and appends a row for each new
 * speaker. The rows are then sorted and turned into one text by contentsText, which replaces the
 * list's contents. Methods::ProcessingData is held during the scan and the change, and the result
 * message follows after that. When no new speaker turns up, the list and its selection stay as
 * they were.
 */
#include "mainwindow/characters/CharacterPanel.h"

#include "app/App.h"
#include "app/MainWindowHost.h"
#include "app/Methods.h"
#include "app/MethodsDisplay.h"
#include "app/MethodsMessages.h"
#include "app/MethodsOutlineState.h"
#include "app/MethodsState.h"
#include "app/MethodsStatus.h"
#include "app/StatusBarTarget.h"
#include "app/UtilityModule.h"
#include "controls/KillerToolBar.h"
#include "editor/ScriptNames.h"
#include "mainwindow/OutlinePages.h"
#include "mainwindow/OutlineWindow.h"
#include "mainwindow/ProjectFileHost.h"
#include "mainwindow/StepRow.h"
#include "mainwindow/characters/ScriptParagraphs.h"
#include "platform/FailureTrail.h"
#include "platform/FlagGuard.h"
#include "undo/UndoableListbox.h"

#include <QStackedWidget>

#include <algorithm>

// Every character who speaks in the script joins the project in one undoable change of the list.

using namespace ScriptParagraphs;

namespace {

// One row of the project's character list, its fields in the order of cells 0, 1 and 2.
// contentsText writes them in that same order, so the two must change together.
struct CharacterRow
{
    QString name;
    QString record;
    QString key;
};

// The list's contents as its whole-contents undo record reads them.
QString contentsText(const QList<CharacterRow>& rows)
{
    // The cell mark follows every cell, the last one included, and the row mark follows every row.
    // A row of A, B and C therefore becomes A, mark, B, mark, C, mark, row mark; no rows give an
    // empty text.
    const QString cell = QStringLiteral("$$\n$$");
    QString text;
    for (const CharacterRow& row : rows)
        text += row.name + cell + row.record + cell + row.key + cell + QStringLiteral("$$\t$$");
    return text;
}

QString addedText(int count)
{
    if (count == 0)
        return QStringLiteral("No characters were added to the project.");
    if (count == 1)
        return QStringLiteral("1 character was added to the project.");
    return QString::number(count) + QStringLiteral(" characters were added to the project.");
}

} // namespace

void CharacterPanel::addScriptCharacters()
{
    withTrail("OutlineWindow.addScriptCharacters", [&] {
        int count = 0;
        {
            // The inner block exists for this guard: it ends before the message box opens and
            // before the page is switched.
            const FlagGuard processing(Methods::ProcessingData, true);
            // The dictionary is shared and may hold names from an earlier run, which would make
            // their speakers look already present.
            Methods::newCharDict.Clear();
            Methods::ShowStatusBar(false);
            UndoableListbox& list = *CharacterList;
            QList<CharacterRow> rows;
            // The existing rows are needed twice: uChangeContents replaces the whole list, so they
            // must be part of the new text, and their names must be taken before the scan starts.
            for (int r = 0; r < list.ListCount(); ++r) {
                rows.append({list.Cell(r, 0), list.Cell(r, 1), list.Cell(r, 2)});
                // Existing names go through the same convertText as the speakers' names below, so
                // that the two can be compared. The value stays empty because the scan only asks
                // whether the name is there.
                Methods::newCharDict.setValue(UtilityModule::convertText(list.Cell(r, 0)).trimmed(),
                                              QString());
            }
            const UndoableListbox& outline = *w.OutlineList;
            if (App::instance().hasMainWindowHost())
                App::instance().mainWindowHost().statusBar().setMaximum(outline.ListCount() - 1);
            const QString emptyProfile = w.upperLayers().projectFile().getEmptyCharacterData();
            for (int step = 0; step < outline.ListCount(); ++step) {
                Methods::updateProgressBar(1);
                const QString script = outline.Cell(step, StepRow::Script);
                // Fills w.styleProps for this step's script. It must come before forEachParagraph,
                // which would otherwise walk the records of another step's text.
                w.setProps(script, outline.Cell(step, StepRow::ScriptStyle));
                forEachParagraph(w.styleProps, static_cast<int>(script.size()), [&](int p, int element) {
                    if (element != character)
                        return;
                    const QString name =
                        UtilityModule::convertText(ScriptNames::speakerOf(paragraphText(script, p)));
                    // Skips a character paragraph that yields no name, and a speaker who is in the
                    // project or was met earlier in this scan. Someone who speaks in steps 2 and 5
                    // is added at step 2 and skipped at step 5.
                    if (name.isEmpty() || Methods::newCharDict.HasKey(name))
                        return;
                    // The key is made only after both checks, so none is spent on a skipped
                    // paragraph. newCharDict maps name to key, while charDict maps key to name.
                    const QString key = makeKey();
                    Methods::newCharDict.setValue(name, key);
                    Methods::charDict.setValue(key, name);
                    rows.append({name, name + emptyProfile, key});
                    ++count;
                });
            }
            if (count > 0) {
                // The list is recorded as it will stand, sorted, so that Redo brings back the same order.
                std::stable_sort(rows.begin(), rows.end(), [](const CharacterRow& a, const CharacterRow& b) {
                    // The sort ignores case and is stable: names that differ only in case keep
                    // their order, with existing rows ahead of new ones because the new ones were
                    // appended.
                    return a.name.compare(b.name, Qt::CaseInsensitive) < 0;
                });
                list.uChangeContents(contentsText(rows), QStringLiteral("Add Characters To Project"));
                // Sorting may have moved the character selected before, so the list and
                // CurrentCharacterIndex both go to the first row, which exists because at least
                // one was added.
                list.setListIndex(0);
                CurrentCharacterIndex = 0;
                if (w.IconsVisible && w.TabsPanel->currentIndex() == OutlinePages::characters)
                    w.OutlineList->InvalidateCell(-1, -1);
                // A row is now selected, so the two buttons that were created disabled have
                // something to work on.
                characterToolbar->EnableButton(QStringLiteral("editChar"), true, true);
                characterToolbar->EnableButton(QStringLiteral("deleteChar"), true, true);
            }
            Methods::ShowStatusBar(true);
        }
        Methods::showMsgBox(QStringLiteral("Add Characters Results"),
                            QStringLiteral("Add Characters Results"), addedText(count), 0,
                            QStringLiteral("&OK"), &w, false);
        if (count > 0) {
            Methods::ProjectModified = true;
            if (w.TabsPanel->currentIndex() != OutlinePages::characters)
                w.TabsPanel->setCurrentIndex(OutlinePages::characters);
        }
    });
}

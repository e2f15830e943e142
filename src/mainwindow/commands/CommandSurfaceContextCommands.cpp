/*
 * Carries out the commands of a text field's context menu, taking the field's selected text as
 * their subject. menuCall sends SmartSearch to a text search; for the other commands it looks the
 * selection up as a character name in the project list. The row found opens the character wizard,
 * while the character's key leads to the previous or next step that includes it. Commands it does
 * not recognise change nothing.
 */
#include "mainwindow/commands/CommandSurface.h"

#include "mainwindow/OutlineWindow.h"

#include "editor/CanvasField.h"
#include "mainwindow/FindHost.h"
#include "mainwindow/OutlinePages.h"
#include "mainwindow/powerview/SmartSearch.h"
#include "platform/FailureTrail.h"
#include "undo/UndoableListbox.h"

#include <QStackedWidget>

using namespace OutlinePages;

namespace {

// Only the start of the command is compared, so whatever follows "Edit" or "Goto Next" is ignored;
// the character comes from the selection and not from the command.
bool startsWith(const QString& command, const char* prefix)
{
    return command.startsWith(QLatin1String(prefix), Qt::CaseInsensitive);
}

// The selection trimmed, then cut at its first line break: the search text.
QString searchText(const CanvasField& field)
{
    if (!field.TextSelected)
        return {};
    const QString trimmed = field.SelText.trimmed();
    // Trimming comes before the cut for a reason: a selection of "\rAnna\rHi" gives "Anna",
    // whereas cutting first would stop at the leading carriage return and leave nothing.
    const qsizetype lineBreak = trimmed.indexOf(QChar(13));
    return lineBreak < 0 ? trimmed : trimmed.left(lineBreak);
}

void smartSearch(OutlineWindow& w, const CanvasField& field)
{
    // Without usable text, blanks alone included, the find window is shown instead of searching
    // for nothing.
    if (field.SelText.trimmed().isEmpty() || !field.TextSelected) {
        w.upperLayers().find().showFind(2);
        return;
    }
    const int page = w.TabsPanel->currentIndex();
    // The reference page counts as script only while its script view is on; otherwise it falls
    // through to "Outline" below, like every page other than script and notes.
    const bool scripts = page == script || (page == reference && w.referencePanel().RefScriptView);
    const QString texts = scripts         ? QStringLiteral("Script")
                          : page == notes ? QStringLiteral("Notes")
                                          : QStringLiteral("Outline");
    SmartSearch::smartSearch(w, searchText(field), true, false, texts, page != reference,
                             QStringLiteral("Menu"));
}

// A row of -1 means that no character matched, which menuCall tests before using either field. The
// key comes from cell 2 of the list, the column where addScriptCharacters puts the keys it makes.
struct Character
{
    int row = -1;
    QString key;
};

// The first project character whose name is the selection, trimmed, in any letter case.
Character selectedCharacter(const OutlineWindow& w, const CanvasField& field)
{
    const QString name = field.SelText.trimmed();
    // The whole name has to match: selecting "Ann" does not find "Anna". Of several equal names
    // the topmost row wins.
    const UndoableListbox& characters = *w.characterPanel().CharacterList;
    for (int row = 0; row < characters.ListCount(); ++row)
        if (characters.Cell(row, 0).compare(name, Qt::CaseInsensitive) == 0)
            return {row, characters.Cell(row, 2)};
    return {};
}

// Selects the nearest step in that direction whose characters include the key, as the user's own step
// change; without one nothing changes and nothing is stored.
void gotoStepWith(OutlineWindow& w, const QString& key, int direction)
{
    // Every text contains the empty string, so an empty key would match the very next step.
    if (key.isEmpty())
        return;
    UndoableListbox& steps = *w.OutlineList;
    // Starts beside the selected step and does not wrap round. From row 4, direction -1 looks at
    // rows 3, 2, 1 and 0 and then stops. With no selection (-1), direction 1 starts at row 0 and
    // direction -1 ends at once.
    for (int row = steps.ListIndex() + direction; row >= 0 && row < steps.ListCount(); row += direction) {
        if (!steps.Cell(row, 10).contains(key))
            continue;
        // The save comes first, while the step being left is still the selected one. ChangeSignal
        // is also set before the selection moves, so that it already holds when the list reacts.
        w.SaveData();
        w.ChangeSignal = true;
        steps.setListIndex(row);
        return;
    }
}

} // namespace

void CommandSurface::menuCall(CanvasField* field, const QString& command)
{
    withTrail("OutlineWindow.menuCall", [&] {
        const CanvasField& source = requireObject(field, "CanvasField");
        if (command.compare(QLatin1String("SmartSearch"), Qt::CaseInsensitive) == 0) {
            smartSearch(mWindow, source);
            return;
        }
        const bool edit = startsWith(command, "Edit");
        const bool last = startsWith(command, "Goto Last");
        const bool next = startsWith(command, "Goto Next");
        if (!edit && !last && !next)
            return;
        // A selection that names no character leaves everything as it is.
        const Character character = selectedCharacter(mWindow, source);
        if (character.row < 0)
            return;
        if (edit) {
            // Same hand-over as the toolbar's Edit items: the project list row goes into
            // WizardIndex before the timer is started.
            mWindow.WizardIndex = character.row;
            mWindow.runGlitchTimer(QStringLiteral("CharacterWizard"));
        } else {
            gotoStepWith(mWindow, character.key, last ? -1 : 1);
        }
    });
}

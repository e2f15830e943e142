/*
 * Puts back the element formats that a change replaced, working from the record alone. The inverse
 * is filed first, then the old values travel outward: into the step rows, the element table, the
 * preferences and their file. The reload comes last because it has to meet the old formats in
 * place.
 */
#include "app/App.h"
#include "app/MainWindowHost.h"
#include "app/MethodsFolders.h"
#include "app/PrefContainer.h"
#include "editor/CanvasField.h"
#include "editor/ElementTable.h"
#include "platform/Listbox.h"
#include "undo/FormatElementsAction.h"
#include "undo/UndoStack.h"

#include <array>

// The replay of changed element formats: every step's style string, the field's element table, the
// preferences and their file go back together, and the open script is reloaded with them.

void CanvasField::replayFormatElements(const FormatElementsAction& record)
{
    // Without an undo stack the replay still runs; it just leaves nothing to replay in the other
    // direction.
    if (UndoStack* stack = undoStack())
        stack->Record(record.inverse(), QString());

    Listbox& steps = App::instance().mainWindowHost().outlineList();
    // Both bounds are needed because the list may have changed length: five stored styles against
    // three rows write rows 0 to 2 only.
    for (int row = 0; row < record.oldStyle.size() && row < steps.ListCount(); ++row)
        steps.setCell(row, 7, record.oldStyle.at(row));

    // Unpacked once, since the table loop and the preferences loop both read the same values.
    std::array<FormatElementsAction::ElementFormat, ElementTable::elementCount> formats;
    for (int element = 0; element < ElementTable::elementCount; ++element)
        formats[element] = FormatElementsAction::unpack(record.oldSummary(element));
    const auto keyOf = [](int element, const char* suffix) -> QString {
        return ElementTable::keyName(element) + QLatin1String(suffix);
    };
    for (int element = 0; element < ElementTable::elementCount; ++element) {
        const FormatElementsAction::ElementFormat& f = formats[element];
        // The table takes the numeric fields as doubles, while the preferences below take them as
        // integers under the same keys.
        elementDict.setValue(keyOf(element, "Alignment"), static_cast<double>(f.alignment));
        elementDict.setValue(keyOf(element, "LS"), static_cast<double>(f.lineSpacing));
        elementDict.setValue(keyOf(element, "SB"), static_cast<double>(f.spaceBefore));
        elementDict.setValue(keyOf(element, "Return"), static_cast<double>(f.returnTo));
        elementDict.setValue(keyOf(element, "SK"), static_cast<double>(f.shortcut));
        elementDict.setValue(keyOf(element, "LM"), f.LM);
        elementDict.setValue(keyOf(element, "RM"), f.RM);
    }
    PrefContainer& prefs = App::instance().prefs();
    for (int element = 0; element < ElementTable::elementCount; ++element) {
        const FormatElementsAction::ElementFormat& f = formats[element];
        prefs.PutInteger(keyOf(element, "Alignment"), f.alignment);
        prefs.PutInteger(keyOf(element, "LS"), f.lineSpacing);
        prefs.PutInteger(keyOf(element, "SB"), f.spaceBefore);
        prefs.PutInteger(keyOf(element, "Return"), f.returnTo);
        prefs.PutInteger(keyOf(element, "SK"), f.shortcut);
        prefs.PutString(keyOf(element, "LM"), f.LM);
        prefs.PutString(keyOf(element, "RM"), f.RM);
    }
    // The folder has to exist before Write can put the file there.
    Methods::ensurePreferenceFolder();
    prefs.Write();

    reloadForElements();
    // A recorded length of 0 passes false here, so no selection is asked for at the recorded
    // position.
    restoreSelectionAfterReload(record.length > 0, record.pos, record.length);
    setFocus();
}

/*
 * Gathers a spotlight's input from the main window: the outline's rows, and the fonts from the
 * script field and the preferences. Nothing is kept between calls, so each collection works on the
 * state at that moment.
 */
#include "dialogs/spotlight/SpotlightSource.h"

#include "app/App.h"
#include "app/MethodsSounds.h"
#include "app/PrefContainer.h"
#include "editor/CanvasField.h"
#include "mainwindow/OutlineWindow.h"
#include "undo/UndoableListbox.h"

namespace SpotlightSource {

QList<SpotlightRow> outlineRows(const OutlineWindow& window)
{
    const UndoableListbox& list = *window.OutlineList;
    QList<SpotlightRow> rows;
    const int count = list.ListCount();
    rows.reserve(count);
    // The cells are passed by position: columns 1, 6 and 7 must stay in the order of
    // SpotlightRow's fields.
    for (int i = 0; i < count; ++i)
        rows.append({list.Cell(i, 1), list.Cell(i, 6), list.Cell(i, 7)});
    return rows;
}

SpotlightMetrics scriptMetrics(const OutlineWindow& window, int canvasWidth)
{
    return SpotlightMetrics::forFont(window.scriptPage().ScriptField->TextFont,
                                     window.scriptPage().ScriptField->TextSize, canvasWidth);
}

SpotlightPicture::Fonts pictureFonts(const OutlineWindow& window)
{
    const PrefContainer& prefs = App::instance().prefs();
    // Filled by position as well, so the order must follow the Fonts type.
    return {window.scriptPage().ScriptField->TextFont, window.scriptPage().ScriptField->TextSize,
            prefs.GetBoolean(QStringLiteral("UseDefaultSystemFont")),
            prefs.GetString(QStringLiteral("DSFont")), Methods::DisplayTextFont};
}

} // namespace SpotlightSource

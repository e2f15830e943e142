/*
 * Counts the outline, script and notes of all steps in one pass over the list, and copies the
 * selected row's figures aside on the way. The focused field's selection is counted separately and
 * is not added to the totals.
 */
#include "mainwindow/WordStatistics.h"

#include "app/UtilityModule.h"
#include "editor/CanvasField.h"
#include "editor/CanvasFieldGlobalsEditor.h"
#include "mainwindow/OutlineWindow.h"
#include "undo/UndoableListbox.h"

namespace WordStatisticsCount {

namespace {

constexpr int titleColumn = 1;
constexpr int contentColumn = 3;
constexpr int scriptColumn = 6;
constexpr int notesColumn = 8;

} // namespace

WordCounts countText(const QString& text)
{
    int characters = 0;
    for (qsizetype i = 0; i < text.size(); ++i) {
        // A surrogate pair is one character.
        if (text[i].isLowSurrogate() && i > 0 && text[i - 1].isHighSurrogate())
            continue;
        // Only the space is left out, so tabs and line breaks count: "a b" followed by a line
        // break gives 3.
        characters += text[i] != QLatin1Char(' ');
    }
    return {UtilityModule::WordCount(text), characters};
}

WordStatistics collect(OutlineWindow& window)
{
    window.SaveData();
    WordStatistics stats;
    const UndoableListbox& list = *window.OutlineList;
    const int current = list.ListIndex();
    for (int row = 0; row < list.ListCount(); ++row) {
        // Title and content are counted apart, so the title's last word cannot merge with the
        // content's first.
        WordCounts outline = countText(list.Cell(row, titleColumn));
        outline += countText(list.Cell(row, contentColumn));
        const WordCounts script = countText(list.Cell(row, scriptColumn));
        const WordCounts notes = countText(list.Cell(row, notesColumn));
        stats.outline += outline;
        stats.script += script;
        stats.notes += notes;
        if (row == current) {
            stats.stepOutline = outline;
            stats.stepScript = script;
            stats.stepNotes = notes;
        }
    }
    // An index of -1, no step selected, matches no row above and gives step number 0.
    stats.stepNumber = current + 1;
    const CanvasField* focused = CanvasFieldGlobals::WorkingCanvasField;
    if (focused && focused->TextSelected)
        stats.selection = countText(focused->SelText);
    return stats;
}

} // namespace WordStatisticsCount

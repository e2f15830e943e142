#include "mainwindow/commands/CommandSurface.h"

#include "mainwindow/OutlineWindow.h"

#include "app/Methods.h"
#include "app/MethodsShellState.h"
#include "editor/CanvasField.h"
#include "editor/CanvasFieldGlobalsEditor.h"
#include "mainwindow/FindHost.h"
#include "platform/FailureTrail.h"
#include "platform/FlagGuard.h"
#include "undo/UndoablePopupMenu.h"

// The font and size popups only follow the focused field here: their change handlers see IndexChange and
// neither apply anything nor record an undo entry.
void CommandSurface::updateFontMenu()
{
    withTrail("OutlineWindow.updateFontMenu", [&] {
        const CanvasField* field = CanvasFieldGlobals::WorkingCanvasField;
        if (!field)
            return;
        const FlagGuard programmatic(Methods::IndexChange, true);
        int font = -1;
        for (int i = 0; i < Methods::FontsArray.size() && font < 0; ++i)
            if (Methods::FontsArray.at(i).compare(field->TextFont, Qt::CaseInsensitive) == 0)
                font = i;
        // A font that is not installed shows as the first fallback that is; the field keeps its own.
        for (const int fallback : {Methods::ArialIndex, Methods::TimesIndex, Methods::SystemIndex})
            if (font < 0 && fallback >= 0)
                font = fallback;
        if (font >= 0 && font < FontMenu->count())
            FontMenu->setCurrentIndex(font);
        for (int row = 0; row < SizeMenu->count(); ++row)
            if (SizeMenu->itemData(row).toString().toInt() == field->TextSize) {
                SizeMenu->setCurrentIndex(row);
                break;
            }
    });
}

void CommandSurface::updateGotoMenu()
{
    withTrail("OutlineWindow.updateGotoMenu", [&] {
        if (!Methods::FindOpen || mWindow.upperLayers().find().findPanel() != 1)
            return;
        if (mWindow.upperLayers().find().gotoStepChosen())
            mWindow.upperLayers().find().fillSteps();
        else
            mWindow.upperLayers().find().fillPages();
    });
}

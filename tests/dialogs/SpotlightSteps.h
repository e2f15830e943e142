#pragma once

#include "../output/SpotlightScript.h"
#include "app/MethodsOutlineState.h"
#include "mainwindow/OutlineWindow.h"
#include "platform/FlagGuard.h"
#include "undo/UndoableListbox.h"

// Replaces the window's steps with the given titles, scripts and script styles, as a loaded project
// holds them.
inline void setSpotlightSteps(OutlineWindow& window, const QList<SpotlightRow>& rows)
{
    const FlagGuard building(Methods::ProcessingData, true);
    window.OutlineList->DeleteAllRows();
    for (const SpotlightRow& row : rows) {
        QStringList cells(12);
        cells[1] = row.title;
        cells[6] = row.script;
        cells[7] = row.style;
        window.OutlineList->AddRow(cells);
    }
}

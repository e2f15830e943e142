#pragma once

#include "mainwindow/MethodsPowerView.h"

#include <QString>

// The columns of the structure editor's two lists and of the main window's structure list.
namespace StructureColumns {

// Sections (the editor's section list).
constexpr int name = 0;
constexpr int start = 1;
constexpr int length = 2;
constexpr int description = 3;
constexpr int colour = 4;
constexpr int points = 5;

// Points (the editor's point list).
constexpr int pointName = 0;
constexpr int pointStart = 1;
constexpr int pointOffset = 2;
constexpr int pointLength = 3;
constexpr int pointDescription = 4;
constexpr int pointColour = 5;

// The main window's structure list adds these to the section columns.
constexpr int storeOffset = 6;
constexpr int storePosition = 7;

// A number cell as the editor reads it: its leading number made whole, 0 for an empty cell, bounded as
// every number of a structure is, since a template or a project may hold any number there.
inline int number(const QString& cell)
{
    return Methods::structureSteps(cell);
}

} // namespace StructureColumns

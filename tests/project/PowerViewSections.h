#pragma once

#include "mainwindow/MethodsPowerView.h"
#include "platform/Listbox.h"

#include <QStringList>

// What a project's PowerView structure shows, by the names of its sections.
namespace PowerViewSections {

// The names of the sections a structure list holds.
inline QStringList namesIn(const Listbox& list)
{
    QStringList names;
    for (int row = 0; row < list.ListCount(); ++row)
        names << list.Cell(row, 0);
    return names;
}

// The names of a structure text's sections; "default" is the built-in structure.
inline QStringList namesOf(const QString& structure)
{
    const QString text = structure == QLatin1String("default") ? Methods::defaultStructureText() : structure;
    QStringList names;
    for (const QString& section : text.split(Methods::sectionSeparator, Qt::SkipEmptyParts))
        names << section.section(QLatin1Char('\t'), 0, 0);
    return names;
}

} // namespace PowerViewSections

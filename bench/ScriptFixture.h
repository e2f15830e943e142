#pragma once

#include <QString>
#include <QStringList>

class CanvasFieldModel;

// The benchmarks' shared fixture: a long screenplay of many steps and scenes, made the same way every
// run (a fixed seed), with the style string a project file would store beside it.
namespace ScriptFixture {

struct Script
{
    QString text;
    QString style;
    // One step per scene, as the main window's step rows hold them: each step's script text (column 6)
    // and style string (column 7).
    QStringList stepTexts;
    QStringList stepStyles;
    // The full script of those steps: each step's text closed by its end marker, and its style string.
    QString fullText;
    QString fullStyle;
};

// About 1,650 characters make a page of US Letter script; 150 pages are about 250,000 characters.
Script makeScript(int pages);

// Gives every record of a loaded full script the number of its step (1 for the first), each step ending
// with its end marker.
void numberSteps(CanvasFieldModel& field);

} // namespace ScriptFixture

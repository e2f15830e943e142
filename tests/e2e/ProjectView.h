#pragma once

#include <QList>
#include <QString>
#include <QStringList>

#include <ostream>

class CanvasField;
class OutlineWindow;

// What the writer sees of the project, read without changing anything.
namespace ProjectView {

// Each step's script as the step list holds it.
QStringList stepScripts(const OutlineWindow& window);
// Each step's part of the full script the field shows, without the break that ends the step.
QStringList fullScriptSteps(const CanvasField& field);

// A paragraph of a field: its element and its text.
struct Paragraph
{
    int element = 0;
    QString text;
    bool operator==(const Paragraph&) const = default;
};
QList<Paragraph> paragraphs(const CanvasField& field);
void PrintTo(const Paragraph& paragraph, std::ostream* out);

// One line per thing the writer can see of the open project, for comparing two moments of it: every
// step row's cells, the page and the field in front, each shown field's text, styles and caret, and the
// script's paragraphs with their elements.
QStringList snapshot(const OutlineWindow& window);
// The snapshot without the page, the field in front and the carets: the project's content alone.
QStringList content(const OutlineWindow& window);

} // namespace ProjectView

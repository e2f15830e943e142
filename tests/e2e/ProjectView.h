#pragma once

#include <QList>
#include <QString>
#include <QStringList>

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

} // namespace ProjectView

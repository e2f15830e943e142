#pragma once

#include <QString>

#include <functional>

class Listbox;
class PrefContainer;

// The section list's rows and the structure text that carries a structure everywhere else (project
// files, templates, the panel's saved views). Section rows keep their points in column 5; point rows
// exist only while their section is expanded and are never written back.
namespace Methods {

// The structure text of the list: every section followed by its separator, a Tab after every description.
QString getPVStructure(const Listbox& structure);

// Replaces the rows by the sections of a structure text, all collapsed, and writes their start steps.
// Tolerant: no Tab after a description, no separator after the last section, empty chunks skipped.
void readPVStructure(Listbox& structure, const QString& text);

// "default" resolved: the stored default template's structure, else the built-in one. A stored template
// that cannot be read is forgotten so that it is not tried again.
using TemplateReader = std::function<QString(const QString& path)>;
QString defaultPVStructure(PrefContainer& prefs, const TemplateReader& readTemplate);

// The points of a section row as child rows below it, with their start steps. Runs inside the list's
// expand event, where new rows become the folder's children; collapsing drops them by itself.
void expandPVSection(Listbox& structure, int row);

// The section at a 1-based step number, with " (point)" added on the first step of each point that
// starts there; past the last section the last one; before step 1 nothing.
QString getPVSection(const Listbox& structure, int step);

} // namespace Methods

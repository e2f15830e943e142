#pragma once

#include <QString>

#include <functional>

// The structure editor's entry points and the structure template files.
namespace Methods {

// True: the editor opens on the structure the main window shows; False: with empty lists.
inline bool editPV = false;

// Opens the structure editor, centred over the main window and modal.
void showPVWindow();

// The structure text of a template file (an absolute path), or "!INVALID!" when the file is missing,
// empty, damaged or not a template. Shows nothing.
QString loadTemplate(const QString& reference);
// Asks for a file in the templates folder and writes the structure into it as a template; a cancelled
// dialog writes nothing.
void saveTemplate(const QString& structure);
// Writes the template file itself, whole or not at all.
void writeTemplate(const QString& path, const QString& structure);

// The save dialog of templates: the chosen path, empty when the user cancels. Tests put a fake here.
using TemplateSaveChooser = std::function<QString(const QString& folder, const QString& suggestedName)>;
void setTemplateSaveChooser(TemplateSaveChooser chooser);

} // namespace Methods

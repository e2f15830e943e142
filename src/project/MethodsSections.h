#pragma once

#include <QString>

// The document-settings sections of the project file body. Each builder returns its section as the
// writer stores it (every value followed by a Tab; the fonts section has none after its last value) and
// changes nothing; each applier takes the section the reader found and stores its values in the
// preference store and the main window's fields. Neither marks the project modified, records an undo
// entry or redraws a field.
namespace Methods {

// --- element formats (body field 13) ---
// Puts the 56 default element formats into the preference store, whatever it held.
void restoreElements();
QString getElementData();
// Stores the section's formats and copies them into the script field's element dictionary.
void setElements(const QString& section);

// --- page layout (body field 16) ---
QString getLayoutData();
// Stores the paper and margins and gives the script, reference and title page fields their page.
void setLayout(const QString& section);

// --- headers and footers (body field 14) ---
QString getHFData();
void setHFData(const QString& section);

// --- mores and continueds (body field 15) ---
QString getMCData();
void setMCData(const QString& section);

// --- auto-complete lists (body field 17) ---
QString getACData();
void setAC(const QString& section);

// --- project data (body field 1), title page (12), settings (18) and fonts (19) ---
QString getProjectData();
// Takes the seven project values back from the first seven Tab fields of the whole deciphered body.
void setProjectData(const QString& body);
QString getTPData();
QString getSettingsData();
QString getFontData();

} // namespace Methods

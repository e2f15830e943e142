#pragma once

#include <QString>

class ImportTarget;
class OutlineWindow;
class QByteArray;

// The import run: the file the import dialog chose becomes a new project in the main window. Plain
// text is decoded in the chosen encoding, RTF and PDF go through their extractors; what cannot be
// imported, a file holding more text than the program takes in at once included, is refused with a message
// over the dialog and leaves the open project untouched.
namespace ImportModule {

// The deferred action "Import".
void Import(OutlineWindow& window);

// Imports the chosen FDX file into the window's project: "<SUCCESS>", "<INVALID>", or the empty text
// when there is no file.
QString GetFinalDraftText(OutlineWindow& window, ImportTarget& target);

// A plain-text file's bytes in the encoding named by the dialog's encoding menu: "Windows Latin1",
// "Mac Roman", "UTF-8" (a byte-order mark dropped), any other name ASCII.
QString decodePlainText(const QByteArray& bytes, const QString& encoding);

// Installs the importer's line clean-up and classifier for paste as script.
void installClassifier();

// Provides every main window with the import and installs the line classifier.
void install();

} // namespace ImportModule

#pragma once

#include <QString>

#include <functional>
#include <vector>

struct ExportJob;
class OutlineWindow;
class QColor;
class QPainter;

// The reference outlines of the main window: the reader that loads one into the reference step list and
// the reference page, the library list of the user's outlines, the page's view toggle and icon, and the
// reference step list's handlers.
namespace ReferenceOutlines {

// Binds the library list's, the reference list's and the reference page's handlers to the window.
void install(OutlineWindow& window);

// Loads the outline whose save info is given; the call mode is "onLoad", "Listbox", "SavedOutline" or
// "Export".
void OpenReference(OutlineWindow& window, const QString& callMode, const QString& saveInfo);
// Writes the open project, enciphered, into the export's chosen file and brings the library list up to
// date with it.
void exportReference(OutlineWindow& window, ExportJob& run);
// Shows the selected reference step in the page's two fields.
void setReference(OutlineWindow& window);

// The library folder's outlines into the library list, then the remembered one (or the first) opened.
void FillLibrary(OutlineWindow& window);
// The same fill as steps for the start-up: one per folder item, then the sort and the open.
std::vector<std::function<void()>> FillLibrarySteps(OutlineWindow& window);
void LibraryList_Change(OutlineWindow& window);
void LibraryList_DoubleClick(OutlineWindow& window);
bool LibraryList_CompareRows(OutlineWindow& window, int row1, int row2, int column, int& result);
bool LibraryList_CellBackgroundPaint(OutlineWindow& window, QPainter& g, int row, int column);
bool LibraryList_CellTextPaint(OutlineWindow& window, QPainter& g, int row, int column);

// The reference page's toggle between the step's outline content and its script, and its icon.
void ToggleReference(OutlineWindow& window);
void UpdateRefIcon(OutlineWindow& window);

// The reference step list's handlers.
void ReferenceList_Change(OutlineWindow& window);
bool ReferenceList_CellBackgroundPaint(OutlineWindow& window, QPainter& g, int row, int column);
bool ReferenceList_CellTextPaint(OutlineWindow& window, QPainter& g, int row, int column);
bool ReferenceList_MouseDown(OutlineWindow& window);

// A selected row's gradient over the row height, blended line by line, with the edge line on top.
void paintSelection(QPainter& g, int height, const QColor& first, const QColor& last, const QColor& edge);

// The texts the page shows when no outline can be shown.
inline const QString messageStyle = QStringLiteral("1|10000000000000110000.000.00\u00AC");
inline const QString noValidFiles = QStringLiteral("No Valid Reference Files Available.");
inline const QString noFiles = QStringLiteral("No Reference Files Available.");
inline const QString checkExtension =
    QStringLiteral("Check you have Reference Outlines with (.slr) extensions in your Library Folder.");
QString olderVersionText();

// The Base64 text, in lines of 76 characters, the preference "lastRef" keeps of a save info.
QString lastRefText(const QString& saveInfo);

} // namespace ReferenceOutlines

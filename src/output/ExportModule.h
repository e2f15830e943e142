#pragma once

#include "output/CapitalsCopy.h"
#include "output/ExportJob.h"
#include "output/GatheredText.h"
#include "output/WidthTables.h"
#include "platform/Dictionary.h"
#include "platform/FolderItem.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <QVariant>

#include <array>
#include <memory>

class Listbox;
class Picture;

// Text-and-style operations of the output: a styled text travels as its text and its style string of
// position-keyed records, each "position|flags¬".
namespace ExportModule {

// Removes trailing carriage returns, each with the last record of style; at most count of them when
// count is above 0, every one otherwise.
void chopLastBreak(QString& text, QString& style, int count);

// The style string with every record's position moved by offset when it lies after after; empty
// records are dropped.
QString getStyle(const QString& style, int offset, int after);
// The style string without the records that start after cutPos; kept records keep their start.
QString chopStyle(const QString& style, int cutPos);

// Starts an export's run: the gathered text emptied, the body font, page, header, footer and scene-number
// measures of the kind taken from the main window and the preferences, the status bar a progress display
// (ExportModuleReset.cpp), the run's plain-text encoding fixed. finalizeExport ends the busy state again.
void resetExport(ExportJob& run);

// Measures the run's character widths (ExportModuleWidths.cpp) in the font and size, with the line height
// and the widths of "(" and " ".
void createFontArrays(ExportJob& run, const QString& font, int size);
// The width of the gathered text's character at position; upper measures it in capitals.
int getStringWidth(ExportJob& run, int position, bool upper);

// The gathered text's operations (ExportModuleGathered.cpp). chopPropsBreak also fixes propsCount at
// the trimmed text's length.
void setProps(ExportJob& run, const QString& text, const QString& style);
void chopPropsBreak(ExportJob& run);
void addStepEnd(ExportJob& run, int pos);
void resetBreakProps(ExportJob& run);
void setBreakProps(ExportJob& run, int first, int column, int last);
void resetStyle(ExportJob& run, const Listbox& list, int row, int column, bool own);
QString parseStyle(ExportJob& run, const QString& style, bool forceBold, bool forceUnderline,
                   bool forceColor);

// Gathers the run's ticked steps of the Outline, Script or Notes report into the export's text: PowerView
// headings, step headings and the step texts of the column, each break carrying the format of the
// paragraph after it (ExportModuleOutline.cpp). passes scales the progress maximum.
void buildOutlineData(ExportJob& run, int column, int passes);

// Loads the header and footer of the report kind as the options ask and returns the step column the
// kind exports (3, 6, 8; 0 for other kinds); setHF replaces the tags of an RTF header ("header") or
// footer (any other part) and keeps its style string in step (ExportModuleHeaderFooter.cpp).
int buildHFData(ExportJob& run);
// The header, footer and report of a paged document (RTF, PDF, FDX) of the Outline, Script or Notes
// report, which opens with the title page when it is ticked; passes scales the progress maximum.
void buildPagedOutlineData(ExportJob& run, int passes);
void setHF(ExportJob& run, const QString& text, const QString& style, const QString& part);

// A report label and its separator: a TAB for "rtf" and "pdf", else the fill repeated up to the width.
QString padRight(const GatheredText& gathered, const QString& text, int width, const QString& fill);

// The story task and character profile reports of the run's ticks (TaskReport.h, ProfileReport.h); shares
// is the number of progress shares the whole export spends.
void buildTaskData(ExportJob& run, int shares);
void buildProfileData(ExportJob& run);
// The character arc report of the ticked characters and steps (ArcReport.h).
void buildArcData(ExportJob& run);

// Layout lookups on the gathered text (ExportModuleMetrics.cpp); the PDF and HTML writers lay out this
// text too. Margins are in pixels at zoom 1.
int getLastBreak(const ExportJob& run, int position);
int getSceneNumber(const ExportJob& run, int position);
int getLM(const ExportJob& run, int position, bool script);
int getRM(const ExportJob& run, int position, bool script);
int getlsValue(const ExportJob& run, int position);
// The header and footer bands' reach past the margins of a scheduling run ("sex") or of paged text.
int getHeaderOffset(const ExportJob& run);
int getFooterOffset(const ExportJob& run);

// Lays the converted text out into lines and pages in the export font, with smart page breaks for the
// scheduling export; plainWrap makes one line of every paragraph.
void pageWrap(ExportJob& run);
void plainWrap(ExportJob& run);

// The scheduling file (ScheduleBuilder.h): its fixed head, and the gathered script laid out and written
// whole into ExportFile; False when the layout has no line or the file cannot be written.
QByteArray getScheduleHeader();
bool buildSchedule(ExportJob& run);

// The export writers the main window's deferred actions run over the job the wizard posted
// (ExportModuleTextWriters.cpp, ExportModuleHtmlWriters.cpp, ExportModuleRtfWriters.cpp,
// ExportModulePdfWriters.cpp, ExportModuleSchedule.cpp).
void exportOutlineTXT(ExportJob& run);
void exportTasksTXT(ExportJob& run);
void exportProfileTXT(ExportJob& run);
void exportArcTXT(ExportJob& run);
void exportOutlineHTML(ExportJob& run);
void exportTasksHTML(ExportJob& run);
void exportProfileHTML(ExportJob& run);
void exportArcHTML(ExportJob& run);
void exportScriptSEX(ExportJob& run);
void exportOutlineRTF(ExportJob& run);
void exportTasksRTF(ExportJob& run);
void exportProfileRTF(ExportJob& run);
void exportArcRTF(ExportJob& run);
void exportOutlinePDF(ExportJob& run);
void exportTasksPDF(ExportJob& run);
void exportProfilePDF(ExportJob& run);
void exportArcPDF(ExportJob& run);
void exportScriptFDX(ExportJob& run);
// The dialogue spotlight of the wizard's character from the run's spotlight lines
// (ExportModuleSpotlightWriters.cpp).
void exportSpotlightTXT(ExportJob& run);
void exportSpotlightRTF(ExportJob& run);
void exportSpotlightHTML(ExportJob& run);
void exportSpotlightPDF(ExportJob& run);

// --- the ZeruDezeri graph's export (ExportModuleZeruDezeri.cpp) ---

// Shows an export's message over the export wizard, which is open while an export runs.
void showMessage(const QString& heading, const QString& explanation);

// What a ZeruDezeri picture is drawn from.
struct ZeruDezeriSources
{
    const Listbox& user;
    const Listbox& reference;
    QString referenceTitle;
    bool referenceAvailable = false;
};

// Draws over the whole picture the graphs of the ticked factors (Action first) in the view the options
// name ("user", "ref", "split"): the user's view whenever no reference outline has steps to show.
void drawViews(Picture& picture, const ZeruDezeriSources& sources, const std::array<bool, 13>& factors,
               const Dictionary<QVariant>& options);
// Asks for the target of the job's action ("Reference", "OutlinePDF", "ScriptFinalDraft", ...) with the
// file's extension added to the chosen name; True when one was chosen. The chosen file is not touched:
// each writer replaces it whole (ExportModuleTarget.cpp).
bool getExportFile(ExportJob& run, const QString& action);
// The 700 x 525 picture of the run's ticked factors in the view the options choose.
std::shared_ptr<Picture> createGraph(const ExportJob& run, const ZeruDezeriSources& sources);
// Builds the picture and saves it whole into ExportFile in the format its extension names; a failure
// leaves an older file as it was.
void exportZeruDezeri(ExportJob& run, const ZeruDezeriSources& sources);
// Ends the export's busy state, then stores, opens or reports the file the writer committed in this run;
// a run that committed nothing does none of it.
void finalizeExport(const ExportJob& run, const QString& action, const QString& extension);
void checkExportFile(const ExportJob& run, const QString& action);
// Remembers the options of a finished export under its preference ("ExportOutline" for the three outline
// kinds), the run's split choice of HTML pages and the custom colour under "ExportColor"
// (ExportModulePrefs.cpp).
void savePrefs(const ExportJob& run, const QString& action);
// "1" when the export options hold the key as True, "0" otherwise.
QString getExportValue(const ExportJob& run, const QString& key);
// The failure of a run whose target file could not be created.
void errorMessage(const ExportJob& run);

// One wrapped line with the fill columns that place it on the page in front of it (code 0 when the
// options hold "html", blanks otherwise) and a "Script" heading's scene numbers in its margins.
QString padLine(ExportJob& run, const QString& line, int lineNumber, int lineStart, int lastBreak);

} // namespace ExportModule

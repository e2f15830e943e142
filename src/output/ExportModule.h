#pragma once

#include "output/GatheredText.h"
#include "platform/Dictionary.h"
#include "platform/FolderItem.h"

#include <QList>
#include <QMap>
#include <QString>
#include <QStringList>
#include <QVariant>

#include <array>
#include <functional>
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

// The text the current export gathered, with its kind (the wizard's choice: "Outline", "Script", "Notes",
// "Profile", "Arc", "Spotlight", "ZeruDezeri" or "Tasks") and options; each back end's scene headings.
inline GatheredText gathered;
inline QString& exportAction = gathered.action;
inline Dictionary<QVariant>& exportDictionary = gathered.options;
inline QList<int> sceneNumbers;

// Where PowerView blocks and sub-blocks start, by 0-based step row, with their names; and every block and
// sub-block as name, TAB, nine colour digits, in list order. Rebuilt before every print and export.
inline QMap<int, QString> PVParentDict;
inline QMap<int, QString> PVSubDict;
inline QStringList PVArray;
void setPVDicts();

// The page's margins in pixels at zoom 1, the body font and size and the header and footer sizes, set by
// the export's reset; the body's line height, set with the width tables.
inline int leftMargin = 0;
inline int rightMargin = 0;
inline int TopMargin = 0;
inline int BottomMargin = 0;
inline QString exportFont;
inline int exportSize = 12;
inline int hSize = 12;
inline int fSize = 12;
inline int lineHeight = 0;

// The gathered text's operations (ExportModuleGathered.cpp).
void setProps(const QString& text, const QString& style);

// Layout lookups on the gathered text (ExportModuleMetrics.cpp); the PDF and HTML writers lay out this
// text too. Margins are in pixels at zoom 1.
int getLastBreak(int position);
int getSceneNumber(int position);
int getLM(int position, bool script);
int getRM(int position, bool script);
int getlsValue(int position);
// The header and footer bands' reach past the margins of a scheduling run ("sex") or of paged text.
int getHeaderOffset();
int getFooterOffset();

// --- the ZeruDezeri graph's export (ExportModuleZeruDezeri.cpp) ---

// The export under way: the target chosen, its extension (".jpg" or ".bmp") and the factors ticked in
// its list, Action first.
inline FolderItem ExportFile;
inline QString exportExtension;
inline std::array<bool, 13> exportFactors{};

// The save dialog: its title and the suggested name in, the chosen path out (empty: cancelled).
inline std::function<QString(const QString& title, const QString& suggested)> chooseSaveFile;
// Opens a written file ("launchExport"); tests replace it.
inline std::function<void(const QString& path)> openExportedFile;
// The message of a finished export; tests replace it.
inline std::function<void(const QString& heading, const QString& explanation)> showExportMessage;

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
// Asks for the target of the action ("ZeruDezeri"); True when one was chosen.
bool getExportFile(const QString& action);
// The 700 x 525 picture of the ticked factors in the view the options choose.
std::shared_ptr<Picture> createGraph(const ZeruDezeriSources& sources);
// Builds the picture and saves it whole into ExportFile in the format its extension names; a failure
// leaves an older file as it was.
void exportZeruDezeri(const ZeruDezeriSources& sources);
void finalizeExport(const QString& action, const QString& extension);
void checkExportFile(const QString& action);
void savePrefs(const QString& action);
void errorMessage();

// --- the laid-out lines the HTML writer walks ---

// The 1-based start of each laid-out line of the gathered text: element 0 holds no line, the last element
// is a sentinel one past the text's end; lines is their number.
inline QList<int> nLines;
inline int lines = 0;
// The page width and the widths of " " (one fill column) and "(" in pixels of the layout font.
inline int pageWidth = 612;
inline int spaceWidth = 0;
inline int bracketWidth = 0;
// One wrapped "Script" line with the indent that places it on the page in front of it: fill columns of
// code 0 when the options hold "html", blanks otherwise.
QString padLine(const QString& line, int lineNumber, int lineStart, int lastBreak);

// The export wizard's "Split into multiple HTML pages", set before every dispatch and read at write time.
inline bool splitHTML = true;

// --- the dialogue spotlight's lines record ---

// The lines of the output wizards' last spotlight collection and the y of each in its preview, kept
// parallel; the spotlight print and exports read the lines.
inline QStringList spotlightLines;
inline QList<int> spotlightLinesY;

} // namespace ExportModule

#pragma once

#include "platform/FolderItem.h"

#include <QList>
#include <QSet>
#include <QString>
#include <QStringList>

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

// --- the ZeruDezeri graph's export (ExportModuleZeruDezeri.cpp) ---

// The export under way: the target chosen, its extension (".jpg" or ".bmp"), the wizard's options by
// key ("jpg", "bmp", "user", "ref", "split", "color") and the factors ticked in its list, Action first.
inline FolderItem ExportFile;
// The kind the export wizard chose: "Outline", "Script", "Notes", "Profile", "Arc", "Spotlight",
// "ZeruDezeri" or "Tasks".
inline QString exportAction;
inline QString exportExtension;
inline QSet<QString> exportDictionary;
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
               const QSet<QString>& options);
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

// --- the dialogue spotlight's lines record ---

// The lines of the output wizards' last spotlight collection and the y of each in its preview, kept
// parallel; the spotlight print and exports read the lines.
inline QStringList spotlightLines;
inline QList<int> spotlightLinesY;

} // namespace ExportModule

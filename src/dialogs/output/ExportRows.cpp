/*
 * Turns an export kind and the format option ticked for it into two names: the request that picks
 * the save dialog's file and the action posted to the main window. The lookup walks a fixed table
 * from the top and stops at the first row that fits, so the order of the rows is part of the
 * result. The table is built on the first call and only read after that.
 */
#include "dialogs/output/ExportRows.h"

#include <QStringList>

namespace {

// One line of the table. A row fits when its kinds hold the wanted kind and its format is empty or
// is a key of the options.
struct TableRow
{
    QStringList kinds;
    // Empty: the kind alone decides (the graph's picture format is read by its own export).
    QString format;
    QString request;
    QString action;
};

// Outline, Script and Notes share the "Outline" names: the request and the export tell them apart by the
// kind itself.
const QList<TableRow>& table()
{
    const QStringList outlines = {QStringLiteral("Outline"), QStringLiteral("Script"),
                                  QStringLiteral("Notes")};
    const auto one = [](const char* kind) { return QStringList{QLatin1String(kind)}; };
    const auto row = [](const QStringList& kinds, const char* format, const char* request,
                        const char* action) {
        return TableRow{kinds, QLatin1String(format), QLatin1String(request), QLatin1String(action)};
    };
    // The request and the action are separate columns because they can differ: "Script" with "fdx"
    // asks for "ScriptFinalDraft" but posts "ScriptFDX". The "slr" row has to stay above the
    // outline rows, since they would win if "text" were also present.
    static const QList<TableRow> rows = {
        row(one("Outline"), "slr", "Reference", "Reference"),
        row(outlines, "text", "OutlineTXT", "OutlineTXT"),
        row(one("Spotlight"), "text", "SpotlightTXT", "SpotlightTXT"),
        row(one("Tasks"), "text", "TasksTXT", "TasksTXT"),
        row(one("Profile"), "text", "ProfileTXT", "ProfileTXT"),
        row(one("Arc"), "text", "ArcTXT", "ArcTXT"),
        row(outlines, "rtf", "OutlineRTF", "OutlineRTF"),
        row(one("Tasks"), "rtf", "TasksRTF", "TasksRTF"),
        row(one("Spotlight"), "rtf", "SpotlightRTF", "SpotlightRTF"),
        row(one("Profile"), "rtf", "ProfileRTF", "ProfileRTF"),
        row(one("Arc"), "rtf", "ArcRTF", "ArcRTF"),
        row(outlines, "html", "OutlineHTML", "OutlineHTML"),
        row(one("Spotlight"), "html", "SpotlightHTML", "SpotlightHTML"),
        row(one("Tasks"), "html", "TasksHTML", "TasksHTML"),
        row(one("Arc"), "html", "ArcHTML", "ArcHTML"),
        row(one("Profile"), "html", "ProfileHTML", "ProfileHTML"),
        row(outlines, "pdf", "OutlinePDF", "OutlinePDF"),
        row(one("Script"), "fdx", "ScriptFinalDraft", "ScriptFDX"),
        row(one("Script"), "sex", "ScriptSchedule", "ScriptSEX"),
        row(one("Spotlight"), "pdf", "SpotlightPDF", "SpotlightPDF"),
        row(one("Tasks"), "pdf", "TasksPDF", "TasksPDF"),
        row(one("Arc"), "pdf", "ArcPDF", "ArcPDF"),
        row(one("Profile"), "pdf", "ProfilePDF", "ProfilePDF"),
        row(one("ZeruDezeri"), "", "ZeruDezeri", "ZeruDezeri"),
    };
    return rows;
}

} // namespace

namespace ExportRows {

std::optional<ExportRow> find(const QString& kind, const Dictionary<QVariant>& options)
{
    for (const TableRow& row : table()) {
        // HasKey looks at the presence of the format, not at its value, so an unticked format has
        // to be removed from the options and not stored as false.
        if (row.kinds.contains(kind) && (row.format.isEmpty() || options.HasKey(row.format)))
            return ExportRow{row.request, row.action};
    }
    // "Notes" with only "fdx" ends here, and the export then stops before a job is made.
    return std::nullopt;
}

} // namespace ExportRows

#pragma once

#include "platform/Dictionary.h"

#include <QString>
#include <QVariant>

#include <optional>

// What an export asks the save dialog for and the deferred action it posts to the main window.
struct ExportRow
{
    QString request;
    QString action;
};

// The export table: the kind and the file format chosen give the file request and the action name.
namespace ExportRows {

// The first row that the kind and the options' format choose, in the table's order (so a reference
// outline is found before the outline's plain text); none when no row names the pair.
std::optional<ExportRow> find(const QString& kind, const Dictionary<QVariant>& options);

} // namespace ExportRows

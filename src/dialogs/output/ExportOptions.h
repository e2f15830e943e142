#pragma once

#include "dialogs/output/OptionPage.h"
#include "platform/Dictionary.h"

#include <QVariant>

// The export wizard's options, as pure functions of the report kind and the options held so far.
namespace ExportOptions {

// What setOptions builds at a page index: the format page at 0, the options page at 2 (and at 1 for
// "Tasks"), nothing elsewhere. remembered is "ExportColor", the swatch's colour when options hold none.
OptionPage page(const QString& kind, int index, const Dictionary<QVariant>& options,
                const QColor& remembered);
// The options a kind starts from: its remembered flag string read position by position, with "color".
Dictionary<QVariant> values(const QString& kind, const QString& flags, const QColor& colour);

} // namespace ExportOptions

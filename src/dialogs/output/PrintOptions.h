#pragma once

#include "dialogs/output/OptionPage.h"
#include "platform/Dictionary.h"

#include <QVariant>

// The print wizard's options, as pure functions of the report kind and the options held so far. Print
// tests no file format: every page offers all of its kind's items.
namespace PrintOptions {

// What setOptions builds at a page index: the options page at 1 (and at 0 for "Tasks"), nothing elsewhere.
// remembered is "PrintColor", the swatch's colour when options hold none.
OptionPage page(const QString& kind, int index, const Dictionary<QVariant>& options,
                const QColor& remembered);
// The options a kind starts from: its remembered flag string read position by position, with "color".
Dictionary<QVariant> values(const QString& kind, const QString& flags, const QColor& colour);

} // namespace PrintOptions

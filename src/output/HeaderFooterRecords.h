#pragma once

#include "app/charProps.h"

#include <QList>
#include <QString>

// The records of a header or footer line: one per character from 1 (element 0 a default record), the
// line one paragraph starting at character 1. Each style record's character style holds up to the next
// record's start, the last one's to the line's end; only a record at 1 sets the paragraph's alignment,
// element, spacing and margins. A record outside the text is damage in a stored setting and is skipped.
namespace HeaderFooterRecords {

QList<charProps> read(const QString& text, const QString& style);

} // namespace HeaderFooterRecords

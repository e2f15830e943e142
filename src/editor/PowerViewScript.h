#pragma once

#include "app/charProps.h"

#include <QString>

#include <vector>

// The PowerView list's reading of a script's style string: which characters start a paragraph, and of
// which element. The list shows a script flattened by element (ListCanvas::parseScript).
namespace PowerViewScript {

// Marks the paragraph breaks of the style's records on the list's records (index i for character i):
// isLineBreak and element, nothing else. A record the style reader cannot read, or placed outside the
// text, is skipped. A first paragraph emptied by an edit is marked on record 0, before the text.
void readBreaks(std::vector<charProps>& records, const QString& text, const QString& style);

} // namespace PowerViewScript

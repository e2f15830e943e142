/*
 * Passes each style string straight to PowerViewScript::readBreaks, keeping no state.
 */
#include "editor/PowerViewStyleLink.h"

#include "editor/PowerViewScript.h"

void PowerViewStyleLink::readStyle(std::vector<charProps>& records, const QString& text, const QString& style)
{
    PowerViewScript::readBreaks(records, text, style);
}

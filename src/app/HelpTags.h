#pragma once

#include <QString>

// The help tags of the main window's self-drawn controls: a short text beside the pointer.
namespace HelpTags {

// Shows the text at a screen position; an empty text shows nothing.
void ShowTag(int x, int y, const QString& text);
void HideTag();

} // namespace HelpTags

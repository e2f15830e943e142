#pragma once

#include <QString>

class QWidget;

// The help tags of the self-drawn toolbars and the view divider: a short plain text whose top-left corner
// sits 15 pixels right of the pointer. One tag at a time; it goes on HideTag, with the next tag, or when
// the program stops being the active one.
namespace HelpTags {

// Shows the text at a screen position; an empty text shows nothing and leaves a tag on screen in place.
void ShowTag(int x, int y, const QString& text);
void HideTag();

// The tag on screen, or nullptr.
QWidget* shownTag();

} // namespace HelpTags

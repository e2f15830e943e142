#pragma once

#include <QString>

class QWidget;

// The help tags of the self-drawn toolbars and the view divider: a short plain text whose top-left corner
// sits 15 pixels right of the pointer. One tag at a time; it goes on HideTag, with the next tag, when the
// widget that showed it or that widget's window is hidden, closed or destroyed, or when the program stops
// being the active one.
namespace HelpTags {

// Shows the owner's text at a screen position; an empty text shows nothing and leaves a tag on screen in
// place.
void ShowTag(QWidget& owner, int x, int y, const QString& text);
void HideTag();

// The tag on screen, or nullptr.
QWidget* shownTag();

} // namespace HelpTags

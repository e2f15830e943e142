#pragma once

#include <QChar>
#include <QList>
#include <QString>

class QAction;
class QWidget;

// Access keys: the letter after a caption's "&", underlined, that chooses a menu item or presses a button
// from the keyboard ("&&" stands for a plain ampersand).
namespace Mnemonics {

// The caption's access key in lower case; null when it has none.
QChar accessKey(const QString& caption);

// The caption as it is shown, without the access key's marker.
QString shownText(const QString& caption);

// The caption with an access key not among `taken` (lower-case letters), which it joins: its own when it
// has one, else the first free initial of a word, else the first free letter. Unchanged when every
// letter is taken.
QString withAccessKey(const QString& caption, QString& taken);

// Gives every shown item of one menu, or of the menu bar's titles, an access key unique among them. An item
// keeps a key of its own unless an item above it brought that key first; captions the program set since the
// last call are taken as it set them, so an item hidden or shown between two calls gives or takes no key
// for good.
void give(const QList<QAction*>& items);

// Gives every button (push, check or radio), titled group and tab of the window an access key unique among
// what it shows with it. The keys of its labels' fields and of its menu bar are kept, and so is a key a
// caption brings of its own unless one shown with it brought it first; a destructive button's own key gives
// way to any other's. Captions the program set since the last call are taken as it set them.
void give(QWidget& window);

// Whether the control's captions differ from what the last give left on them (a caption set anew, a tab
// or control added), so that its window's keys are to be given again.
bool captionsChanged(const QWidget& control);

} // namespace Mnemonics

#pragma once

#include <QString>

class QKeyEvent;
class QScrollBar;

// The self-drawn views' scroll keys: the framework names the arrows, page keys, Home and End by control
// codes (30, 31, 11, 12, 1, 4); each moves the view's scroll bar by a line, a page or to an end.
namespace ScrollKeys {

// The key's text, with the scroll keys as their control codes.
QString keyText(const QKeyEvent& event);
// Moves the scroll bar for a scroll key; any other key leaves it.
void scroll(QScrollBar& bar, const QString& key);

} // namespace ScrollKeys

/*
 * Maps scroll keys to one-character control codes and applies such codes to a scroll bar, so a
 * view can pass keys on as plain text.
 */
#include "controls/ScrollKeys.h"

#include <QKeyEvent>
#include <QScrollBar>

namespace ScrollKeys {

QString keyText(const QKeyEvent& event)
{
    switch (event.key()) {
    case Qt::Key_Up:
        return QString(QChar(30));
    case Qt::Key_Down:
        return QString(QChar(31));
    case Qt::Key_PageUp:
        return QString(QChar(11));
    case Qt::Key_PageDown:
        return QString(QChar(12));
    case Qt::Key_Home:
        return QString(QChar(1));
    case Qt::Key_End:
        return QString(QChar(4));
    default:
        return event.text();
    }
}

// Only the first character counts. Qt keeps setValue within the bar's range, so no step needs a
// check: from 5 with a line step of 20, Up asks for -15 and a bar starting at 0 stops at 0.
void scroll(QScrollBar& bar, const QString& key)
{
    if (key.isEmpty())
        return;
    switch (key.front().unicode()) {
    case 30:
        bar.setValue(bar.value() - bar.singleStep());
        break;
    case 31:
        bar.setValue(bar.value() + bar.singleStep());
        break;
    case 11:
        bar.setValue(bar.value() - bar.pageStep());
        break;
    case 12:
        bar.setValue(bar.value() + bar.pageStep());
        break;
    case 1:
        bar.setValue(0);
        break;
    case 4:
        bar.setValue(bar.maximum());
        break;
    default:
        break;
    }
}

} // namespace ScrollKeys

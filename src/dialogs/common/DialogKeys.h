#pragma once

#include <QAbstractButton>
#include <QKeyEvent>

namespace DialogKeys {

// A dialog's keys that no control took: Escape presses Cancel, Return or Enter presses OK. Answers
// whether the key was one of them, so the caller passes every other key on.
inline bool pressDefaultButton(const QKeyEvent& event, QAbstractButton& ok, QAbstractButton& cancel)
{
    switch (event.key()) {
    case Qt::Key_Escape:
        cancel.click();
        return true;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        ok.click();
        return true;
    default:
        return false;
    }
}

} // namespace DialogKeys

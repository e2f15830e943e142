#pragma once

#include <QApplication>
#include <QKeyEvent>

// Escape while a drop-down list is open belongs to the list. The list closes itself on the key's shortcut
// query but leaves the query open, so a window-wide Escape would then close the window as well: this
// filter answers the query for the open list first.
class ListEscape : public QObject
{
public:
    // Installed once, for the whole program.
    static void install()
    {
        static const bool installed = [] {
            qApp->installEventFilter(new ListEscape(qApp));
            return true;
        }();
        (void)installed;
    }

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::ShortcutOverride && QApplication::activePopupWidget() &&
            static_cast<QKeyEvent*>(event)->matches(QKeySequence::Cancel))
            event->accept();
        return false;
    }

private:
    using QObject::QObject;
};

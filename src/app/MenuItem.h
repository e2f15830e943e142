#pragma once

#include <QAction>

// One item of the menu bar: a menu title, a submenu, a command or a separator, known by its object name.
// The Quit, Preferences and About items are of the subclasses that the desktop places by their role.
class MenuItem : public QAction
{
    Q_OBJECT

public:
    explicit MenuItem(const QString& text, QObject* parent = nullptr);

    // Turns an item whose caption is "-" into a separator line. The caption goes: the desktop's menu
    // style draws a separator's text beside its line.
    static void makeSeparator(QAction& item);
};

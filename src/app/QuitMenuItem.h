#pragma once

#include "app/MenuItem.h"

// The File menu's Quit item.
class QuitMenuItem : public MenuItem
{
    Q_OBJECT

public:
    explicit QuitMenuItem(const QString& text, QObject* parent = nullptr);
};

#pragma once

#include "app/MenuItem.h"

// The Options menu's Preferences item.
class PrefsMenuItem : public MenuItem
{
    Q_OBJECT

public:
    explicit PrefsMenuItem(const QString& text, QObject* parent = nullptr);
};

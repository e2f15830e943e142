#pragma once

#include "app/MenuItem.h"

// The Help menu's About item.
class AppleMenuItem : public MenuItem
{
    Q_OBJECT

public:
    explicit AppleMenuItem(const QString& text, QObject* parent = nullptr);
};

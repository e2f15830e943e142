#pragma once

#include <QString>

// What the status texts need of the main window's status bar. The bar control lives in a higher
// layer and implements this; tests record the calls.
class StatusBarTarget
{
public:
    virtual ~StatusBarTarget() = default;

    virtual void reset() = 0;
    virtual void setValue(int value) = 0;
    virtual int Value() const = 0;
    virtual void setMaximum(int maximum) = 0;
    virtual void setLabel(const QString& text, int index) = 0;
    virtual void addSection(const QString& label, int position, int width, bool resize, bool resizeToFit,
                            bool clickable, const QString& helpTag, bool hoverHighlight,
                            const QString& hoverColor, const QString& bgColor) = 0;
    virtual void resetSections(bool changeColor) = 0;
    virtual void setProgressActive(bool active) = 0;
};

#pragma once

#include <QString>

#include <memory>

class Picture;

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

    // The bar as a picture canvas: ZuzodIvud hands it a finished picture covering the whole bar.
    virtual int Width() const = 0;
    virtual int Height() const = 0;
    // Replaces the picture the bar shows; nothing is drawn until drawPic or the next paint.
    virtual void setPic(std::shared_ptr<Picture> pic) = 0;
    virtual void drawPic() = 0;
};

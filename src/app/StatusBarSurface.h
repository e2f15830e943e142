#pragma once

#include <memory>

class Picture;

// The status bar as a picture canvas: code below the controls layer hands it a finished picture that
// covers the whole bar and has it drawn at once.
class StatusBarSurface
{
public:
    virtual ~StatusBarSurface() = default;

    virtual int Width() const = 0;
    virtual int Height() const = 0;
    // Replaces the picture the bar shows; nothing is drawn until drawPic or the next paint.
    virtual void setPic(std::shared_ptr<Picture> pic) = 0;
    virtual void drawPic() = 0;
};

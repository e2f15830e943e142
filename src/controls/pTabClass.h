#pragma once

#include <QPointer>
#include <QStackedWidget>
#include <QString>

#include <memory>

class Picture;

// One tab of a panel tab strip: its caption, its selected and off pictures, where the strip placed it and
// the page of a page panel it shows.
class pTabClass
{
public:
    // Fills this tab and returns it. size 0 makes a small tab (78 by 20), any other value a large one (104 by
    // 30).
    pTabClass& NewTab(const QString& text, QStackedWidget* boundTo, int index, int size);

    int x = 0;
    int y = 0;
    std::shared_ptr<Picture> ImageSelected;
    std::shared_ptr<Picture> ImageOff;
    QString Text;
    bool Selected = false;
    QPointer<QStackedWidget> BoundTo;
    int Index = 0;
};

// The sizes of the two kinds of tab and how their captions are placed, shared with the strip.
namespace TabFaces {

struct Size
{
    int width;
    int height;
    int textSize;
    const char* selectedBackground;
    const char* offBackground;
};

const Size& forSize(int size);
// Draws the caption centred in the tab picture in the interface font, bold.
void drawCaption(Picture& picture, const QString& text, const Size& size);

} // namespace TabFaces

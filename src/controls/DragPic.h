#pragma once

#include <QColor>
#include <QString>

#include <memory>

class Picture;

// One card of the step-card canvas: its place on the sheet of all cards, its texts and its cached picture.
// Help tags, the enlarged card and the dragged copy are cards too, always behind the grid cards.
struct DragPic
{
    std::shared_ptr<Picture> image; // nil until first drawn; laying the card out again drops it
    int x = 0;
    int y = 0;
    QString title;
    QColor headerColor;
    QString content;
    int index = 0; // the step (or scene) row the card stands for
    bool hTag = false;
    int row = 1; // grid row, from 1
    int width = 0;
    int height = 0;
};

#pragma once

#include <QColor>
#include <QString>
#include <QStringList>

#include <memory>
#include <vector>

class Picture;

// One row of a ListCanvas: a parent row (one item, its header text and further cells), a child row (one
// wrapped line of its parent's cell in the current view) or a plain row. Positions are counted from 1
// in UTF-16 units of the parent's cell.
struct rowProps
{
    QString text;
    int height = 0;
    bool child = false;
    bool expanded = false;
    QString textFont;
    int textSize = 0;
    QStringList cells;
    QColor textColor;
    QColor bgColor;
    int cellCount = 0;
    bool parent = false;
    int parentRow = 0;
    int index = 0;
    std::vector<int> nLines;
    int firstChar = 0;
    int lastChar = 0;
    int Y = 0;
    std::shared_ptr<Picture> rowPicture;
    bool parsed = false;
};

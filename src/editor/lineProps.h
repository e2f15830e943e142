#pragma once

#include "app/charProps.h"

#include <QList>
#include <QString>

#include <memory>

class Picture;

// The cache record of one drawn line: its picture and the state it was drawn from, so that the next
// render can reuse the picture when nothing that shows has changed.
class lineProps
{
public:
    lineProps() = default;
    // Keeps the display fields and the spelling marks of the given copies of the line's records.
    lineProps(const QString& text, std::shared_ptr<Picture> linePic, QList<charProps> props,
              const QString& XOffset, int lsValue, int sbValue, const QString& LM, const QString& RM, bool AC,
              int Y, bool emptyStep);

    QString text;
    std::shared_ptr<Picture> linePic;
    QList<charProps> props;
    QString XOffset;
    int lsValue = 0;
    int sbValue = 0;
    QString LM;
    QString RM;
    bool AC = false;
    int Y = 0;
    bool emptyStep = false;
    // Where the line began when it was drawn, and how far that lay from the text's end: an edit after the
    // line leaves the first as it was, an edit before it the second.
    int start = 0;
    int startFromEnd = 0;
    // The offset in the line of the spelling mark the picture leaves out because the caret was in its
    // word, -1 when it leaves out none.
    int hiddenMark = -1;
};

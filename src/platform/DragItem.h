#pragma once

#include <QString>

class QMimeData;

// What a drop from another control or program hands a field: plain text or nothing. Rich text, links and
// files count as no text, so a drop can never bring more than the characters a writer sees.
struct DragItem
{
    bool TextAvailable = false;
    QString Text;

    // Whether a drag offers plain text. Qt's hasText also answers yes for a list of links or files, whose
    // paths are not the writer's words.
    static bool offersText(const QMimeData* data);
    // The plain text of a drag's data, exactly as offered (line ends untouched).
    static DragItem fromMimeData(const QMimeData* data);
};

#pragma once

#include "app/charProps.h"

#include <QList>
#include <QString>

// The header or footer band of a body page as print, preview and PDF lay it out: whether the page shows
// it, its tags filled with the page's values, one record per character and where the band starts; each
// back end only measures and draws it.
class HeaderFooterBand
{
public:
    // How the run numbers its pages: a "Script" run numbers from its first page and shows a band on
    // its first page only when the script field asks for it.
    struct Numbering
    {
        bool script = false;
        int firstPage = 1;
        int Pages = 0;
    };

    // Fills the band of the page from the stored text and style; false when the page shows none.
    bool create(const QString& text, const QString& style, int pageNumber, bool header,
                const Numbering& numbering);
    // Only the first record opens a paragraph, so the run at 1 sets the band's alignment and every later run
    // is a character style run.
    void setHFProps(const QString& text, const QString& style);
    // Where a band of the width starts between the margins, by the alignment of its paragraph.
    double startX(double pageRight, int left, int right, double width) const;

    // The band being drawn, its records, their upper bound, and whether a run after the first is bold.
    QString HFText;
    QString HFData;
    QList<charProps> HFProps{charProps{}};
    int HFCount = 0;
    bool HFBold = false;
};

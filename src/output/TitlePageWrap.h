#pragma once

#include "app/charProps.h"

#include <QList>
#include <QString>

#include <functional>

class WidthTables;

// The title page's text broken into lines and the lines into title pages, the same for print, preview and
// PDF: each back end hands in its own snapshot of the title-page field, wrap tables and page, and receives
// its own results. Only carriage returns, the line's width and the page's height end lines and pages.
// Positions are 1-based UTF-16 indices, as in the records; lengths in pixels of the unzoomed page.
class TitlePageWrap
{
public:
    struct Inputs
    {
        const QString& text;
        const QList<charProps>& props;
        // The last record index: records above it are never read.
        int count = 0;
        WidthTables& widths;
        int lineHeight = 0;
        int pageWidth = 0;
        int pageHeight = 0;
        int topMargin = 0;
        int bottomMargin = 0;
        // The title-page field's own side margins, every paragraph's default.
        int fieldLeftMargin = 0;
        int fieldRightMargin = 0;
        int dpi = 0;
    };

    struct Results
    {
        QList<int>& nLines;
        QList<int>& PageAtLine;
        QList<int>& styledLines;
        int& lines;
        int& Pages;
    };

    TitlePageWrap(const Inputs& inputs, const Results& results);
    void run();

    // The paragraph record carrying the format of the line starting at a position: the nearest break at or
    // before it, 1 when there is none.
    static int lastBreak(const QList<charProps>& props, int count, int position);
    // A drawn line: the text without its trailing white space (the paragraph's carriage return included).
    static QString withoutTrailingSpace(const QString& line);
    // The width each space of a justified wrapped line gets so that the line fills usable: the room its
    // other characters leave, shared among its spaces. A line without a space keeps its characters' own
    // widths (spaceWidth). The line's first count characters stand in text from the 1-based start on;
    // widthAt gives a character's width by its position.
    static double justificationGap(const QString& text, int start, int count, double usable,
                                   double spaceWidth, const std::function<double(int)>& widthAt);

private:
    const charProps& record(int position) const;
    int width(int position) const;
    bool isBreakOpportunity(int position) const;
    void takeParagraphFormat(int position);
    void visit();
    void endParagraph();
    void wrapLine();
    void markStyled();
    void startLine(int position);

    const Inputs& in;
    const Results& out;
    int n = 0;
    int i = 0;
    int line = 1;
    int lineWidth = 0;
    int nextWidth = 0;
    int lastBreakAt = 0;
    bool styled = false;
    int lineAdvance = 0;
    int availableWidth = 0;
    int lineBottom = 0;
};

#pragma once

#include "app/charProps.h"

#include <QList>
#include <QString>

#include <functional>
#include <memory>
#include <optional>

class CanvasField;
class CanvasFieldModel;
class Picture;

// What page view draws on a page around the text: the header and footer bands with the room they take,
// the continued and (MORE) labels on a page's edges, and the watermark of an empty field.
class FieldPageBands
{
public:
    FieldPageBands(CanvasField& field, const CanvasFieldModel& model);
    ~FieldPageBands();

    // --- the header and footer bands ---
    void setHTextAndStyle(const QString& text, const QString& style);
    void setFTextAndStyle(const QString& text, const QString& style);
    void setHeaderFooter(bool showHeader, bool showFooter);
    // How far a band with its room (and a script field's scene-continued label) reaches past its margin.
    int getHeaderOffset(bool zoomed) const;
    int getFooterOffset(bool zoomed) const;
    // hOffset and fOffset at the field's font and zoom, as a render pass starts.
    void measureBands();
    void drawHeader(Picture& pic, int page, int y);
    void drawFooter(Picture& pic, int page, int y);
    // The picture the bands are measured on, which the line metrics share; made on first use.
    Picture& hfPicture();
    // The rows the shown header and footer take below the page's top and above its bottom, in pixels at
    // the zoom; 0 for a band not shown.
    int hOffset = 0;
    int fOffset = 0;

    // --- the labels on a page's edges ---
    // A label on a page's edge; one without text only sets the weight of the labels after it.
    struct PageLabel
    {
        QString text;
        int x = 0;
        int y = 0;
        bool fromRight = false; // the text ends at x
        std::optional<bool> bold{};
    };
    void drawPageTop(Picture& pic, int topY, int lineStart, int line);
    void drawPageBottom(Picture& pic, int baselineY, int bottomY, int nextLineStart, int nextLine);
    QList<PageLabel> pageTopLabels(int pageWidth, int topY, int lineStart, int line);
    QList<PageLabel> pageBottomLabels(int pageWidth, int baselineY, int bottomY, int nextLineStart,
                                      int nextLine);
    void drawLabels(Picture& pic, const QList<PageLabel>& labels);
    // What the labels draw, as the text picture's record of its decorations keeps it.
    static QString labelsKey(const QList<PageLabel>& labels);
    // Whether the line goes on with the scene of the page before: on page 2 or later, not at a heading.
    bool renderContinued(int line) const;

    // --- the watermark ---
    // The watermark's text size: 16, lowered a step at a time while the wrapped text (its height at a
    // size) is taller than the limit, down to 1, where it is drawn whatever its height.
    static int watermarkTextSize(const std::function<double(int)>& wrappedHeight, int limit);

private:
    void drawBand(Picture& pic, int page, int y, bool header);
    void loadBand(const QString& text, const QString& style, QString& band, QList<charProps>& records);
    int bandExcess(bool zoomed, bool header) const;
    void sceneTopLabels(QList<PageLabel>& labels, int pageWidth, int pageTop, int p, int page);
    // An element's left or right margin in pixels of the page picture.
    int elementMargin(int element, bool right) const;

    CanvasField& mField;
    const CanvasFieldModel& mModel;
    std::unique_ptr<Picture> hfPic;
};

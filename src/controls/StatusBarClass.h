#pragma once

#include "app/StatusBarTarget.h"
#include "controls/picCanvas.h"

#include <memory>
#include <optional>
#include <vector>

class Graphics;
class Picture;

// One section at the right end of the status bar.
struct sbSection
{
    sbSection(const QString& label, int width, bool resize, bool resizeToFit, bool clickable,
              const QString& helpTag, bool hoverHighlight, const QString& hoverColor, const QString& bgColor);

    QString label;
    int width = 0;
    // checkSize may change the width.
    bool resize = false;
    // checkSize may jump the width straight to the label's width plus 30.
    bool resizeToFit = false;
    // The width given when the section was added; checkSize shrinks back to it.
    int startWidth = 0;
    // x of the left edge, written at every drawing.
    int left = 0;
    QString helpTag;
    // Takes part in hover help and clicks; other sections are invisible to the mouse.
    bool clickable = false;
    // "Grey" (any case) draws the highlighted background grey, anything else purple.
    QString bgColor;
    QString hoverColor;
    // Drawn on its highlighted background, wherever the mouse is.
    bool hoverHighlight = false;

    bool operator==(const sbSection&) const = default;
};

// The self-drawn status bar of the main window, the print preview and the dialogue spotlight: a main label
// at the left and sections laid from the right edge leftwards, or a progress display. Sections are
// addressed by a 1-based index in which 0 is the main label; list positions (getSectionBG, the hit test)
// count from 0, position 0 being the rightmost section.
class StatusBarClass : public picCanvas, public StatusBarTarget
{
    Q_OBJECT

public:
    explicit StatusBarClass(QWidget* parent = nullptr);
    ~StatusBarClass() override;

    // Progress: redrawn only when the value has grown by a step (a 200th of the maximum above 200) or
    // reached the maximum.
    void setValue(int newValue) override;
    int getValue() const { return value; }
    int Value() const override { return value; }
    int getMaximum() const { return maximum; }
    int Maximum() const { return maximum; }
    void setMaximum(int newMaximum) override;
    void setShowPercent(bool show);
    bool getShowPercent() const { return showPercent; }
    void setTextSize(int size);
    int getTextSize() const { return textSize; }

    // Draws the whole bar; nothing while ZuzodIvud shows its picture.
    void updateCanvas();
    // The bar draws the label when the event loop comes round, or sooner where anything reads what it
    // shows: one key sets the caret's element and page several times on its way, and the writer sees only
    // the last.
    void setLabel(const QString& text, int index) override;
    // text cut with "..." to the room of the main label (0) or of section index, measured on g.
    QString truncateLabel(Graphics& g, const QString& text, int index);
    void addSection(const QString& label, int index, int width, bool resize, bool resizeToFit, bool clickable,
                    const QString& helpTag, bool hoverHighlight, const QString& hoverColor,
                    const QString& bgColor) override;
    void resetSections(bool newChangeColor) override;
    // Blanks the bar and starts an empty progress display; the label, sections and maximum stay.
    void reset() override;
    // Fits section index to the text.
    void checkSize(const QString& text, int index);
    bool inBounds(int x);
    void setMessage();
    // The empty bar: a two-band gradient between three border rows top and bottom; nullptr when no
    // picture can be made.
    std::unique_ptr<Picture> createBackground();
    // The highlighted background of the section at list position index.
    std::unique_ptr<Picture> getSectionBG(int index, bool hover);

    void setProgressActive(bool active) override;
    int Width() const override { return width(); }
    int Height() const override { return height(); }
    void setPic(std::shared_ptr<Picture> pic) override { picCanvas::setPic(std::move(pic)); }
    void drawPic() override { picCanvas::drawPic(); }

    QString label() const { return mLabel; }
    const std::vector<sbSection>& sections() const { return Sections; }
    bool getChangeColor() const { return changeColor; }
    // What the bar shows now.
    QImage shownImage();
    QSize sizeHint() const override;

    int value = 0;
    int maximum = 100;
    bool ProgressActive = false;
    QString clickedLabel;
    bool messageOn = false;
    int currentX = 0;
    int sectionIndex = -1;
    int lastSectionIndex = 0;
    QString textFont = QStringLiteral("Arial");
    bool changeColor = false;

Q_SIGNALS:
    void MouseClick(const QString& label);

protected:
    bool guardedEvent(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;

    bool showPercent = false;
    int textSize = 12;
    std::vector<sbSection> Sections;
    int increment = 0;
    int incrementValue = 0;

private:
    // The bar's own drawing surface: what it shows on screen.
    Graphics& controlGraphics();
    void showOnScreen(bool immediately);
    // The fill's width in pixels for the value.
    int progressFillWidth() const;
    struct ProgressShown;
    void drawProgress(const ProgressShown& progress);
    Picture& emptyBar();
    Picture& progressFill();
    // The empty bar's bands and borders, on g (inside its clip, where it has one).
    void drawBackground(Graphics& g) const;
    void drawTexts(Picture& background);
    // The drawings of the texts return the x that their ink stays left of. drawSection draws the section at
    // list position index at the left edge its last laying gave it; drawMainLabelInItsRoom the main label
    // cut to its room.
    int drawSection(Graphics& g, size_t index);
    int drawMainLabelInItsRoom(Graphics& g);
    int drawMainLabel(Graphics& g, const QString& text, int baseline);
    int drawLastSection(Graphics& g, const QString& text, int x, int baseline);
    // What the bar shows differs from the texts by sections' labels alone: draws those sections again, or
    // nothing when nothing differs. False where the whole bar must be drawn.
    bool drawOnlyWhatChanged();
    void drawLabelsSoon();
    // Draws the labels set since the bar last drew, if any.
    void drawPendingLabels();
    bool inMainWindow() const;
    bool libraryTest() const;
    int sectionsWidth() const;

    // What a progress display last put on the screen; nothing once anything else was drawn there.
    struct ProgressShown
    {
        int fillWidth = 0;
        bool changeColor = false;
        QSize size;
        bool operator==(const ProgressShown&) const = default;
    };
    // Everything the texts' drawing reads, so that a label set again to what the bar shows (the caret's
    // step, after every key) draws nothing.
    struct TextsShown
    {
        QString label;
        std::vector<sbSection> sections;
        bool changeColor = false;
        QSize size;
        // Where the main window's names are drawn in the writer's display font: its page, its mode, the
        // font, and whether the library's row is a writer's outline.
        int page = -1;
        bool fullScript = false;
        QString displayFont;
        bool libraryOutline = false;
        bool operator==(const TextsShown&) const = default;
    };
    TextsShown textsShown() const;
    // The list positions, in order, of the sections whose labels alone make texts differ from what the bar
    // shows; none where anything else differs.
    std::vector<size_t> relabelledSections(const TextsShown& texts) const;
    // Draws the section at list position index again on the bar's surface, in its area up to the next
    // section's separator, with the texts to its left whose ink reaches into that area. The area holds all
    // that the section's drawing touches while its own text, before and after, stays inside it; false where
    // that text does not: the whole bar is drawn then, over what this drew.
    bool redrawSection(size_t index);

    QString mLabel;
    std::unique_ptr<Picture> mScreen;
    std::optional<ProgressShown> mShownProgress;
    // The empty bar that a progress display draws its fill over and a relabelled section its texts over,
    // and the size and colour it was drawn in.
    std::unique_ptr<Picture> mEmptyBar;
    QSize mEmptyBarSize;
    bool mEmptyBarPurple = false;
    std::unique_ptr<Picture> mProgressFill;
    std::optional<TextsShown> mShownTexts;
    // The cache key of the bar's pixels when the texts were drawn.
    qint64 mShownTextsPixels = 0;
    // Where the ink of each text ends, from the drawing that put it on the bar: the main label's first, then
    // the sections' in list order.
    std::vector<int> mInkEnds;
    bool mPainting = false;
    bool mLabelsPending = false;
    // The main label was drawn cut to its room: its tooltip then holds it whole (a long reason a save
    // failed, in a narrow window).
    bool mMainLabelCut = false;
};

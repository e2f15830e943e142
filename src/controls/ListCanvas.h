#pragma once

#include "app/charProps.h"
#include "controls/rowProps.h"
#include "platform/FailureGuarded.h"

#include <QHash>
#include <QPointer>
#include <QScrollBar>
#include <QWidget>

#include <functional>
#include <memory>
#include <vector>

class Graphics;
class ListCanvas;
class Picture;

// The PowerView list's scroll bar: moving it redraws its list unless the list is moving it itself.
class ListScrollbar : public FailureGuarded<QScrollBar>
{
    Q_OBJECT

public:
    explicit ListScrollbar(QWidget* parent = nullptr);

    QPointer<ListCanvas> myCanvas;
};

// A self-drawn hierarchical list: one header row per item on a band of the item's colour, which
// expands into the wrapped lines of one of the item's cells (the view). Rows are laid out and drawn
// into an off-screen picture by a pass; painting only copies it. Row positions change as items expand;
// parent indices number the items and do not.
class ListCanvas : public FailureGuarded<QWidget>
{
    Q_OBJECT

public:
    explicit ListCanvas(QWidget* parent = nullptr);
    ~ListCanvas() override;

    // --- rows ---
    void reset(bool redraw);
    // A tab-separated text: the first field is the row's text; in a hierarchical list the others become
    // its cells and the row a parent. An empty text makes a plain row.
    void addRow(const QString& text, bool redraw);
    // In front of the parent row that carries the parent index; appended when there is none.
    void insertRow(int parentIndex, const QString& text, bool redraw);
    // Removes one whole item, named by parent index (isParentIndex) or by any of its row positions.
    void removeRow(int index, bool isParentIndex, bool redraw);
    int getNewIndex(int position) const;
    int getRowIndex(int parentIndex) const;
    int getParentIndex(int position) const;
    int getInsertPos(int parentIndex) const;
    void setParentListCount();

    // --- wrapping and fonts ---
    void createFontArrays();
    void setFonts(const QString& outlineFont, const QString& scriptFont, const QString& notesFont,
                  bool refresh);
    void setTextSize(int size, bool refresh);
    // Fills the row's line starts for the current view and answers the number of lines (at least 1).
    int wrapText(rowProps& row);
    QString truncateString(const QString& text, Graphics& g, int maxWidth);
    // The width of one character (a code point) in the line font at TextSize.
    double charWidth(char32_t code);
    // Reads a script and its style string into scriptProps, and makes its display form in scriptText.
    void setProps(const QString& text, const QString& style);
    void parseScript(const QString& text);

    // --- drawing ---
    // One layout-and-draw pass into listPic, then a copy on screen.
    virtual void updateCanvas();
    void updateList();
    void drawPic();
    void checkBuffer();
    void createIcons();
    // The characters of a child line that a search match covers (search word, whole word, match case).
    std::vector<bool> matchMask(const QString& line) const;
    void setColors();
    void updateRowPics();
    void setRowPicture(int position, std::shared_ptr<Picture> picture, bool redraw);
    void clearRowPicture(int position, bool redraw);

    // --- expanding, collapsing, views and scrolling ---
    void expandRow(int parentIndex, bool refresh);
    void collapseRow(int parentIndex);
    void expandAll(bool refresh);
    void collapseAll(bool refresh);
    void saveExpanded();
    void setExpanded();
    // Shows another cell of the items (0 outline, 1 script, 2 notes), keeping the expanded items and the
    // top item; a list without rows keeps its view.
    void setView(int view, bool refresh);
    void setScrollbar(int value, bool render);
    void scrollCheck();
    void checkScroll();
    void getScrollValue();
    using QWidget::resize;
    // Lays the rows out again at the canvas's present size.
    void resize();
    void gotoParentRow(int parentIndex);
    void verticalScroll(int delta);

    // --- search results mode (ListCanvasSearch.cpp) ---
    // The markers of the found steps drawn or not; the row text moves right to make room for them.
    void setRowPics(bool show);
    void clearRowPics();
    // Shows a new search: its word highlighted in the view searched, its steps marked and, with jump,
    // the first one opened and scrolled to the top. An empty word leaves search mode.
    void setSearch(const QString& word, int first, const std::vector<int>& results, int view, bool whole,
                   bool caseMatters, bool jump);
    // Takes a stored search back in the view already shown.
    void updateSearch(const QString& word, const std::vector<int>& results, int view, bool whole,
                      bool caseMatters, bool update);
    void showResults(bool update);
    void hideResults(bool update);

    // --- input (the framework's handlers; the Qt events call them) ---
    bool Event_KeyDown(const QString& key);
    bool Event_MouseDown(int x, int y);
    void Event_MouseUp(int x, int y);
    // Takes the defaults of the settings left at 0 and ties the scroll bar the owner hands over in
    // setControls; runs once (the framework does it when the list first shows).
    void Event_Open();

    bool noRender = false;
    QPointer<ListScrollbar> myScrollbar;
    qint64 lastClickTicks = 0;
    int lastClickX = 0;
    int lastClickY = 0;
    std::vector<rowProps> rows;
    int ListIndex = -1;
    int ColumnCount = 0;
    bool Hierarchical = false;
    int LastIndex = -1;
    // The cell the child rows show (0 outline, 1 script, 2 notes).
    int viewIndex = 0;
    int ListCount = 0;
    std::shared_ptr<Picture> listPic;
    std::shared_ptr<Picture> expandedIcon;
    std::shared_ptr<Picture> collapsedIcon;
    // Widths of the characters U+0000 to U+0100; the others are measured once into otherWidths.
    std::vector<double> regWidths;
    int leftPadding = 0;
    int padding = 0;
    std::vector<int> expandedRows;
    int firstRow = 0;
    int TextSize = 0;
    QStringList viewFonts;
    int lastRow = 0;
    bool showRowPics = false;
    int defaultLM = 0;
    int lastSetIndex = -1;
    int lastScrollValue = 0;
    int lastScrollParent = 0;
    int parentListCount = 0;
    std::vector<charProps> scriptProps;
    QString scriptText;
    QString searchWord;
    std::vector<int> searchResults;
    bool wholeWord = false;
    bool matchCase = false;
    // The press being handled is the contextual click (the right button).
    bool contextualPress = false;

    // What the holding window supplies: an item's band colour.
    std::function<QColor(int parentIndex)> colorOf;
    // The system's tick count in sixtieths of a second; tests replace it.
    static inline std::function<qint64()> tickCount;

Q_SIGNALS:
    void setControls();
    void DoubleClickAction();
    void Open();
    void MouseUp(int x, int y);
    void Change();
    void MouseDown(int x, int y);
    void MouseEnter();
    void GotFocus();

protected:
    void paintEvent(QPaintEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void enterEvent(QEnterEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    // The fonts of a pass: the header rows' and the lines'.
    QString parentFont() const;
    QString lineFont() const;
    // The heights the pass gives rows, from the rows their fonts ink, shared with the scroll checks.
    struct Metrics
    {
        int parentHeight = 0;
        int parentAscent = 0;
        int iconOffset = 0;
        int lineHeight = 0;
    };
    Metrics measure(Graphics& g) const;
    int rowHeight(int position, const Metrics& m) const;
    // Whether the rows from the position down fill the canvas.
    bool fillsFrom(int position, const Metrics& m) const;
    // The cell text of a child row's line, its parent found above it.
    const rowProps* parentOf(int position) const;
    QString lineText(int position) const;
    void drawRow(Graphics& g, int i, int b, const Metrics& m);
    void drawPartialRow(Graphics& g, int i, int b, const Metrics& m);
    void drawHighlighted(Graphics& g, const QString& line, int b);
    void countRows();

    bool mOpened = false;
    bool mInPass = false;
    bool mPassAgain = false;
    std::unique_ptr<Picture> mMeasure;
    QHash<char32_t, double> otherWidths;
};

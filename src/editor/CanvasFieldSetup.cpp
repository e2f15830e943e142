/*
 * Brings a field from construction to a usable state and back to empty. Opening fills in missing
 * settings, measures the font, wraps the text, prepares the scrollbars, then renders and places
 * the caret, and each step uses what the earlier ones set. The font measurements yield width
 * tables for wrapping at the plain text size and for display at the zoomed size, with a cache
 * shared by all fields. Both resets go through emptyField, which restores the defaults and wraps
 * the empty text, before the scroll ranges and the first paragraph are set.
 */
#include "app/CanvasFieldGlobals.h"
#include "app/Methods.h"
#include "editor/CanvasField.h"
#include "editor/CanvasFieldGlobalsEditor.h"
#include "editor/CanvasFieldTimer.h"
#include "editor/ElementTable.h"
#include "editor/HorizontalScrollBar.h"
#include "editor/RecordEdits.h"
#include "editor/VerticalScrollbar.h"
#include "editor/typingTimer.h"
#include "platform/FailureTrail.h"
#include "platform/Graphics.h"
#include "platform/NumberText.h"
#include "platform/Picture.h"
#include "undo/UndoWindow.h"

#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

namespace {

constexpr int timerPeriod = 100; // milliseconds
constexpr ColorValue white = 0xFFFFFF;
constexpr ColorValue frameGrey = 0xBEBEBE;
// Packed as red, green, blue from the high byte down: 111, 139 and 169 give 0x6F8BA9.
constexpr ColorValue pageSurround = 111 << 16 | 139 << 8 | 169;
// Measured at the display size and at the wrap size to find the zoom the font really draws at.
const QString zoomSample = QStringLiteral("This is a lovely day AND THE SUN IS SHINING and EVERYONE IS HAPPY "
                                          "SO BE HAPPY TOO AND STOP MOANING ABOUT "
                                          "WHAT IS WRONG WITH YOUR LIFE you silly little person!");

// Converts a measured height to a whole number and keeps it at 1 or more, so that a line height is
// never zero.
int atLeastOne(double height)
{
    return std::max(NumberText::toInt32(height), 1);
}

// The font a width table is measured in, on a field's picture.
struct TableFont
{
    QString name;
    double size;
    bool bold, italic, underline;

    bool operator==(const TableFont&) const = default;
};

// Fills one width table: entry 0 is 0, entry k the width of character k of fontArray. A window opens
// many fields in the same few fonts, and a table measures every character: each font's table is
// measured once and handed out again while fontArray stays the same.
QList<double> measureTable(Graphics& g, bool bold, bool italic, bool underline)
{
    static QStringList measuredCharacters;
    static std::vector<std::pair<TableFont, QList<double>>> tables;
    const QStringList& characters = CanvasFieldGlobals::fontArray;
    // The widths are stored by position in fontArray, so a changed array makes every cached table
    // invalid.
    if (measuredCharacters != characters) {
        tables.clear();
        measuredCharacters = characters;
    }
    const TableFont font{g.TextFont, g.TextSize, bold, italic, underline};
    for (const auto& [known, table] : tables)
        if (known == font)
            return table;
    g.Bold = bold;
    g.Italic = italic;
    g.Underline = underline;
    QList<double> table{0};
    table.reserve(characters.size());
    for (qsizetype k = 1; k < characters.size(); ++k)
        table.append(FieldRenderer::layoutWidth(g, characters.at(k)));
    g.Bold = g.Italic = g.Underline = false;
    // Zooming walks through many sizes; a full cache starts again rather than growing without end.
    if (tables.size() >= 64)
        tables.clear();
    tables.emplace_back(font, table);
    return table;
}

// Maps a style number to font styles: 1 is bold, 2 is italic, 3 is bold, italic and underline
// together, and any other number is plain.
QList<double> measureTable(Graphics& g, int style)
{
    return measureTable(g, style == 1 || style == 3, style == 2 || style == 3, style == 3);
}

} // namespace

void CanvasField::Event_Open()
{
    withTrail("CanvasField.Open", [&] {
        opened = true;
        setAcceptDrops(true);
        // Emitted before the defaults are filled in, so sizes and margins set by a directly
        // connected handler are kept where applySetupDefaults replaces only zeros.
        Q_EMIT SetControls();
        // The default page size and margins are multiples of this value, so it must be positive
        // before applySetupDefaults runs.
        if (CanvasFieldGlobals::screenDPI <= 0)
            CanvasFieldGlobals::screenDPI = 72;
        myTimer = new CanvasFieldTimer(this, this);
        myTimer->setPeriod(timerPeriod);
        myTypingTimer = new typingTimer(this, this);
        myTypingTimer->setPeriod(timerPeriod);
        mEditPass.attachTypingTimer(myTypingTimer);
        applySetupDefaults();

        // The picture must exist before its graphics can give the text height.
        mRenderer.createPic(mRenderer.textpic, mViewport.getWidth(), height());
        Lineheight = atLeastOne(mRenderer.textpic->graphics().TextHeight());
        CaretHeight = Lineheight;
        SelStart = charPos = lines = currentline = firstline = 1;
        createFontArrays();
        // Text an owner gave before the set-up keeps its records; it is laid out afresh below.
        if (mText.isEmpty())
            createProps(0);
        if (DefaultAlignment > 0)
            mFormatting.setAlignment(DefaultAlignment);
        if (ScriptFormat && DefaultElement > 0)
            mFormatting.elements().setElement(DefaultElement);
        Pages = 0;
        wrapText(QString(), false, 0);
        if (mViewport.myVerticalScrollbar()) {
            mViewport.myVerticalScrollbar()->myCanvas = this;
            // Lines count from 1, so an empty vertical range is 1 to 1, while the horizontal one
            // is 0 to 0.
            mViewport.myVerticalScrollbar()->setRange(1, 1);
            mViewport.myVerticalScrollbar()->setValue(1);
        }
        if (mViewport.myHorizontalScrollbar()) {
            mViewport.myHorizontalScrollbar()->myCanvas = this;
            mViewport.myHorizontalScrollbar()->setValue(0);
            mViewport.myHorizontalScrollbar()->setRange(0, 0);
        }
        mViewport.rulerLink().bindRuler();
        mRenderer.renderText(true);
        mCaret.setCaret();

        // Undo stays available only in a field whose top-level window is an UndoWindow.
        if (!qobject_cast<const UndoWindow*>(window()))
            Undoable = false;
        mContextMenu.dropUnavailableItems();
        // Emitted last, when layout, scrollbars and caret are ready for the handlers.
        Q_EMIT Open();
    });
}

// Most settings count as unset when they are 0 and keep any other value, but the colours are
// overwritten each time. The order matters where one default feeds another: margins and TextSize
// must be settled before the header and footer settings copy them.
void CanvasField::applySetupDefaults()
{
    const int dpi = CanvasFieldGlobals::screenDPI;
    // A single-line field cannot keep print wrapping, a zoom or its own padding; these are forced
    // whatever was set before.
    if (!Multiline) {
        PrintWrap = false;
        Zoom = 1.0F;
        Padding = 5;
    }
    if (Zoom == 0)
        Zoom = 1.0F;
    if (TextFont.isEmpty())
        TextFont = QStringLiteral("Courier");
    // Courier New stands in when the font indexes show that Courier is absent (-1) and Courier New
    // is present.
    if (TextFont == QLatin1String("Courier") && Methods::CourierIndex == -1 && Methods::CourierNewIndex >= 0)
        TextFont = QStringLiteral("Courier New");
    if (TextSize == 0)
        TextSize = 12;
    mViewport.heightAvailable = height() - Padding;
    mOptions.bgColor = pageSurround;
    mOptions.BackColor = white;
    TextColor = 0;
    mOptions.BorderColor = frameGrey;
    if (mOptions.BorderOffset == 0)
        mOptions.BorderOffset = 10;
    if (Padding == 0)
        Padding = 10;
    if (PrintWrap) {
        // At 72 dpi this is 18. Under print wrapping a margin of 0 means unset, so it cannot be
        // used to ask for no margin.
        const int quarterInch = NumberText::toInt32(dpi * 0.25);
        for (int* margin : {&LeftMargin, &RightMargin, &TopMargin, &BottomMargin}) {
            if (*margin == 0)
                *margin = quarterInch;
        }
    }
    // Taken after the loop above, so that it holds the filled-in margin and not 0.
    DefaultTopMargin = TopMargin;
    // At 72 dpi the fallback page is 612 by 792, which is 8.5 by 11 inches.
    if (PageWidth <= 0)
        PageWidth = NumberText::toInt32(dpi * 8.5);
    if (PageHeight <= 0)
        PageHeight = dpi * 11;
    mPageSettings.sceneNumberLM = mPageSettings.sceneNumberRM = static_cast<float>(dpi * 0.75);
    stepsEdited.Clear();
    elementDict.Clear();
    ElementTable::fillFallback(elementDict);
    if (mPageSettings.HFirstPage == 0)
        mPageSettings.HFirstPage = 1;
    if (!ScriptFormat)
        mPageSettings.HOnFirstPage = mPageSettings.FOnFirstPage = true;
    for (const auto& [setting, fallback] : {std::pair{&mPageSettings.HRM, RightMargin},
                                            {&mPageSettings.FRM, RightMargin},
                                            {&mPageSettings.HLM, LeftMargin},
                                            {&mPageSettings.FLM, LeftMargin},
                                            {&mPageSettings.HFontSize, TextSize},
                                            {&mPageSettings.FFontSize, TextSize}}) {
        if (*setting == 0)
            *setting = fallback;
    }
    if (mPageSettings.hasHeader)
        mPageSettings.ShowHeader = true;
    mPageSettings.ShowFooter = false;
}

// Must run again whenever the font or its size changes, and before the text is wrapped. It
// measures one sample string at the wrap size and again at the display size, and the two widths
// give the zoom ratio.
void CanvasField::createFontArrays()
{
    withTrail("CanvasField.createFontArrays", [&] {
        if (CanvasFieldGlobals::fontArray.isEmpty())
            CanvasFieldGlobals::initializeFonts();
        mRenderer.createPic(mRenderer.textpic, mViewport.getWidth(), height());
        Graphics& g = mRenderer.textpic->graphics();
        g.TextSize = TextSize;
        g.Bold = g.Italic = g.Underline = false;
        WrapregWidths = measureTable(g, 0);
        // The styled tables hold just their entry 0 until a style is needed; measureStyledTable
        // supplies them.
        WrapboldWidths = WrapitalicWidths = WrapbiuWidths = QList<double>{0};
        // Read back from the graphics, so the styled tables are later measured at the size the
        // plain table used.
        const double wrapSize = g.TextSize;
        double displaySize = wrapSize;
        bracketWidth = NumberText::toInt32(g.StringWidth(QStringLiteral("(")));
        wrapTextHeight = atLeastOne(g.TextHeight());
        wrapCapitalHWidth = NumberText::toInt32(g.StringWidth(QStringLiteral("H")));
        const int unzoomedSample = NumberText::toInt32(g.StringWidth(zoomSample));
        clearWideWidthCache();
        // TextSize is read at the time of the call here, unlike the sizes captured for
        // measureStyledTable below.
        measureWideCharacter = [this](const QString& character, int style) {
            return mRenderer.measureOnScratch(character, TextSize, style);
        };
        if (Multiline || SlugFormat) {
            // The display sample carries the field's own style, so a bold field zooms by its bold width.
            mRenderer.createPic(mRenderer.textpic, mViewport.getWidth(), height());
            // The graphics are fetched anew from the picture just made, and g is not used after
            // this point.
            Graphics& display = mRenderer.textpic->graphics();
            // The sample has to be measured before measureTable, which may switch the field's
            // styles off. useFieldFont is called after the table for the same reason.
            const int zoomedSample = NumberText::toInt32(display.StringWidth(zoomSample));
            mRenderer.regWidths = measureTable(display, 0);
            mRenderer.boldWidths = mRenderer.italicWidths = mRenderer.biuWidths = QList<double>{0};
            displaySize = display.TextSize;
            mRenderer.useFieldFont(display);
            mViewport.zoomratio = mRenderer.measuredZoom(zoomedSample, unzoomedSample);
            // Rounded down: a wrap height of 15 at a ratio of 1.25 gives 18.75, so the line height
            // is 18.
            mViewport.zoomlineheight =
                atLeastOne(std::floor(wrapTextHeight * static_cast<double>(mViewport.zoomratio)));
            fixedPitchFont = false;
            mRenderer.displayWideWidths.clear();
        } else {
            mViewport.zoomratio = 1.0F;
            mViewport.zoomlineheight = wrapTextHeight;
        }
        // The styled tables at these sizes, in the field's font now, measured when a style first asks.
        measureStyledTable = nullptr;
        if (Styled)
            measureStyledTable = [this, font = TextFont, wrapSize, displaySize](int style, bool display) {
                Graphics& scratch =
                    mRenderer.scratchGraphics(display ? displaySize : wrapSize, false, false, false);
                scratch.TextFont = font;
                return measureTable(scratch, style);
            };
    });
}

// Puts text, selection, caret and line tables back to their starting values but leaves scrollbars
// and drawing to the callers. The formatting fields are taken from the field's defaults, so the
// next typed text starts with those.
void CanvasField::emptyField()
{
    mText.clear();
    SelText.clear();
    SelStart = 1;
    SelLength = 0;
    oldsellength = 0;
    SelBold = Bold;
    SelUnderline = Underline;
    SelItalic = Italic;
    SelColor = TextColor;
    SelStrikeOut = StrikeOut;
    SelAlignment = DefaultAlignment;
    SelElement = DefaultElement;
    SelSpaceBefore = getSpaceBefore(DefaultElement);
    SelLineSpacing = getLineSpacing(DefaultElement);
    SelLM = SelRM = QStringLiteral("0.00");
    lastbold = Bold;
    lastcolor = TextColor;
    lastunderline = Underline;
    lastitalic = Italic;
    laststrikeout = StrikeOut;
    TextSelected = false;
    DoubleClicked = 0;
    currentline = charPos = lastselstart = originalselstart = 1;
    // Entry 0 is a filler, as lines and pages are counted from 1.
    nLines = {0};
    sceneNumbers = {0};
    PageAtLine = {0};
    PageStartID = {pageStartPlaceholder};
    Pages = 0;
    stepsEdited.Clear();
    saveAllSteps = false;
    mSpelling.updateSpell = false;
    mRenderer.oldLineProps.clear();
    mRenderer.textOnline.clear();
    // The text's records must be created before wrapping, and setEmptyRanges later writes to
    // paragraph 1.
    createProps(0);
    wrapText(QString(), false, 0);
}

// Expects emptyField to have run, because it edits the record of paragraph 1. The paragraph takes
// the alignment of its element and zero margins.
void CanvasField::setEmptyRanges()
{
    if (mViewport.myVerticalScrollbar()) {
        mViewport.myVerticalScrollbar()->setRange(1, 1);
        mViewport.myVerticalScrollbar()->setValue(1);
    }
    if (mViewport.myHorizontalScrollbar()) {
        mViewport.myHorizontalScrollbar()->setRange(0, 0);
        mViewport.myHorizontalScrollbar()->setValue(0);
    }
    RecordEdits(*this).paragraphRecord(1).setAlignment(getAlignment(paragraphFormatOn(1).element));
    RecordEdits(*this).paragraphRecord(1).setLM(QStringLiteral("0.00"));
    RecordEdits(*this).paragraphRecord(1).setRM(QStringLiteral("0.00"));
    mInput.oldXPos = mViewport.getLM(1);
}

void CanvasField::reset()
{
    withTrail("CanvasField.reset", [&] {
        emptyField();
        setEmptyRanges();
        mRenderer.renderText(true);
        mCaret.setCaret();
        drawTextPic();
    });
}

// Empties the field for new content. Unlike reset, it does not place the caret or call
// drawTextPic.
void CanvasField::resetForData()
{
    withTrail("CanvasField.resetForData", [&] {
        emptyField();
        // While elements are being updated, the scroll ranges, the first paragraph's format and
        // the rendering are left as they are.
        if (updatingElements)
            return;
        setEmptyRanges();
        mRenderer.renderText(true);
    });
}

/*
 * Draws a page's header and footer in two passes: the text with its tags filled in is measured
 * first so that it can be aligned, then painted character by character. Header and footer share
 * one routine for each job, with a flag or a reference choosing the half of mPageSettings to work
 * on. Text and style string enter through loadBand, which leaves one style record per character
 * for drawBand to read. The rest hands the attached ruler its settings and turns a paragraph's
 * indents into marker positions.
 */
#include "app/CanvasFieldGlobals.h"
#include "app/MethodsState.h"
#include "app/UtilityModule.h"
#include "editor/CanvasField.h"
#include "editor/CanvasFieldGlobalsEditor.h"
#include "editor/CharacterStyle.h"
#include "editor/HorizontalScrollBar.h"
#include "editor/Ruler.h"
#include "platform/FailureTrail.h"
#include "platform/Graphics.h"
#include "platform/NumberText.h"
#include "platform/Picture.h"

#include <QScopeGuard>

// The header and footer lines of page view, the room they take on a page, their texts and styles, and
// the field's side of its ruler.

namespace {

// A tag's value; a tag that is none of these leaves only its ">".
std::optional<QString> tagValue(const QString& tag, int pageNumber, int pages)
{
    const auto is = [&](const char* name) {
        return tag.compare(QLatin1String(name), Qt::CaseInsensitive) == 0;
    };
    if (is("<Title>"))
        return Methods::ProjectTitle.isEmpty() ? QStringLiteral("Untitled Project") : Methods::ProjectTitle;
    if (is("<Author>"))
        return Methods::Author.isEmpty() ? QStringLiteral("Project Author") : Methods::Author;
    if (is("<Current Date>"))
        return Methods::CurrentDate;
    if (is("<Creation Date>"))
        return Methods::CreationDate;
    if (is("<Copyright>"))
        return Methods::Copyright;
    if (is("<Page>"))
        return QString::number(pageNumber);
    if (is("<Page X of Y>"))
        return QStringLiteral("Page %1 of %2").arg(pageNumber).arg(pages);
    return std::nullopt;
}

// Leaves font and size as drawBand set them, so measuring and drawing work at the same size.
void applyCharacterStyle(Graphics& g, const charProps& record)
{
    g.Bold = record.bold;
    g.Underline = record.underline;
    g.Italic = record.italic;
    g.ForeColor = QColor::fromRgb(record.textcolor);
}

// The style string's flags as a band reads them: a missing or non-digit flag reads 0.
struct BandRun
{
    explicit BandRun(QStringView flags) : flags(flags) {}
    // Flags are counted from 1, so index 13 reads flags[12]. The size test comes first and keeps a
    // short string from being read past its end.
    int digit(int index) const
    {
        const qsizetype at = index - 1;
        return at < flags.size() && flags[at].isDigit() ? flags[at].digitValue() : 0;
    }
    bool on(int index) const { return digit(index) != 0; }
    // Flags 4 to 12 hold the colour as nine digits; if one is missing or not a digit, the whole
    // colour is 0.
    ColorValue colour() const
    {
        for (int k = 4; k <= 12; ++k)
            if (k > flags.size() || !flags[k - 1].isDigit())
                return 0;
        return CanvasFieldGlobals::getColor(flags.mid(3, 9));
    }
    // A view, not a copy: the entry it was cut from must outlive the run.
    QStringView flags;
};

CharacterStyle styleOf(const BandRun& run)
{
    return {run.on(1), run.on(2), run.on(3), run.on(17), run.colour(), run.on(16)};
}

// Covers the zero-based records from "from" up to but not including "to"; an empty or reversed
// range changes nothing.
void restyleRange(QList<charProps>& records, int from, int to, const CharacterStyle& style)
{
    for (int k = from; k < to; ++k)
        if (!style.matches(records[k]))
            style.applyTo(records[k]);
}

} // namespace

void CanvasField::drawHeader(Picture& pic, int page, int y)
{
    withTrail("CanvasField.drawHeader", [&] { drawBand(pic, page, y, true); });
}

void CanvasField::drawFooter(Picture& pic, int page, int y)
{
    withTrail("CanvasField.drawFooter", [&] { drawBand(pic, page, y, false); });
}

void CanvasField::drawBand(Picture& pic, int page, int y, bool header)
{
    const FieldPageSettings& settings = mPageSettings;
    // The first-page test goes by the page's place in the document, not by the number printed on
    // it.
    if (!(header ? settings.ShowHeader : settings.ShowFooter) ||
        (page == 1 && !(header ? settings.HOnFirstPage : settings.FOnFirstPage)))
        return;
    const QString& band = header ? settings.Header : settings.Footer;
    const QList<charProps>& records = header ? settings.HeaderProps : settings.FooterProps;
    Graphics& g = pic.graphics();
    g.TextSize = (header ? settings.HFontSize : settings.FFontSize) * Zoom;
    // A header is drawn at y itself, a footer one text height lower. The height depends on
    // TextSize, which must be set before this.
    const double baseline = header ? y : y + g.TextHeight();
    // HFirstPage numbers the footer too: with 5, page 1 prints as 5 and page 3 as 7.
    const int pageNumber = page + settings.HFirstPage - 1;

    // First pass: tags take their values in the style of their ">", measured as one piece.
    QString expanded;
    // One pointer per expanded character, into the settings' own record list, which must not
    // change while this method runs.
    QList<const charProps*> expandedRecords;
    QString tag;
    bool inTag = false;
    int widthSum = 0;
    const auto output = [&](const QString& piece, const charProps& record) {
        applyCharacterStyle(g, record);
        widthSum += static_cast<int>(g.StringWidth(piece));
        expanded += piece;
        for (qsizetype k = 0; k < piece.size(); ++k)
            expandedRecords.append(&record);
    };
    // Stops at the shorter of text and records, since loadBand counts the records on the text
    // before its conversion. A tag still open at the end draws nothing.
    for (qsizetype p = 0; p < band.size() && p < records.size(); ++p) {
        const QChar c = band.at(p);
        if (c == QLatin1Char('<')) {
            inTag = true;
            tag += c;
        } else if (c == QLatin1Char('>')) {
            tag += c;
            // On page 12 "<Page>" adds two characters, both pointing at the record of the ">". A
            // ">" with no tag open is drawn as itself.
            output(tagValue(tag, pageNumber, Pages).value_or(QStringLiteral(">")), records[p]);
            tag.clear();
            inTag = false;
        } else if (inTag) {
            tag += c;
        } else {
            output(QString(c), records[p]);
        }
    }
    // Past this point there is at least one record, which records.first() below relies on.
    if (expanded.isEmpty())
        return;

    const double zr = mViewport.zoomratio;
    const int bandLM = header ? settings.HLM : settings.FLM;
    const int bandRM = header ? settings.HRM : settings.FRM;
    const int left = static_cast<int>(bandLM * zr);
    const int right = static_cast<int>(bandRM * zr);
    const int W = mViewport.getWidth();
    int x = 0;
    // The first character's alignment places the whole band. With W 800, margins 100 and 50 at
    // ratio 1 and widthSum 200, alignment 1 starts at (800 - 150 - 200) / 2 + 100 = 325 and
    // alignment 2 at 800 - 50 - 200 = 550.
    switch (records.first().alignment()) {
    case 0:
        x = left;
        break;
    case 1:
        x = static_cast<int>((W - bandLM * zr - bandRM * zr - widthSum) / 2 + bandLM * zr);
        break;
    case 2:
        x = W - right - widthSum;
        break;
    default:
        break;
    }
    // Second pass: each character on its own, in its record's style.
    for (qsizetype q = 0; q < expanded.size(); ++q) {
        applyCharacterStyle(g, *expandedRecords[q]);
        const QString shown = UtilityModule::convertText(QString(expanded.at(q)));
        g.DrawString(shown, x, baseline);
        x += static_cast<int>(g.StringWidth(shown));
    }
    // The loops leave the last character's style in the graphics, so the field's colour and font
    // are put back.
    g.ForeColor = QColor::fromRgb(TextColor);
    useFieldFont(g);
}

int CanvasField::getHeaderOffset(bool zoomed) const
{
    return withTrail("CanvasField.getHeaderOffset", [&] { return bandExcess(zoomed, true); });
}

int CanvasField::getFooterOffset(bool zoomed) const
{
    return withTrail("CanvasField.getFooterOffset", [&] { return bandExcess(zoomed, false); });
}

// How far a band with its room (and a script field's scene-continued label) reaches past its margin.
int CanvasField::bandExcess(bool zoomed, bool header) const
{
    const FieldPageSettings& settings = mPageSettings;
    if (!(header ? settings.hasHeader : settings.hasFooter))
        return 0;
    const double zr = mViewport.zoomratio;
    double h = 0;
    double label = 0;
    if (header ? settings.ShowHeader : settings.ShowFooter) {
        // Declared outside the expression so that the graphics it owns stays alive as long as g is
        // used.
        std::unique_ptr<Picture> scratch;
        Graphics& g = hfPic ? hfPic->graphics() : (scratch = std::make_unique<Picture>(1, 1))->graphics();
        g.TextFont = TextFont;
        g.TextSize = (header ? settings.HFontSize : settings.FFontSize) * (zoomed ? Zoom : 1.0);
        const double lineHeight = g.TextHeight();
        const int room = header ? 25 : 20;
        h = zoomed ? static_cast<int>(20 * zr + 2 * lineHeight) : 2 * lineHeight + 20;
        label = zoomed ? static_cast<int>(room * zr) : room;
    } else {
        // A band that is not shown takes no room itself; h stays 0 and only the label can count.
        const int room = header ? 45 : 50;
        label = zoomed ? static_cast<int>(room * zr) : room;
    }
    if (ScriptFormat && (header ? settings.showSTop : settings.showSBottom))
        h += label;
    const double margin = (header ? TopMargin : BottomMargin) * (zoomed ? zr : 1.0);
    // Unzoomed with a line height of 12, h is 2 * 12 + 20 = 44: a margin of 30 gives 14, one of 50
    // gives 0. A header's label adds 25 and turns the 14 into 39.
    return margin < h ? static_cast<int>(h - margin) : 0;
}

void CanvasField::setHTextAndStyle(const QString& text, const QString& style)
{
    withTrail("CanvasField.setHTextAndStyle",
              [&] { loadBand(text, style, mPageSettings.Header, mPageSettings.HeaderProps); });
}

void CanvasField::setFTextAndStyle(const QString& text, const QString& style)
{
    withTrail("CanvasField.setFTextAndStyle",
              [&] { loadBand(text, style, mPageSettings.Footer, mPageSettings.FooterProps); });
}

// The style string is a list of entries parted by character 0x00AC, each a position counted from
// 1, a bar and the flags. A style holds until the next entry: with five characters and plain
// entries at 1 and 4, characters 1 to 3 take the first style, 4 and 5 the second.
void CanvasField::loadBand(const QString& text, const QString& style, QString& band,
                           QList<charProps>& records)
{
    const int n = static_cast<int>(text.size());
    band = UtilityModule::convertText(text);
    records.clear();
    records.reserve(n);
    // Characters start in the field's own style and keep it when no entry fits the text.
    for (int k = 0; k < n; ++k) {
        charProps record;
        record.bold = Bold;
        record.italic = Italic;
        record.underline = Underline;
        record.textcolor = TextColor;
        record.strikeout = StrikeOut;
        record.linenum = 1;
        record.isLineBreak = k == 0;
        records.append(record);
    }
    // Characters in front of the first fitting entry take this default style.
    CharacterStyle running;
    int next = 0;
    int lastPosition = 0;
    for (const QString& entry : style.split(QChar(0x00AC), Qt::SkipEmptyParts)) {
        const qsizetype bar = entry.indexOf(QLatin1Char('|'));
        bool number = false;
        const int p = entry.left(bar < 0 ? entry.size() : bar).toInt(&number);
        // A run that does not fit the text it came with is left out; the characters keep their style.
        if (!number || p < 1 || p > n)
            continue;
        // Without a bar the whole entry is the position, and its flags all read 0.
        const BandRun run(bar < 0 ? QStringView() : QStringView(entry).mid(bar + 1));
        const bool breakRun = run.on(15);
        restyleRange(records, next, p, running);
        next = p;
        // A break entry styles its own character alone and the earlier style runs on after it,
        // except at position 1, where there is no earlier style to carry on.
        if (!breakRun || p == 1)
            running = styleOf(run);
        charProps& own = records[p - 1];
        if (breakRun) {
            styleOf(run).applyTo(own);
            // Only break entries set an alignment here, so the one at position 1 aligns the whole
            // band in drawBand.
            own.setAlignment(run.digit(13));
            own.setElement(run.digit(14));
        } else {
            running.applyTo(own);
        }
        lastPosition = p;
    }
    if (lastPosition > 0)
        restyleRange(records, lastPosition, n, running);
}

void CanvasField::setHeaderFooter(bool showHeader, bool showFooter)
{
    withTrail("CanvasField.setHeaderFooter", [&] {
        // Read-only and single-line fields keep their present settings and are not redrawn.
        if (ReadOnly || !Multiline)
            return;
        mPageSettings.ShowHeader = showHeader;
        mPageSettings.ShowFooter = showFooter;
        redrawField(true);
    });
}

void CanvasField::setRuler(Ruler* ruler)
{
    // A ruler given before the field is open is only remembered; it gets its values when bindRuler
    // runs.
    myRuler = ruler;
    if (isOpen())
        bindRuler();
}

void CanvasField::bindRuler()
{
    if (!myRuler)
        return;
    myRuler->myCanvas = this;
    myRuler->myScrollbar = myHorizontalScrollbar.data();
    myRuler->rulerDPI = CanvasFieldGlobals::screenDPI;
    myRuler->rulerWidth = PageWidth;
}

void CanvasField::redrawRuler()
{
    if (myRuler)
        myRuler->renderRuler();
}

void CanvasField::zoomRuler(float ratio)
{
    if (!myRuler)
        return;
    myRuler->zoom = ratio;
    myRuler->renderRuler();
}

void CanvasField::updateRuler(int position)
{
    withTrail("CanvasField.updateRuler", [&] {
        if (!myRuler)
            return;
        // The markers stand at zoom 1, whatever the field's zoom.
        const float shownRatio = mViewport.zoomratio;
        mViewport.zoomratio = 1.0F;
        // Restores the ratio on every way out, and only after renderRuler has run.
        const auto restoreRatio = qScopeGuard([&] { mViewport.zoomratio = shownRatio; });
        // Positions count from 1; outside the records a default record stands in and getLM and
        // getRM are not asked.
        const bool hasRecord = position >= 1 && position <= propsBound();
        const charProps record = hasRecord ? props[position] : charProps();
        const auto indent = [&](const QString& own, bool left) {
            // The paragraph's own indent is in inches and wins when above 0: 1.5 at 96 dpi gives
            // 144.
            const double inches = NumberText::val(own);
            if (inches > 0)
                return static_cast<int>(inches * CanvasFieldGlobals::screenDPI);
            if (ScriptFormat && hasRecord)
                return left ? getLM(position) : getRM(position);
            return left ? LeftMargin : RightMargin;
        };
        myRuler->LeftPos = indent(record.LM(), true);
        // RightPos is measured from the ruler's left end: width 816 with an indent of 96 puts it
        // at 720.
        myRuler->RightPos = myRuler->rulerWidth - indent(record.RM(), false);
        // Event_KeyDown holds typing true for the whole key, so during a key the ruler is only
        // marked for redrawing.
        if (typing)
            rulerUpdate = true;
        else
            myRuler->renderRuler();
    });
}

void CanvasField::showRulerDivider(const QImage& divider, int x)
{
    rulerDivider = divider;
    rulerDividerX = x;
    update();
}

void CanvasField::hideRulerDivider()
{
    rulerDivider = QImage();
    update();
}

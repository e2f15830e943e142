/*
 * Turns a band's text and style string into one style record per character, and later draws that
 * text with its tags filled in, aligned between the band's own margins. Loading only writes the
 * page settings and redraws nothing; drawing and measuring read those settings afresh on each
 * call. Drawing takes two passes, because the alignment needs the width of the whole expanded text
 * before the first character can be placed. The measuring methods take line heights from a tiny
 * scratch picture, so no page picture is needed to learn how much room a band wants.
 */
#include "editor/render/FieldPageBands.h"

#include "app/CanvasFieldGlobals.h"
#include "app/ProjectTags.h"
#include "app/UtilityModule.h"
#include "editor/CanvasField.h"
#include "editor/CanvasFieldGlobalsEditor.h"
#include "editor/CharacterStyle.h"
#include "platform/FailureTrail.h"
#include "platform/Graphics.h"
#include "platform/NumberText.h"
#include "platform/Picture.h"

// The header and footer lines of page view, the room they take on a page, and their texts and styles.

namespace {

// A tag's value; a tag that is none of these leaves only its ">".
std::optional<QString> tagValue(const QString& tag, int pageNumber, int pages)
{
    // Project tags are asked first, so a project value wins over the page tags below.
    if (std::optional<QString> projectValue = ProjectTags::value(tag))
        return projectValue;
    const auto is = [&tag](const char* name) { return ProjectTags::sameTag(tag, name); };
    if (is("<Page>"))
        return QString::number(pageNumber);
    if (is("<Page X of Y>"))
        return QStringLiteral("Page %1 of %2").arg(pageNumber).arg(pages);
    return std::nullopt;
}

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
    // Holds a view, not a copy: the string the flags come from must outlive the run, as the split
    // entry in loadBand does for its turn of the loop.
    explicit BandRun(QStringView flags) : flags(flags) {}
    int digit(int index) const
    {
        // Flags are counted from 1, so in "102" digit(3) is 2 and digit(4), past the end, is 0. An
        // index below 1 is not checked for.
        const qsizetype at = index - 1;
        return at < flags.size() && flags[at].isDigit() ? flags[at].digitValue() : 0;
    }
    bool on(int index) const { return digit(index) != 0; }
    ColorValue colour() const
    {
        // The colour is the nine digits of flags 4 to 12. One missing or non-digit among them
        // gives 0 for the whole colour instead of a number read from part of it.
        for (int k = 4; k <= 12; ++k)
            if (k > flags.size() || !flags[k - 1].isDigit())
                return 0;
        return CanvasFieldGlobals::getColor(flags.mid(3, 9));
    }
    QStringView flags;
};

CharacterStyle styleOf(const BandRun& run)
{
    // Flags 13 to 15 are absent here because they describe the paragraph, not the character;
    // loadBand reads them itself.
    return {run.on(1), run.on(2), run.on(3), run.on(17), run.colour(), run.on(16)};
}

void restyleRange(QList<charProps>& records, int from, int to, const CharacterStyle& style)
{
    // The range is 0-based and leaves out `to`; an empty or backward range changes nothing.
    for (int k = from; k < to; ++k)
        if (!style.matches(records[k]))
            style.applyTo(records[k]);
}

} // namespace

FieldPageBands::FieldPageBands(CanvasField& field, const CanvasFieldModel& model)
    : mField(field), mModel(model)
{}

// Defined here, where Picture is a complete type: the header only declares it, and the unique_ptr
// needs the full type to delete it.
FieldPageBands::~FieldPageBands() = default;

void FieldPageBands::drawHeader(Picture& pic, int page, int y)
{
    withTrail("CanvasField.drawHeader", [&] { drawBand(pic, page, y, true); });
}

void FieldPageBands::drawFooter(Picture& pic, int page, int y)
{
    withTrail("CanvasField.drawFooter", [&] { drawBand(pic, page, y, false); });
}

void FieldPageBands::drawBand(Picture& pic, int page, int y, bool header)
{
    const FieldPageSettings& settings = mField.pageSettings();
    // The first-page test uses the page's place in the document, not the number printed on it.
    if (!(header ? settings.ShowHeader : settings.ShowFooter) ||
        (page == 1 && !(header ? settings.HOnFirstPage : settings.FOnFirstPage)))
        return;
    const QString& band = header ? settings.Header : settings.Footer;
    const QList<charProps>& records = header ? settings.HeaderProps : settings.FooterProps;
    Graphics& g = pic.graphics();
    g.TextSize = (header ? settings.HFontSize : settings.FFontSize) * mModel.Zoom;
    // A header's y is already its baseline, while a footer's y is the top of its line, so the text
    // height is added.
    const double baseline = header ? y : y + g.TextHeight();
    // Headers and footers share the one starting number: with HFirstPage 5, page 3 prints as 7.
    const int pageNumber = page + settings.HFirstPage - 1;

    // First pass: tags take their values in the style of their ">", measured as one piece.
    QString expanded;
    // Points into the settings' records, one pointer per expanded character, so those records must
    // not change until the second pass is done.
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
    // Stops at the shorter of text and records, so each character drawn has a style.
    for (qsizetype p = 0; p < band.size() && p < records.size(); ++p) {
        const QChar c = band.at(p);
        if (c == QLatin1Char('<')) {
            inTag = true;
            tag += c;
        } else if (c == QLatin1Char('>')) {
            tag += c;
            // A ">" with no "<" before it arrives here as the tag ">", matches nothing and is
            // printed as itself. A "<" that is never closed prints neither itself nor what follows
            // it.
            output(tagValue(tag, pageNumber, mModel.Pages).value_or(QStringLiteral(">")), records[p]);
            tag.clear();
            inTag = false;
        } else if (inTag) {
            tag += c;
        } else {
            output(QString(c), records[p]);
        }
    }
    if (expanded.isEmpty())
        return;

    const double zr = mField.viewport().zoomratio;
    const int bandLM = header ? settings.HLM : settings.FLM;
    const int bandRM = header ? settings.HRM : settings.FRM;
    const int left = static_cast<int>(bandLM * zr);
    const int right = static_cast<int>(bandRM * zr);
    const int W = mField.viewport().getWidth();
    int x = 0;
    // The first record speaks for the whole band, which is a single paragraph; it exists, since
    // expanded text needs at least one record.
    switch (paragraphFormatKeptOn(records.first()).alignment) {
    case 0:
        x = left;
        break;
    case 1:
        // Centres between the margins, not on the page: at zoom 1 with W 800, margins 100 and 50
        // and a text 150 wide, x is 500 / 2 + 100 = 350.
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
    // The page's other drawing uses the same graphics, so the band's last colour and font must not
    // stay set on it.
    g.ForeColor = QColor::fromRgb(mModel.TextColor);
    mField.renderer().useFieldFont(g);
}

int FieldPageBands::getHeaderOffset(bool zoomed) const
{
    return withTrail("CanvasField.getHeaderOffset", [&] { return bandExcess(zoomed, true); });
}

int FieldPageBands::getFooterOffset(bool zoomed) const
{
    return withTrail("CanvasField.getFooterOffset", [&] { return bandExcess(zoomed, false); });
}

// How far a band with its room (and a script field's scene-continued label) reaches past its margin.
int FieldPageBands::bandExcess(bool zoomed, bool header) const
{
    const FieldPageSettings& settings = mField.pageSettings();
    if (!(header ? settings.hasHeader : settings.hasFooter))
        return 0;
    const double zr = mField.viewport().zoomratio;
    double h = 0;
    double label = 0;
    if (header ? settings.ShowHeader : settings.ShowFooter) {
        // This const method cannot create hfPic, so it measures on a temporary picture when there
        // is none. The pointer is declared outside the expression to keep that picture alive while
        // g is in use.
        std::unique_ptr<Picture> scratch;
        Graphics& g = hfPic ? hfPic->graphics() : (scratch = std::make_unique<Picture>(1, 1))->graphics();
        g.TextFont = mModel.TextFont;
        g.TextSize = (header ? settings.HFontSize : settings.FFontSize) * (zoomed ? mModel.Zoom : 1.0);
        const double lineHeight = g.TextHeight();
        const int room = header ? 25 : 20;
        // Two lines and 20 pixels: an unzoomed line height of 15 gives 50. With a top margin of 40
        // the excess is 10, or 35 once a script's label adds its 25.
        h = zoomed ? static_cast<int>(20 * zr + 2 * lineHeight) : 2 * lineHeight + 20;
        label = zoomed ? static_cast<int>(room * zr) : room;
    } else {
        const int room = header ? 45 : 50;
        // With the band hidden, the label alone claims room, and more of it than beside a shown
        // band.
        label = zoomed ? static_cast<int>(room * zr) : room;
    }
    if (mModel.ScriptFormat && (header ? settings.showSTop : settings.showSBottom))
        h += label;
    const double margin = (header ? mModel.TopMargin : mModel.BottomMargin) * (zoomed ? zr : 1.0);
    return margin < h ? static_cast<int>(h - margin) : 0;
}

void FieldPageBands::measureBands()
{
    const FieldPageSettings& settings = mField.pageSettings();
    const float zr = mField.viewport().zoomratio;
    Graphics& g = hfPicture().graphics();
    g.TextFont = mModel.TextFont;
    g.TextSize = settings.HFontSize * zr;
    // The label placement reads hOffset and fOffset, so this must run again after a change of
    // zoom, font or shown bands. At zoom 1 with a text height of 15 they become 35 and 40.
    hOffset = settings.ShowHeader ? NumberText::toInt32(20 * zr + g.TextHeight()) : 0;
    g.TextSize = settings.FFontSize * zr;
    fOffset = settings.ShowFooter ? NumberText::toInt32(25 * zr + g.TextHeight()) : 0;
}

Picture& FieldPageBands::hfPicture()
{
    if (!hfPic)
        hfPic = std::make_unique<Picture>(1, 1);
    return *hfPic;
}

void FieldPageBands::setHTextAndStyle(const QString& text, const QString& style)
{
    withTrail("CanvasField.setHTextAndStyle", [&] {
        FieldPageSettings& settings = mField.pageSettings();
        loadBand(text, style, settings.Header, settings.HeaderProps);
    });
}

void FieldPageBands::setFTextAndStyle(const QString& text, const QString& style)
{
    withTrail("CanvasField.setFTextAndStyle", [&] {
        FieldPageSettings& settings = mField.pageSettings();
        loadBand(text, style, settings.Footer, settings.FooterProps);
    });
}

void FieldPageBands::loadBand(const QString& text, const QString& style, QString& band,
                              QList<charProps>& records)
{
    const int n = static_cast<int>(text.size());
    band = UtilityModule::convertText(text);
    records.clear();
    records.reserve(n);
    // Each character starts in the field's own style, which stays if no style entry is usable.
    // Only the first record is a line break, making the band one paragraph.
    for (int k = 0; k < n; ++k) {
        charProps record;
        record.bold = mModel.Bold;
        record.italic = mModel.Italic;
        record.underline = mModel.Underline;
        record.textcolor = mModel.TextColor;
        record.strikeout = mModel.StrikeOut;
        record.linenum = 1;
        record.isLineBreak = k == 0;
        records.append(record);
    }
    CharacterStyle running;
    int next = 0;
    int lastPosition = 0;
    // Entries are separated by U+00AC, each a 1-based position, a bar and the flags. An entry's
    // style runs on until the next one takes over.
    for (const QString& entry : style.split(QChar(0x00AC), Qt::SkipEmptyParts)) {
        const qsizetype bar = entry.indexOf(QLatin1Char('|'));
        bool number = false;
        const int p = entry.left(bar < 0 ? entry.size() : bar).toInt(&number);
        // A run that does not fit the text it came with is left out; the characters keep their style.
        if (!number || p < 1 || p > n)
            continue;
        const BandRun run(bar < 0 ? QStringView() : QStringView(entry).mid(bar + 1));
        const bool breakRun = run.on(15);
        // Fills the gap since the last entry with the style in force before this one. With entries
        // at 1 and 4, this gives indexes 1 to 3 the first style, and index 3 then takes the new
        // one below.
        restyleRange(records, next, p, running);
        next = p;
        // A break run styles its own character only, except at position 1, where it also sets the
        // style for what follows.
        if (!breakRun || p == 1)
            running = styleOf(run);
        charProps& own = records[p - 1];
        if (breakRun) {
            styleOf(run).applyTo(own);
            own.setAlignment(run.digit(13));
            own.setElement(run.digit(14));
        } else {
            running.applyTo(own);
        }
        lastPosition = p;
    }
    // The characters after the last entry take the running style. Without a usable entry this is
    // skipped, or a default style would replace the field's.
    if (lastPosition > 0)
        restyleRange(records, lastPosition, n, running);
}

void FieldPageBands::setHeaderFooter(bool showHeader, bool showFooter)
{
    withTrail("CanvasField.setHeaderFooter", [&] {
        // Read-only and single-line fields ignore the request and keep their present switches.
        if (mModel.ReadOnly || !mModel.Multiline)
            return;
        mField.pageSettings().ShowHeader = showHeader;
        mField.pageSettings().ShowFooter = showFooter;
        mField.redrawField(true);
    });
}

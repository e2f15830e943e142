/*
 * Prepares a header or footer band for drawing: create decides whether the page shows it and fills
 * in its tags, setHFProps stores the text with its records, and startX places the band once the
 * caller has measured it. When create returns false, the members still hold the previous band, so
 * its result has to be checked before drawing.
 */
#include "output/HeaderFooterBand.h"

#include "app/charProps.h"
#include "editor/CanvasField.h"
#include "editor/StylePlaces.h"
#include "output/HeaderFooterRecords.h"
#include "output/HeaderFooterTags.h"
#include "output/OutputHost.h"
#include "platform/FailureTrail.h"

namespace {

constexpr int centred = 1;
constexpr int rightAligned = 2;

bool shownOn(int pageNumber, bool header, bool script)
{
    if (!script || pageNumber > 1)
        return true;
    const CanvasField& field = OutputHost::scriptField();
    return header ? field.pageSettings().HOnFirstPage : field.pageSettings().FOnFirstPage;
}

// A bold run after the band's first record: the band is then measured bold.
bool boldAfterFirst(const QString& style, int count)
{
    for (const StyleRecord& run : readStyleRecords(style))
        if (!run.flags.isEmpty() && run.position > 1 && run.position <= count &&
            FlagRow(run.flags).style().bold)
            return true;
    return false;
}

} // namespace

bool HeaderFooterBand::create(const QString& text, const QString& style, int pageNumber, bool header,
                              const Numbering& numbering)
{
    if (!shownOn(pageNumber, header, numbering.script))
        return false;
    // A Script that starts at page 5 shows 6 on its second page. The total is put in as given.
    const int shown = numbering.script ? pageNumber + numbering.firstPage - 1 : pageNumber;
    const auto pageValue = [&](bool ofTotal) -> std::optional<QString> {
        return ofTotal ? QStringLiteral("%1 of %2").arg(shown).arg(numbering.Pages) : QString::number(shown);
    };
    const HeaderFooterTags::Expanded expanded = HeaderFooterTags::expand(text, style, pageValue);
    if (expanded.text.isEmpty())
        return false;
    setHFProps(expanded.text, expanded.style);
    // Record 0 stands before the text, so five characters give six records and a bound of 5.
    HFCount = static_cast<int>(HFProps.size()) - 1;
    return true;
}

void HeaderFooterBand::setHFProps(const QString& text, const QString& style)
{
    withTrail("HeaderFooterBand.setHFProps", [&] {
        HFText = text;
        HFData = text;
        HFProps = HeaderFooterRecords::read(text, style);
        HFBold = boldAfterFirst(style, static_cast<int>(text.size()));
    });
}

double HeaderFooterBand::startX(double pageRight, int left, int right, double width) const
{
    // With record 0 alone there is no paragraph to ask, and the band starts at the left margin.
    const int alignment = HFProps.size() > 1 ? paragraphFormatKeptOn(HFProps.at(1)).alignment : 0;
    if (alignment == centred)
        return (pageRight - left - right - width) / 2 + left;
    if (alignment == rightAligned)
        return pageRight - right - width;
    return left;
}

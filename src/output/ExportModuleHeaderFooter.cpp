/*
 * Loads the stored header and footer of the run's report kind and puts them into the gathered
 * text. Each ticked part goes through storePart, which either stores it with its tags intact or
 * sends it through setHF to have them expanded. Both ways end in store, which writes the text and
 * its style as a pair.
 */
#include "output/ExportModule.h"

#include "output/HeaderFooterTags.h"
#include "output/ReportHeaderFooter.h"
#include "platform/FailureTrail.h"

namespace ExportModule {

namespace {

void store(ExportJob& run, bool header, const QString& text, const QString& style)
{
    (header ? run.gathered.headerText : run.gathered.footerText) = text;
    (header ? run.gathered.headerStyle : run.gathered.footerStyle) = style;
}

// The PDF and FDX writers resolve the tags themselves, page by page.
void storePart(ExportJob& run, const QString& text, const QString& style, const QString& part)
{
    if (run.gathered.option("pdf") || run.gathered.option("fdx"))
        store(run, part == QLatin1String("header"), text, style);
    else
        setHF(run, text, style, part);
}

} // namespace

int buildHFData(ExportJob& run)
{
    return withTrail("ExportModule.buildHFData", [&] {
        const ReportHeaderFooter stored = ReportHeaderFooter::of(run.gathered.action);
        if (run.gathered.option("header"))
            storePart(run, stored.header, stored.headerStyle, QStringLiteral("header"));
        if (run.gathered.option("footer"))
            storePart(run, stored.footer, stored.footerStyle, QStringLiteral("footer"));
        // The column is returned even when neither part is ticked, because the caller needs it to
        // gather the steps.
        return stored.column;
    });
}

// Only RTF numbers pages itself; elsewhere a page tag leaves its ">".
void setHF(ExportJob& run, const QString& text, const QString& style, const QString& part)
{
    withTrail("ExportModule.setHF", [&] {
        // The callback ignores its argument, so both kinds of page tag get the same RTF field.
        const auto pageField = [&run](bool) -> std::optional<QString> {
            if (run.gathered.option("rtf"))
                return QStringLiteral("\\chpgn");
            return std::nullopt;
        };
        const HeaderFooterTags::Expanded expanded = HeaderFooterTags::expand(text, style, pageField);
        // Case is ignored here, and a part other than "header" overwrites the footer.
        store(run, part.compare(QLatin1String("header"), Qt::CaseInsensitive) == 0, expanded.text,
              expanded.style);
    });
}

} // namespace ExportModule

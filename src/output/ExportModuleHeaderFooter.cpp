#include "output/ExportModule.h"

#include "output/HeaderFooterTags.h"
#include "output/ReportHeaderFooter.h"
#include "platform/FailureTrail.h"

namespace ExportModule {

namespace {

void store(bool header, const QString& text, const QString& style)
{
    (header ? exportHText : exportFText) = text;
    (header ? exportHStyle : exportFStyle) = style;
}

// The PDF and FDX writers resolve the tags themselves, page by page.
void storePart(const QString& text, const QString& style, const QString& part)
{
    if (gathered.option("pdf") || gathered.option("fdx"))
        store(part == QLatin1String("header"), text, style);
    else
        setHF(text, style, part);
}

} // namespace

int buildHFData()
{
    return withTrail("ExportModule.buildHFData", [] {
        const ReportHeaderFooter stored = ReportHeaderFooter::of(exportAction);
        if (gathered.option("header"))
            storePart(stored.header, stored.headerStyle, QStringLiteral("header"));
        if (gathered.option("footer"))
            storePart(stored.footer, stored.footerStyle, QStringLiteral("footer"));
        return stored.column;
    });
}

// Only RTF numbers pages itself; elsewhere a page tag leaves its ">".
void setHF(const QString& text, const QString& style, const QString& part)
{
    withTrail("ExportModule.setHF", [&] {
        const auto pageField = [](bool) -> std::optional<QString> {
            if (gathered.option("rtf"))
                return QStringLiteral("\\chpgn");
            return std::nullopt;
        };
        const HeaderFooterTags::Expanded expanded = HeaderFooterTags::expand(text, style, pageField);
        store(part.compare(QLatin1String("header"), Qt::CaseInsensitive) == 0, expanded.text, expanded.style);
    });
}

} // namespace ExportModule

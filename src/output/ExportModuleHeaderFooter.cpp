#include "output/ExportModule.h"

#include "app/MethodsState.h"
#include "output/ReportHeaderFooter.h"
#include "platform/FailureTrail.h"

namespace ExportModule {

namespace {

QString orDefault(const QString& value, const QString& fallback)
{
    return value.isEmpty() ? fallback : value;
}

// What a tag stands for; a tag nobody knows, and a page tag outside RTF, leave only its ">".
QString tagValue(const QString& tag)
{
    const auto is = [&](const char* name) {
        return tag.compare(QLatin1String(name), Qt::CaseInsensitive) == 0;
    };
    if (is("<Title>"))
        return orDefault(Methods::ProjectTitle, QStringLiteral("Untitled Project"));
    if (is("<Author>"))
        return orDefault(Methods::Author, QStringLiteral("Project Author"));
    if (is("<Current Date>"))
        return Methods::CurrentDate;
    if (is("<Creation Date>"))
        return Methods::CreationDate;
    if (is("<Copyright>"))
        return Methods::Copyright;
    if ((is("<Page>") || is("<Page X of Y>")) && gathered.option("rtf"))
        return QStringLiteral("\\chpgn");
    return QStringLiteral(">");
}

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

// A "<" inside an open tag belongs to the tag; a tag still open at the end is dropped with its text.
void setHF(const QString& text, const QString& style, const QString& part)
{
    withTrail("ExportModule.setHF", [&] {
        QString result;
        QString tag;
        QString records = style;
        bool inTag = false;
        int tagStart = 0;
        result.reserve(text.size() + 32);
        for (const QChar c : text) {
            if (c == u'<' && !inTag) {
                tagStart = static_cast<int>(result.size()) + 1;
                inTag = true;
                tag += c;
            } else if (c == u'>') {
                inTag = false;
                tag += c;
                const QString value = tagValue(tag);
                if (value.size() != tag.size())
                    records = getStyle(records, static_cast<int>(value.size() - tag.size()), tagStart);
                result += value;
                tag.clear();
            } else if (inTag) {
                tag += c;
            } else {
                result += c;
            }
        }
        records = chopStyle(records, static_cast<int>(result.size()));
        store(part.compare(QLatin1String("header"), Qt::CaseInsensitive) == 0, result, records);
    });
}

} // namespace ExportModule

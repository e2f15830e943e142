#include "output/ExportModule.h"
#include "output/HeaderFooterRecords.h"
#include "output/PDFModule.h"

#include "app/MethodsState.h"
#include "editor/CanvasField.h"
#include "output/OutputHost.h"
#include "platform/FailureTrail.h"

#include <optional>

namespace PDFModule {

namespace {

constexpr int centred = 1;
constexpr int rightAligned = 2;
constexpr double headerY = 27;
constexpr double footerRise = 40;

bool isScript()
{
    return ExportModule::exportAction.compare(QLatin1String("Script"), Qt::CaseInsensitive) == 0;
}

QString orDefault(const QString& value, const char* fallback)
{
    return value.isEmpty() ? QLatin1String(fallback) : value;
}

// The value of a placeholder ("<Page>" and the rest, any letter case); none for an unknown name.
std::optional<QString> placeholderValue(const QString& name, int number)
{
    const auto is = [&name](const char* placeholder) {
        return name.compare(QLatin1String(placeholder), Qt::CaseInsensitive) == 0;
    };
    if (is("<Title>"))
        return orDefault(Methods::ProjectTitle, "Untitled Project");
    if (is("<Author>"))
        return orDefault(Methods::Author, "Project Author");
    if (is("<Current Date>"))
        return Methods::CurrentDate;
    if (is("<Creation Date>"))
        return Methods::CreationDate;
    if (is("<Copyright>"))
        return Methods::Copyright;
    if (is("<Page>"))
        return QString::number(number);
    if (is("<Page X of Y>"))
        return QString::number(number) + QStringLiteral(" of ") + QString::number(Pages);
    return std::nullopt;
}

struct Filled
{
    QString text;
    QString style;
};

// The text with its placeholders filled, every style record after a placeholder moved by the change in
// length; an unknown name keeps only its ">", an unclosed "<" drops what follows it.
Filled fillPlaceholders(const QString& text, const QString& style, int number)
{
    Filled filled{QString(), style};
    QString pending;
    bool inPlaceholder = false;
    int start = 0;
    for (QChar c : text) {
        QString piece(c);
        if (c == QLatin1Char('<')) {
            start = int(filled.text.size()) + 1;
            inPlaceholder = true;
        } else if (c == QLatin1Char('>')) {
            pending += c;
            piece = placeholderValue(pending, number).value_or(QStringLiteral(">"));
            if (piece.size() != pending.size())
                filled.style =
                    ExportModule::getStyle(filled.style, int(piece.size() - pending.size()), start);
            pending.clear();
            inPlaceholder = false;
        }
        if (inPlaceholder)
            pending += piece;
        else
            filled.text += piece;
    }
    return filled;
}

void createLine(int page, bool isHeader)
{
    const bool onFirstPage = !isScript() || (isHeader ? OutputHost::scriptField().HOnFirstPage
                                                      : OutputHost::scriptField().FOnFirstPage);
    if (page == 1 && !onFirstPage)
        return;
    const int number = isScript() ? page + firstPage - 1 : page;
    const Filled filled =
        fillPlaceholders(isHeader ? ExportModule::exportHText : ExportModule::exportFText,
                         isHeader ? ExportModule::exportHStyle : ExportModule::exportFStyle, number);
    if (filled.text.isEmpty())
        return;
    setHFProps(filled.text, ExportModule::chopStyle(filled.style, int(filled.text.size())));
    HFCount = int(HFProps.size()) - 1;
    renderHF(isHeader);
}

} // namespace

void setHFProps(const QString& text, const QString& style)
{
    withTrail("PDFModule.setHFProps", [&] {
        HFText = text;
        HFData = text;
        HFProps = HeaderFooterRecords::read(text, style);
    });
}

void createHeader(int page)
{
    withTrail("PDFModule.createHeader", [&] { createLine(page, true); });
}

void createFooter(int page)
{
    withTrail("PDFModule.createFooter", [&] { createLine(page, false); });
}

void renderHF(bool isHeader)
{
    withTrail("PDFModule.renderHF", [&] {
        if (!pdfDoc)
            return;
        const int lm = isHeader ? hLM : fLM;
        const int rm = isHeader ? hRM : fRM;
        const double y = isHeader ? headerY : pageHeight - footerRise;
        const int size = isHeader ? hSize : fSize;
        // Measured at the body size in the body tables, as the wrap measures the body.
        double w = 0;
        qsizetype measured = HFText.size();
        while (measured > 0 && HFText.at(measured - 1).isSpace())
            --measured;
        for (int i = 1; i <= int(measured); ++i)
            w += getStringWidth(i, true, false, false);
        const int alignment = HFProps.size() > 1 ? HFProps.at(1).alignment() : 0;
        double x = alignment == centred        ? lm + ((pageWidth - lm - rm) - w) / 2
                   : alignment == rightAligned ? (pageWidth - rm) - w
                                               : lm;
        for (int k = 1; k <= HFText.size(); ++k) {
            if (k <= HFCount) {
                const charProps& r = HFProps.at(k);
                pdfDoc->SetFillColor(documentColour(r.textcolor));
                pdfDoc->SetFont(fontName, fontStyleOf(r), size, true, fontCode);
                pdfDoc->ChangeFontStyle(8 * r.strikeout + 4 * r.underline);
            }
            const QString character(HFText.at(k - 1));
            pdfDoc->WriteTextBelow(x, y, character);
            x += pdfDoc->GetTextWidth(character);
        }
    });
}

} // namespace PDFModule

#include "output/PrintModule.h"

#include "app/App.h"
#include "app/PrefContainer.h"
#include "editor/CanvasField.h"
#include "editor/StylePlaces.h"
#include "output/HeaderFooterTags.h"
#include "output/OutputHost.h"
#include "output/ReportHeaderFooter.h"
#include "platform/FailureTrail.h"
#include "platform/Graphics.h"
#include "platform/NumberText.h"
#include "platform/RuntimeException.h"

namespace PrintModule {

namespace {

using NumberText::toInt32;

bool isAction(const char* kind)
{
    return printAction == QLatin1String(kind);
}

// A script's first page carries its band only when the script field asks for it; other kinds always do.
bool bandDue(int pageNumber, bool header)
{
    if (!isAction("Script") || pageNumber > 1)
        return true;
    const CanvasField& script = OutputHost::scriptField();
    return header ? script.HOnFirstPage : script.FOnFirstPage;
}

void createBand(int pageNumber, bool header)
{
    if (!bandDue(pageNumber, header))
        return;
    const int shown = isAction("Script") ? pageNumber + firstPage - 1 : pageNumber;
    const auto pageValue = [shown](bool ofTotal) -> std::optional<QString> {
        return ofTotal ? QStringLiteral("%1 of %2").arg(shown).arg(Pages) : QString::number(shown);
    };
    const HeaderFooterTags::Expanded expanded = HeaderFooterTags::expand(
        header ? printHText : printFText, header ? printHStyle : printFStyle, pageValue);
    if (expanded.text.isEmpty())
        return;
    setHFProps(expanded.text, expanded.style);
    HFCount = static_cast<int>(HFProps.size()) - 1;
    renderHF(header);
}

void giveStyle(int from, int to, const CharacterStyle& style)
{
    for (int k = from; k <= to; ++k)
        style.applyTo(HFProps[k]);
}

bool usesPageMargins()
{
    const PrefContainer& prefs = App::instance().prefs();
    return (isAction("Outline") && prefs.GetBoolean(QStringLiteral("OutlineHFDefaultMargins"))) ||
           (isAction("Notes") && prefs.GetBoolean(QStringLiteral("NotesHFDefaultMargins")));
}

int trimmedOfSpaces(const QString& text)
{
    qsizetype n = text.size();
    while (n > 0 && text.at(n - 1) == u' ')
        --n;
    return static_cast<int>(n);
}

double bandStartX(Graphics& graphics, int left, int right)
{
    if (HFBold)
        graphics.Bold = true;
    const double w = graphics.StringWidth(HFText.left(trimmedOfSpaces(HFText)));
    const double W = pageWidth * widthZoomRatio;
    if (HFProps.size() > 1 && HFProps.at(1).alignment() == 1)
        return (W - left - right - w) / 2 + left;
    if (HFProps.size() > 1 && HFProps.at(1).alignment() == 2)
        return W - right - w;
    return left;
}

} // namespace

int buildHFData()
{
    return withTrail("PrintModule.buildHFData", [] {
        const ReportHeaderFooter stored = ReportHeaderFooter::of(printAction);
        if (gathered.option("header")) {
            gathered.headerText = stored.header;
            gathered.headerStyle = stored.headerStyle;
        }
        if (gathered.option("footer")) {
            gathered.footerText = stored.footer;
            gathered.footerStyle = stored.footerStyle;
        }
        return stored.column;
    });
}

void createHeader(int pageNumber)
{
    withTrail("PrintModule.createHeader", [&] { createBand(pageNumber, true); });
}

void createFooter(int pageNumber)
{
    withTrail("PrintModule.createFooter", [&] { createBand(pageNumber, false); });
}

// Only the first record opens a paragraph, so the run at 1 sets the band's alignment and every later run
// is a character style run.
void setHFProps(const QString& text, const QString& style)
{
    withTrail("PrintModule.setHFProps", [&] {
        HFBold = false;
        HFText = text;
        HFData = text;
        const int count = static_cast<int>(text.size());
        charProps blank;
        blank.setLM(QStringLiteral("0.00"));
        blank.setRM(QStringLiteral("0.00"));
        HFProps = QList<charProps>(count + 1, blank);
        HFProps[0] = charProps{};
        if (count > 0)
            HFProps[1].isLineBreak = true;
        CharacterStyle running;
        int previous = 0;
        for (const StyleRecord& run : readStyleRecords(style)) {
            const int s = run.position;
            if (run.flags.isEmpty() || s < 1 || s > count)
                continue;
            giveStyle(previous + 1, s - 1, running);
            const FlagRow flags(run.flags);
            const bool opensParagraph = s == 1 || HFProps.at(s).isLineBreak;
            if (s == 1 || !HFProps.at(s).isLineBreak)
                running = flags.style();
            if (opensParagraph) {
                flags.style().applyTo(HFProps[s]);
                flags.paragraphTo(HFProps[s]);
            } else {
                HFBold = HFBold || running.bold;
                running.applyTo(HFProps[s]);
            }
            previous = s;
        }
        if (previous > 0 && previous < count)
            giveStyle(previous + 1, count, running);
    });
}

void renderHF(bool header)
{
    withTrail("PrintModule.renderHF", [&] {
        Graphics& graphics = requireObject(g.get(), "PrintModule.g").graphics();
        const double z = zoomRatio;
        const bool pageMargins = usesPageMargins();
        const int left = toInt32((pageMargins ? leftMargin : header ? hLM : fLM) * z);
        const int right = toInt32((pageMargins ? rightMargin : header ? hRM : fRM) * z);
        graphics.TextSize = (header ? hSize : fSize) * z;
        const double y = header ? 37 * z : pageHeight * z - 27 * z;
        const double a = graphics.TextAscent();
        double x = bandStartX(graphics, left, right);
        for (int k = 1; k <= HFCount && k <= HFText.size(); ++k) {
            const QChar c = HFText.at(k - 1);
            if (c.isLowSurrogate())
                continue;
            const bool pair = c.isHighSurrogate() && k < HFText.size() && HFText.at(k).isLowSurrogate();
            const QString character = pair ? HFText.mid(k - 1, 2) : QString(c);
            const charProps& record = HFProps.at(k);
            graphics.ForeColor = QColor::fromRgb(static_cast<QRgb>(record.textcolor));
            graphics.Bold = record.bold;
            graphics.Italic = record.italic;
            graphics.Underline = record.underline;
            const double w = graphics.StringWidth(character);
            if (record.strikeout) {
                graphics.PenHeight = 1;
                graphics.DrawLine(toInt32(x), toInt32(y - a / 3), toInt32(x + w), toInt32(y - a / 3));
            }
            graphics.DrawString(character, toInt32(x), toInt32(y));
            x += w;
        }
        graphics.TextSize = printSize * z;
    });
}

} // namespace PrintModule

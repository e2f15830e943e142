/*
 * Loads the stored header and footer for a job's action and paints them on the page. buildHFData
 * fills the run's texts and styles first; createHeader and createFooter then have run.band lay one
 * of them out, and renderHF paints what the band holds at that moment. Header and footer share
 * that one band, so each must be painted before the other is laid out.
 */
#include "output/PrintModule.h"

#include "app/App.h"
#include "app/PrefContainer.h"
#include "output/ReportHeaderFooter.h"
#include "platform/FailureTrail.h"
#include "platform/Graphics.h"
#include "platform/NumberText.h"
#include "platform/RuntimeException.h"

namespace PrintModule {

namespace {

using NumberText::toInt32;

bool isAction(const PrintRun& run, const char* kind)
{
    return run.gathered.action == QLatin1String(kind);
}

void createBand(PrintRun& run, int pageNumber, bool header)
{
    // Painting hangs on the result of create: when it returns false, nothing is drawn for this
    // band.
    if (run.band.create(header ? run.gathered.headerText : run.gathered.footerText,
                        header ? run.gathered.headerStyle : run.gathered.footerStyle, pageNumber, header,
                        {.script = isAction(run, "Script"), .firstPage = run.firstPage, .Pages = run.Pages}))
        renderHF(run, header);
}

bool usesPageMargins(const PrintRun& run)
{
    const PrefContainer& prefs = App::instance().prefs();
    // Only outline and notes jobs can swap the band's own margins for the page's, each through its
    // own preference.
    return (isAction(run, "Outline") && prefs.GetBoolean(QStringLiteral("OutlineHFDefaultMargins"))) ||
           (isAction(run, "Notes") && prefs.GetBoolean(QStringLiteral("NotesHFDefaultMargins")));
}

int trimmedOfSpaces(const QString& text)
{
    qsizetype n = text.size();
    // Trailing spaces are left out of the measured width: "Act  " counts as 3 characters, and a
    // text of spaces alone as 0.
    while (n > 0 && text.at(n - 1) == u' ')
        --n;
    return static_cast<int>(n);
}

double bandStartX(const PrintRun& run, Graphics& graphics, int left, int right)
{
    // Bold goes on before StringWidth, so that the width is measured in the weight the band calls
    // for.
    if (run.band.HFBold)
        graphics.Bold = true;
    const double w = graphics.StringWidth(run.band.HFText.left(trimmedOfSpaces(run.band.HFText)));
    return run.band.startX(run.pageWidth * run.widthZoomRatio, left, right, w);
}

} // namespace

int buildHFData(PrintRun& run)
{
    return withTrail("PrintModule.buildHFData", [&] {
        const ReportHeaderFooter stored = ReportHeaderFooter::of(run.gathered.action);
        // An option that is off leaves that band's text and style in the run as they were; the
        // column is returned either way.
        if (run.gathered.option("header")) {
            run.gathered.headerText = stored.header;
            run.gathered.headerStyle = stored.headerStyle;
        }
        if (run.gathered.option("footer")) {
            run.gathered.footerText = stored.footer;
            run.gathered.footerStyle = stored.footerStyle;
        }
        return stored.column;
    });
}

void createHeader(PrintRun& run, int pageNumber)
{
    withTrail("PrintModule.createHeader", [&] { createBand(run, pageNumber, true); });
}

void createFooter(PrintRun& run, int pageNumber)
{
    withTrail("PrintModule.createFooter", [&] { createBand(run, pageNumber, false); });
}

void renderHF(PrintRun& run, bool header)
{
    withTrail("PrintModule.renderHF", [&] {
        Graphics& graphics = requireObject(run.g.get(), "PrintModule.g").graphics();
        const double z = run.zoomRatio;
        const bool pageMargins = usesPageMargins(run);
        const int left = toInt32((pageMargins ? run.leftMargin : header ? run.hLM : run.fLM) * z);
        const int right = toInt32((pageMargins ? run.rightMargin : header ? run.hRM : run.fRM) * z);
        graphics.TextSize = (header ? run.hSize : run.fSize) * z;
        const double y = header ? 37 * z : run.pageHeight * z - 27 * z;
        const double a = graphics.TextAscent();
        double x = bandStartX(run, graphics, left, right);
        const HeaderFooterBand& band = run.band;
        const QString& HFText = band.HFText;
        // Records count from 1 and characters from 0, so HFProps.at(k) belongs to HFText.at(k -
        // 1). The loop ends at the shorter of HFCount and the text.
        for (int k = 1; k <= band.HFCount && k <= HFText.size(); ++k) {
            const QChar c = HFText.at(k - 1);
            // The low half of a surrogate pair was drawn together with its high half; handling it
            // again would advance x twice.
            if (c.isLowSurrogate())
                continue;
            const bool pair = c.isHighSurrogate() && k < HFText.size() && HFText.at(k).isLowSurrogate();
            const QString character = pair ? HFText.mid(k - 1, 2) : QString(c);
            const charProps& record = band.HFProps.at(k);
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
            // x stays a double and is converted only for drawing, so rounding does not add up
            // along the line.
            x += w;
        }
        graphics.TextSize = run.printSize * z;
    });
}

} // namespace PrintModule

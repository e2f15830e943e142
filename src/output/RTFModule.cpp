#include "output/RTFModule.h"

#include "app/App.h"
#include "app/CanvasFieldGlobals.h"
#include "app/PrefContainer.h"
#include "editor/CanvasField.h"
#include "output/ExportModule.h"
#include "output/OutputHost.h"
#include "platform/FailureTrail.h"

namespace RTFModule {

namespace {

// One pixel of the fields and of the header and footer preferences is one point.
constexpr int twipsPerPixel = 20;

int preference(const char* name)
{
    return App::instance().prefs().GetInteger(QLatin1String(name));
}

// The font size (half-points) and left and right edges (twips) of a header or footer band.
struct Band
{
    int size = 0;
    int left = 0;
    int right = 0;
};

Band bandOfKind(const RTFRun& run, bool header)
{
    const QString& kind = run.job.gathered.action;
    if (kind == QLatin1String("Outline") || kind == QLatin1String("Script") ||
        kind == QLatin1String("Notes")) {
        const QString prefix = kind + (header ? u'H' : u'F');
        const auto read = [&](const char* suffix) {
            return App::instance().prefs().GetInteger(prefix + QLatin1String(suffix));
        };
        return {read("FontSize") * 2, read("LM") * twipsPerPixel, read("RM") * twipsPerPixel};
    }
    int size = run.job.exportSize;
    if (kind == QLatin1String("Tasks"))
        size = OutputHost::storyTaskTitleField().TextSize;
    else if (kind == QLatin1String("Spotlight"))
        size = OutputHost::scriptField().TextSize;
    return {size * 2, run.LeftMargin, run.RightMargin};
}

bool isScript(const ExportJob& job)
{
    return job.gathered.action == QLatin1String("Script");
}

// A script's first page shows its header and its footer only when the script field asks, as print and the
// PDF do; every other kind shows them on every page.
bool onFirstPage(const ExportJob& job, bool header)
{
    if (!isScript(job))
        return true;
    const CanvasField& script = OutputHost::scriptField();
    return header ? script.pageSettings().HOnFirstPage : script.pageSettings().FOnFirstPage;
}

// The report section's first page gets bands of its own, so that it can leave one off.
bool ownFirstPage(const ExportJob& job)
{
    return !onFirstPage(job, true) || !onFirstPage(job, false);
}

QString firstPageRule(const ExportJob& job)
{
    return ownFirstPage(job) ? QStringLiteral("\\titlepg") : QString();
}

// The header or footer group, empty when the band is off or has no text. A first page of its own gets the
// same band in a first-page group when it shows it.
QString bandGroup(RTFRun& run, const char* destination, bool on, const QString& text, const QString& style,
                  bool header)
{
    if (!on)
        return {};
    const QString rtf = insertText(run, text, style, false, false);
    if (text.isEmpty())
        return {};
    const Band band = bandOfKind(run, header);
    const QString group = QStringLiteral("\\pard\\li%1\\ri%2\\plain\\f1\\fs%3 ")
                              .arg(band.left - run.LeftMargin)
                              .arg(band.right - run.RightMargin)
                              .arg(band.size) +
                          rtf + QStringLiteral("\\par}");
    QString out = QStringLiteral("{\\") + QLatin1String(destination) + group;
    if (ownFirstPage(run.job) && onFirstPage(run.job, header))
        out += QStringLiteral("{\\") + QLatin1String(destination) + u'f' + group;
    return out;
}

void setPageMargins(RTFRun& run, const CanvasField& script)
{
    if (isScript(run.job)) {
        run.LeftMargin = script.LeftMargin * twipsPerPixel;
        run.RightMargin = script.RightMargin * twipsPerPixel;
        run.TopMargin = script.TopMargin * twipsPerPixel;
        run.BottomMargin = script.BottomMargin * twipsPerPixel;
        return;
    }
    // Three quarters of an inch, in floating point with the fraction dropped.
    const int margin = static_cast<int>(CanvasFieldGlobals::screenDPI * 0.75 * twipsPerPixel);
    run.LeftMargin = run.RightMargin = run.TopMargin = run.BottomMargin = margin;
}

// The title page is a section of its own, without a header or footer; the report's section after it
// starts on a new page and restarts the page numbers there, as the script view and the PDF number them,
// and its first page leaves off what theirs does. Word processors do not honour one section whose title
// page is numbered one less than the report.
QString reportSection(const ExportJob& job)
{
    const int firstPage = isScript(job) ? preference("ScriptHFirstPage") : 1;
    return QStringLiteral("\\sect\\sectd\\pgnrestart\\pgnstarts%1").arg(firstPage) + firstPageRule(job);
}

QString head(RTFRun& run, const CanvasField& script, bool titlePage)
{
    const ExportJob& job = run.job;
    QString out = QStringLiteral("{\\rtf1\\ansi\\ansicpg") + QString::number(run.codePage.number());
    const QString fontTable = run.fonts.getstring();
    // Font names follow the body's rule: what the code page lacks is written as "\uN?".
    for (qsizetype i = 0; i < fontTable.size();)
        i += run.codePage.append(out, fontTable, i);
    out += run.colors.getstring();
    out += QStringLiteral("\\f%1\\fs%2").arg(run.fonts.getid(job.exportFont)).arg(job.exportSize * 2);
    if (isScript(job) && !titlePage)
        out += QStringLiteral("\\pgnstarts%1\\pgnrestart").arg(preference("ScriptHFirstPage")) +
               firstPageRule(job);
    out += QStringLiteral("\\paperw%1\\paperh%2\\margl%3\\margr%4\\margt%5\\margb%6 ")
               .arg(script.PageWidth * twipsPerPixel)
               .arg(script.PageHeight * twipsPerPixel)
               .arg(run.LeftMargin)
               .arg(run.RightMargin)
               .arg(run.TopMargin)
               .arg(run.BottomMargin);
    return out;
}

} // namespace

QString buildRTF(RTFRun& run, bool header, bool footer, bool titlePage)
{
    return withTrail("RTFModule.buildRTF", [&] {
        const GatheredText& gathered = run.job.gathered;
        const CanvasField& script = OutputHost::scriptField();
        run.scriptMode = isScript(run.job) && script.ScriptFormat;
        setPageMargins(run, script);
        const QString headerGroup =
            bandGroup(run, "header", header, gathered.headerText, gathered.headerStyle, true);
        const QString footerGroup =
            bandGroup(run, "footer", footer, gathered.footerText, gathered.footerStyle, false);
        run.fonts.addfont(run.job.exportFont);
        run.fonts.addfont(run.job.titlePageFont);
        resetStyle(run);
        addBody(run);
        QString titlePageRtf;
        if (titlePage) {
            const CanvasField& page = OutputHost::titlePageField();
            titlePageRtf = insertText(run, page.Text(), page.getStyle(), true, true);
        }
        QString document = head(run, script, titlePage);
        document.reserve(document.size() + titlePageRtf.size() + headerGroup.size() + footerGroup.size() +
                         run.body.size() + 5);
        document += titlePageRtf + headerGroup + footerGroup + run.body;
        if (!document.endsWith(QLatin1String("\\par")))
            document += QLatin1String("\\par");
        document += u'}';
        return document;
    });
}

QString insertText(RTFRun& run, const QString& text, const QString& style, bool titlePage, bool sectionBreak)
{
    return withTrail("RTFModule.insertText", [&] {
        QString out;
        if (titlePage) {
            out += QStringLiteral("\\f%1\\fs%2 ")
                       .arg(run.fonts.getid(run.job.titlePageFont))
                       .arg(run.job.titlePageSize * 2);
        }
        out += addText(run, text, style, false);
        const int size = run.job.exportSize;
        out += QStringLiteral("\\par\\f1\\fs%1\\cf1\\b0\\i0\\ulnone\\strike0\\ql\\li0\\ri0\\sb0\\sl%2")
                   .arg(size * 2)
                   .arg(size * 20);
        if (sectionBreak)
            out += reportSection(run.job);
        if (!out.endsWith(u' '))
            out += u' ';
        return out;
    });
}

} // namespace RTFModule

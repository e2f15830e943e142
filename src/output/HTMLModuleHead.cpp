/*
 * Writes the fixed frame of a page around the converted text: buildHeader puts out the head,
 * caption, navigation and the opening of the layout table, and buildFooter closes what is still
 * open and ends the document. buildKey prepares the colour key in run.keyData, which buildHeader
 * inserts when run.addKey is set, so it has to run before a header that shows the key. Everything
 * is passed through HTMLRun; contentOpen and contentReOpen carry a content block cut by a page
 * break from one footer to the next header.
 */
#include "output/HTMLModule.h"

#include "app/UtilityModule.h"
#include "editor/CanvasFieldGlobalsEditor.h"
#include "output/ExportModule.h"
#include "platform/FailureTrail.h"

namespace HTMLModule {

namespace {

// A font name comes from the project file: without these it can neither close the style element nor
// add a rule of its own. No family name holds them.
QString styleSheetFont(const QString& name)
{
    QString safe = name;
    safe.removeIf([](QChar c) { return QStringView(u"<>&\"{};").contains(c); });
    return safe;
}

// Also ends the head element, so anything meant for the head has to be written before this call.
void putStyleSheet(HTMLRun& run)
{
    // Script text is set two points below the run's size, so 12 gives 10pt; the other kinds use
    // the size unchanged.
    const int contentSize = kindIs(run, "Script") ? run.pointSize - 2 : run.pointSize;
    putLine(run, u"<style type=\"text/css\">");
    putLine(run, u"<!--");
    // The font goes in with the last arg call, so a percent sign in its name is not taken for a
    // place marker.
    putLine(run,
            QStringLiteral(".title    {font-size:  %1pt; font-family: %2, Arial, sans-serif; color: #000000; "
                           "font-weight: bold; text-decoration: none;}")
                .arg(run.pointSize - 2)
                .arg(styleSheetFont(run.outlineFont)));
    putLine(run, QStringLiteral(".content    {font-size: %1pt; font-family: %2, Arial, sans-serif;}")
                     .arg(contentSize)
                     .arg(styleSheetFont(run.job.exportFont)));
    putLine(run,
            u".key    {font-size: 9pt; font-family: Arial, sans-serif; color: #000000; font-weight: bold;}");
    // The pv rules serve only the key table that buildKey writes with that class.
    if (run.addKey) {
        putLine(run,
                u"table.pv { border-width: 1px; padding: 1px; border-style: outset; border-color: #000000;}");
        putLine(run, u"td.pv { border: solid 1px; border-color: #000000; font-family: Arial,sans-serif; "
                     u"font-size: 9pt; font-weight: bold;}");
    }
    putLine(run, u"-->");
    putLine(run, u"</style>");
    putLine(run);
    putLine(run, u"</head>");
}

// The caption of the report kind; a "Script" export without either content choice keeps the last one.
void chooseDocInfo(HTMLRun& run)
{
    const auto& options = run.job.gathered;
    if (kindIs(run, "Script")) {
        // With both choices set, "content" wins. A kind that no branch names keeps its former
        // caption too.
        if (options.option("content"))
            run.docInfo = QStringLiteral("Script");
        else if (options.option("titlecontent"))
            run.docInfo = QStringLiteral("Script Outline");
    } else if (kindIs(run, "Outline") || kindIs(run, "Notes")) {
        run.docInfo = QStringLiteral("Outline");
    } else if (kindIs(run, "Spotlight")) {
        run.docInfo = QStringLiteral("Dialogue Spotlight");
    } else if (kindIs(run, "Tasks")) {
        run.docInfo = QStringLiteral("Story Tasks");
    } else if (kindIs(run, "Profile")) {
        run.docInfo = QStringLiteral("Character Profile(s)");
    } else if (kindIs(run, "Arc")) {
        run.docInfo = QStringLiteral("Character Arc(s)");
    }
}

// The page files are named after the chosen file: page 1 is the file itself, page n its name without the
// last five characters (".html") followed by n and ".html".
QString pageTarget(const HTMLRun& run, int page)
{
    const QString name = UtilityModule::convertText(run.job.ExportFile.Name());
    if (page == 1)
        return HTMLescape(run, name);
    // The cut is made before escaping, so the five characters counted belong to the name and not
    // to an entity. The minimum keeps the cut within a shorter name: one of three characters is
    // cut to nothing. For "report.html", page 3 gives "report3.html".
    return HTMLescape(run, name.chopped(std::min<qsizetype>(5, name.size()))) + QString::number(page) +
           QStringLiteral(".html");
}

// The target comes escaped from pageTarget, but the caption is written as given, so pass plain
// words.
void putLink(HTMLRun& run, int page, QStringView caption)
{
    put(run, u"<A HREF=\"");
    put(run, pageTarget(run, page));
    put(run, u"\">");
    put(run, caption);
    put(run, u"</A>");
}

// The page's captions and links stand in the small Arial face. Each centred block holds a font element
// of its own: a centre is a block, which a font element around it could not hold.
constexpr QStringView captionFont = u"<font face=\"Arial\" size=2>";

// Writes run.docInfo as it stands, so chooseDocInfo must have run for the page.
void putCentredCaption(HTMLRun& run)
{
    put(run, u"<center>");
    put(run, captionFont);
    put(run, run.docInfo);
    putLine(run, u"</font></center>");
}

// The head offers no link to the next page, because only buildFooter is told whether one follows.
// The "bottom" anchor it points to is written there as well.
void putHeadNavigation(HTMLRun& run)
{
    put(run, u"<br><center>");
    put(run, captionFont);
    put(run, u"[ ");
    if (run.pageCount > 1) {
        putLink(run, run.pageCount - 1, u"Previous");
        put(run, u" | ");
    }
    putLine(run, u"<A HREF=\"#bottom\">Bottom</A> ]</font></center>");
}

// Spotlight shows the title itself, while Tasks is headed by its filter, with "checked" tested
// first.
void putKindHeading(HTMLRun& run, const QString& title)
{
    if (!kindIs(run, "Spotlight") && !kindIs(run, "Tasks"))
        return;
    put(run, captionFont);
    put(run, u"<br><b><u>");
    if (kindIs(run, "Spotlight"))
        put(run, HTMLescape(run, title));
    else if (run.job.gathered.option("checked"))
        put(run, u"Tasks Complete");
    else if (run.job.gathered.option("unchecked"))
        put(run, u"Tasks To Do");
    put(run, u"</u></b><br></font>");
}

// A Script without power view blocks is one preformatted run, so each of its pages opens a PRE of
// its own. Otherwise a PRE is opened here only to continue a block that the previous footer had to
// cut. buildFooter closes by the same two cases, so change both together.
void putContentOpening(HTMLRun& run)
{
    if (kindIs(run, "Script") && !run.showPVBlock) {
        put(run, u"<PRE>");
    } else if (run.contentReOpen) {
        putLine(run, u"<table cellpadding=6 cellspacing=0 width=100%>");
        put(run, u"<tr><td valign=top align=left class=\"content\" bgcolor=\"#FFFFFF\"><PRE>");
        // The request is used up, and contentOpen makes closeBlock or the next footer close this
        // PRE.
        run.contentReOpen = false;
        run.contentOpen = true;
    }
}

} // namespace

void buildHeader(HTMLRun& run, const QString& title)
{
    withTrail("HTMLModule.buildHeader", [&] {
        putLine(run, u"<!DOCTYPE HTML PUBLIC \"-//W3C//DTD HTML 4.0 Transitional//EN\">");
        putLine(run, u"<html>");
        putLine(run, u"<head>");
        put(run, u"<TITLE>");
        // The fallback name serves the TITLE element only; putKindHeading below still gets the
        // title as passed, even when it is empty.
        put(run, HTMLescape(run, title.isEmpty() ? QStringLiteral("Storyloom Project") : title));
        putLine(run, u"</TITLE>");
        putLine(run);
        putLine(run);
        putLine(run, u"<META name=\"description\" content=\"Storyloom Document\">");
        putLine(run, QStringLiteral("<META content=text/html;charset=%1 http-equiv=content-type>")
                         .arg(UtilityModule::GetCharsetEncodingFromCodePage(0)));
        putLine(run, u"<META NAME=\"ROBOTS\" CONTENT=\"ALL\">");
        putLine(run);
        putStyleSheet(run);
        putLine(run, QStringLiteral("<body LEFTMARGIN=\"%1\" TOPMARGIN=\"10\" BGCOLOR=\"#FFFFFF\">")
                         .arg(run.LeftMargin));
        putLine(run);
        putLine(run, u"<A NAME=\"top\"> </A>");
        // Has to come before putCentredCaption, which reads the caption chosen here.
        chooseDocInfo(run);
        putCentredCaption(run);
        putHeadNavigation(run);
        putKindHeading(run, title);
        putLine(run, u"<br>");
        putLine(run, u"<table cellpadding=0 cellspacing=0 width=100%>");
        // This outer cell stays open around the whole content until buildFooter ends its table.
        put(run, u"<tr><td valign=top align=left class=\"content\">");
        // The key is finished markup from buildKey, so it must not be escaped again.
        if (run.addKey)
            put(run, run.keyData);
        putContentOpening(run);
    });
}

// A nextPage of 0 or less means that no page follows. On page 2 with nextPage 3, the links lead to
// pages 1 and 3.
void buildFooter(HTMLRun& run, int nextPage)
{
    withTrail("HTMLModule.buildFooter", [&] {
        // Character tags are the innermost, so they end before the block around them. This also
        // empties the list of open tags, so the next page does not close tags it never opened.
        closeStyle(run);
        if (kindIs(run, "Script") && !run.showPVBlock) {
            put(run, u"</PRE>");
        } else if (run.contentOpen) {
            // Ends only the inner table from openBlock or putContentOpening; the outer one ends
            // further down, for every kind.
            put(run, u"</PRE></td></tr></table>");
            run.contentReOpen = true;
        }
        if (run.paraOpen) {
            put(run, u"</p>");
            run.paraOpen = false;
        }
        put(run, u"</td></tr></table>");
        if (!kindIs(run, "Script"))
            put(run, u"<BR>");
        putLine(run, u"<A NAME=\"bottom\"> </A>");
        put(run, u"<center>");
        put(run, captionFont);
        put(run, u" [ <A HREF=\"#top\">Top</A>");
        if (run.pageCount > 1) {
            put(run, u" | ");
            putLink(run, run.pageCount - 1, u"Previous");
        }
        if (nextPage > 0) {
            put(run, u" | ");
            putLink(run, nextPage, u"Next");
        }
        putLine(run, u" ]</font></center><br>");
        putCentredCaption(run);
        putLine(run);
        putLine(run, u"</body>");
        put(run, u"</html>");
    });
}

// Each row holds a label and a colour divided by a tab. Reading the fields with value() gives an
// empty string for a missing one, so a short row does not fail.
void buildKey(HTMLRun& run)
{
    withTrail("HTMLModule.buildKey", [&] {
        QString key = QStringLiteral(
            "<center><table width=45% cellpadding=5 cellspacing=5 bgcolor=\"#FEF9E7\" class=\"pv\">\n");
        for (const QString& row : run.job.gathered.PVArray) {
            const QStringList fields = row.split(QLatin1Char('\t'));
            // Both values go in with one arg call, so a marker such as "%1" inside a label stays
            // plain text.
            key += QStringLiteral("<tr><td bgcolor=#%1 width=60 class=\"pv\">&nbsp;</td>"
                                  "<td bgcolor=\"#FFFFFF\" class=\"pv\">%2</td></tr>\n")
                       .arg(colorToString(CanvasFieldGlobals::getColor(fields.value(1))),
                            HTMLescape(run, fields.value(0)));
        }
        key += QStringLiteral("</table></center><br>\n");
        // Assigned rather than appended, so a second call replaces the key.
        run.keyData = key;
    });
}

} // namespace HTMLModule

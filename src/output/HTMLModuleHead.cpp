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

void putStyleSheet()
{
    const int contentSize = kindIs("Script") ? pointSize - 2 : pointSize;
    putLine(u"<style type=\"text/css\">");
    putLine(u"<!--");
    putLine(QStringLiteral(".title    {font-size:  %1pt; font-family: %2, Arial, sans-serif; color: #000000; "
                           "font-weight: bold; text-decoration: none;}")
                .arg(pointSize - 2)
                .arg(styleSheetFont(outlineFont)));
    putLine(QStringLiteral(".content    {font-size: %1pt; font-family: %2, Arial, sans-serif;}")
                .arg(contentSize)
                .arg(styleSheetFont(ExportModule::exportFont)));
    putLine(u".key    {font-size: 9pt; font-family: Arial, sans-serif; color: #000000; font-weight: bold;}");
    if (addKey) {
        putLine(u"table.pv { border-width: 1px; padding: 1px; border-style: outset; border-color: #000000;}");
        putLine(u"td.pv { border: solid 1px; border-color: #000000; font-family: Arial,sans-serif; "
                u"font-size: 9pt; font-weight: bold;}");
    }
    putLine(u"-->");
    putLine(u"</style>");
    putLine();
    putLine(u"</head>");
}

// The caption of the report kind; a "Script" export without either content choice keeps the last one.
void chooseDocInfo()
{
    const auto& options = ExportModule::gathered;
    if (kindIs("Script")) {
        if (options.option("content"))
            docInfo = QStringLiteral("Script");
        else if (options.option("titlecontent"))
            docInfo = QStringLiteral("Script Outline");
    } else if (kindIs("Outline") || kindIs("Notes")) {
        docInfo = QStringLiteral("Outline");
    } else if (kindIs("Spotlight")) {
        docInfo = QStringLiteral("Dialogue Spotlight");
    } else if (kindIs("Tasks")) {
        docInfo = QStringLiteral("Story Tasks");
    } else if (kindIs("Profile")) {
        docInfo = QStringLiteral("Character Profile(s)");
    } else if (kindIs("Arc")) {
        docInfo = QStringLiteral("Character Arc(s)");
    }
}

// The page files are named after the chosen file: page 1 is the file itself, page n its name without the
// last five characters (".html") followed by n and ".html".
QString pageTarget(int page)
{
    const QString name = UtilityModule::convertText(ExportModule::ExportFile.Name());
    if (page == 1)
        return HTMLescape(name);
    return HTMLescape(name.chopped(std::min<qsizetype>(5, name.size()))) + QString::number(page) +
           QStringLiteral(".html");
}

void putLink(int page, QStringView caption)
{
    put(u"<A HREF=\"");
    put(pageTarget(page));
    put(u"\">");
    put(caption);
    put(u"</A>");
}

void putHeadNavigation()
{
    put(u"<br><center>[ ");
    if (pageCount > 1) {
        putLink(pageCount - 1, u"Previous");
        put(u" | ");
    }
    putLine(u"<A HREF=\"#bottom\">Bottom</A> ]</center>");
}

void putKindHeading(const QString& title)
{
    if (!kindIs("Spotlight") && !kindIs("Tasks"))
        return;
    put(u"<br><b><u>");
    if (kindIs("Spotlight"))
        put(HTMLescape(title));
    else if (ExportModule::gathered.option("checked"))
        put(u"Tasks Complete");
    else if (ExportModule::gathered.option("unchecked"))
        put(u"Tasks To Do");
    put(u"</u></b><br>");
}

void putContentOpening()
{
    if (kindIs("Script") && !showPVBlock) {
        put(u"<PRE>");
    } else if (contentReOpen) {
        putLine(u"<table cellpadding=6 cellspacing=0 width=100%>");
        put(u"<tr><td valign=top align=left class=\"content\" bgcolor=\"#FFFFFF\"><PRE>");
        contentReOpen = false;
        contentOpen = true;
    }
}

} // namespace

void buildHeader(const QString& title)
{
    withTrail("HTMLModule.buildHeader", [&] {
        putLine(u"<!DOCTYPE HTML PUBLIC \"-//W3C//DTD HTML 4.0 Transitional//EN\">");
        putLine(u"<html>");
        putLine(u"<head>");
        put(u"<TITLE>");
        put(HTMLescape(title.isEmpty() ? QStringLiteral("Storyloom Project") : title));
        putLine(u"</TITLE>");
        putLine();
        putLine();
        putLine(u"<META name=\"description\" content=\"Storyloom Document\">");
        putLine(QStringLiteral("<META content=text/html;charset=%1 http-equiv=content-type>")
                    .arg(UtilityModule::GetCharsetEncodingFromCodePage(0)));
        putLine(u"<META NAME=\"ROBOTS\" CONTENT=\"ALL\">");
        putLine();
        putStyleSheet();
        putLine(
            QStringLiteral("<body LEFTMARGIN=\"%1\" TOPMARGIN=\"10\" BGCOLOR=\"#FFFFFF\">").arg(LeftMargin));
        putLine();
        putLine(u"<A NAME=\"top\"> </A>");
        putLine(u"<center><font face=\"Arial\" size=2>");
        chooseDocInfo();
        put(docInfo);
        putLine(u"</center>");
        putHeadNavigation();
        putKindHeading(title);
        putLine(u"</font><br>");
        putLine(u"<table cellpadding=0 cellspacing=0 width=100%>");
        put(u"<tr><td valign=top align=left class=\"content\">");
        if (addKey)
            put(keyData);
        putContentOpening();
    });
}

void buildFooter(int nextPage)
{
    withTrail("HTMLModule.buildFooter", [&] {
        closeStyle();
        if (kindIs("Script") && !showPVBlock) {
            put(u"</PRE>");
        } else if (contentOpen) {
            put(u"</PRE></td></tr></table>");
            contentReOpen = true;
        }
        if (paraOpen) {
            put(u"</p>");
            paraOpen = false;
        }
        put(u"</td></tr></table>");
        if (!kindIs("Script"))
            put(u"<BR>");
        putLine(u"<A NAME=\"bottom\"> </A>");
        put(u"<center><font face=\"Arial\" size=2> [ <A HREF=\"#top\">Top</A>");
        if (pageCount > 1) {
            put(u" | ");
            putLink(pageCount - 1, u"Previous");
        }
        if (nextPage > 0) {
            put(u" | ");
            putLink(nextPage, u"Next");
        }
        putLine(u" ]</center><br>");
        put(u"<center>");
        put(docInfo);
        putLine(u"</center></font>");
        putLine();
        putLine(u"</body>");
        put(u"</html>");
    });
}

void buildKey()
{
    withTrail("HTMLModule.buildKey", [] {
        QString key = QStringLiteral(
            "<center><table width=45% cellpadding=5 cellspacing=5 bgcolor=\"#FEF9E7\" class=\"pv\">\n");
        for (const QString& row : ExportModule::PVArray) {
            const QStringList fields = row.split(QLatin1Char('\t'));
            key += QStringLiteral("<tr><td bgcolor=#%1 width=60 class=\"pv\">&nbsp;</td>"
                                  "<td bgcolor=\"#FFFFFF\" class=\"pv\">%2</td></tr>\n")
                       .arg(colorToString(CanvasFieldGlobals::getColor(fields.value(1))),
                            HTMLescape(fields.value(0)));
        }
        key += QStringLiteral("</table></center><br>\n");
        keyData = key;
    });
}

} // namespace HTMLModule

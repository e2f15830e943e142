#include "output/HTMLModule.h"

#include "output/ExportModule.h"
#include "platform/FailureTrail.h"

namespace HTMLModule {

namespace {

constexpr QChar fillCharacter(0);
constexpr QChar emptyTitle(4);
constexpr QChar emptyScript(5);
constexpr QChar bullet(0x2022);

bool isHeading(const HTMLRun& run, int pos)
{
    return run.hasMark(pos, HTMLRun::headingMark);
}

bool isContentStart(const HTMLRun& run, int pos)
{
    return run.hasMark(pos, HTMLRun::contentStartMark);
}

void putBlockStart(HTMLRun& run, QStringView cssClass, const QString& colour)
{
    putLine(run, u"<table cellpadding=6 cellspacing=0 width=100%>");
    put(run, u"<tr><td valign=top align=left class=\"");
    put(run, cssClass);
    put(run, u"\" bgcolor=\"#");
    put(run, colour);
    put(run, u"\">");
}

void putHeadingBlockEnd(HTMLRun& run)
{
    putLine(run, u"&nbsp;</td></tr></table>");
    run.renderPowerView = false;
}

// Closes the open character tags in their fixed order, whatever order they opened in.
void closingSequence(HTMLRun& run)
{
    if (run.oldUnderline)
        put(run, u"</u>");
    if (run.oldItalic)
        put(run, u"</i>");
    if (run.oldBold)
        put(run, u"</b>");
    if (run.oldStrikeOut)
        put(run, u"</strike>");
    if (run.lastWasInFontTag) {
        run.lastWasInFontTag = false;
        put(run, u"</font>");
    }
}

// One walk over a line: the fill prefix before its text, and where the text stands.
struct LineWalk
{
    HTMLRun& run;
    const QString& line;
    int lineStart;
    qsizetype textStart;
    int pos;
    QString prefix;
    bool bulletSeen = false;
    bool prefixHeld = false;
};

void startText(LineWalk& walk, QChar c)
{
    HTMLRun& run = walk.run;
    walk.prefixHeld = run.showPVBlock && kindIs(run, "Script") && isContentStart(run, walk.pos) &&
                      c != emptyScript && walk.pos <= run.propsCount;
    if (!walk.prefixHeld)
        put(run, walk.prefix);
}

void openBlock(LineWalk& walk, QChar c, bool lastOfLine)
{
    HTMLRun& run = walk.run;
    const int pos = walk.pos;
    closingSequence(run);
    resetStyle(run);
    if (run.paraOpen && isHeading(run, pos)) {
        put(run, u"</p>");
        run.paraOpen = false;
    }
    if (run.renderPowerView && lastOfLine)
        putHeadingBlockEnd(run);
    if (isHeading(run, pos))
        putBlockStart(run, u"title", colorToString(run.job.gathered.stepColorDict.value(pos)));
    else
        putBlockStart(run, u"content", QStringLiteral("FFFFFF"));
    if (kindIs(run, "Script") && isContentStart(run, pos)) {
        if (c != emptyScript) {
            put(run, u"<PRE>\n\n");
            if (walk.prefixHeld)
                put(run, walk.prefix);
            run.contentOpen = true;
        }
    } else if (isHeading(run, pos)) {
        run.renderPowerView = true;
    }
}

void closeBlock(HTMLRun& run)
{
    put(run, u"&nbsp;");
    if (run.paraOpen) {
        put(run, u"</p>");
        run.paraOpen = false;
    }
    if (run.contentOpen) {
        put(run, u"</PRE>");
        run.contentOpen = false;
    }
    putLine(run, u"</td></tr></table>");
    run.renderPowerView = false;
}

void blocks(LineWalk& walk, QChar c, bool lastOfLine)
{
    HTMLRun& run = walk.run;
    if (isHeading(run, walk.pos) || isContentStart(run, walk.pos))
        openBlock(walk, c, lastOfLine);
    else if (run.hasMark(walk.pos, HTMLRun::stepEndMark))
        closeBlock(run);
}

void characterStyle(HTMLRun& run, const charProps& r, int pos)
{
    run.needFontTag = !colorsEqual(r.textcolor, run.lastWasInFontTag ? run.oldTextColor : 0);
    if (run.needFontTag) {
        if (run.lastWasInFontTag)
            put(run, u"</font>");
        run.lastWasInFontTag = !colorsEqual(r.textcolor, 0);
        if (run.lastWasInFontTag) {
            put(run, u"<font color=\"#");
            put(run, colorToString(r.textcolor));
            put(run, u"\">");
        }
    }
    if (pos > 1) {
        if (!r.underline && run.oldUnderline)
            put(run, u"</u>");
        if (!r.italic && run.oldItalic)
            put(run, u"</i>");
        if (!r.bold && run.oldBold)
            put(run, u"</b>");
        if (!r.strikeout && run.oldStrikeOut)
            put(run, u"</strike>");
    }
    if (r.bold && !run.oldBold)
        put(run, u"<b>");
    if (r.italic && !run.oldItalic)
        put(run, u"<i>");
    if (r.underline && !run.oldUnderline)
        put(run, u"<u>");
    if (r.strikeout && !run.oldStrikeOut)
        put(run, u"<strike>");
}

QStringView alignmentWord(int alignment)
{
    switch (alignment) {
    case 0:
        return u"left";
    case 1:
        return u"center";
    case 2:
        return u"right";
    case 3:
        return u"justify";
    default:
        return {};
    }
}

void paragraphStart(const LineWalk& walk, QStringView c, const charProps& r)
{
    HTMLRun& run = walk.run;
    const auto& gathered = run.job.gathered;
    const bool isReturn = c.front() == paragraphBreak;
    if (run.paraOpen) {
        put(run, u"</p>");
        run.paraOpen = false;
    }
    const bool opens =
        kindIs(run, "Tasks") ||
        (!isHeading(run, walk.lineStart) && (gathered.option("titlecontent") || gathered.option("content")));
    if (opens) {
        put(run, u"<p align=\"");
        put(run, alignmentWord(r.alignment()));
        put(run, u"\"");
        if (run.showPVBlock && isContentStart(run, walk.pos))
            put(run, u" style=\"padding-top: 18px;\"");
        put(run, u">");
        run.paraOpen = true;
    } else if (gathered.option("title") &&
               (!gathered.option("powerviewblock") ||
                (!isHeading(run, walk.pos + 1) && !isHeading(run, walk.pos + 2)))) {
        put(run, u"<BR>");
    }
    if (!isReturn)
        putEscaped(run, c);
}

void character(LineWalk& walk, QStringView c, qsizetype j, bool lastOfLine, charProps& r)
{
    HTMLRun& run = walk.run;
    const QChar first = c.front();
    if (first == paragraphBreak && kindIs(run, "Script"))
        return;
    if (first == paragraphBreak &&
        (kindIs(run, "Spotlight") || kindIs(run, "Arc") || kindIs(run, "Profile"))) {
        put(run, u"<BR>");
    } else if (first == paragraphBreak || (walk.lineStart == 1 && j == 0)) {
        paragraphStart(walk, c, r);
    } else if (first == emptyTitle) {
        if (run.renderPowerView && (lastOfLine || kindIs(run, "Arc")))
            putHeadingBlockEnd(run);
    } else if (first != emptyScript) {
        if (run.job.gathered.text.at(walk.pos - 1) == bullet) {
            r.bold = true;
            put(run, u"<b>");
            walk.bulletSeen = true;
        }
        putEscaped(run, c);
    }
}

void rememberStyle(HTMLRun& run, const charProps& r)
{
    run.oldBold = r.bold;
    run.oldUnderline = r.underline;
    run.oldItalic = r.italic;
    run.oldStrikeOut = r.strikeout;
    run.oldTextColor = r.textcolor;
}

// A text character with its record: blocks, tags, the character, the style memory.
void textCharacter(LineWalk& walk, QStringView c, qsizetype j, bool lastOfLine)
{
    HTMLRun& run = walk.run;
    auto& props = run.job.gathered.props;
    charProps& r = props[walk.pos];
    if (walk.bulletSeen) {
        for (qsizetype k = 0; k < c.size(); ++k)
            props[walk.pos + k].bold = true;
    }
    if (run.showPVBlock)
        blocks(walk, c.front(), lastOfLine);
    if (!run.renderPowerView)
        characterStyle(run, r, walk.pos);
    character(walk, c, j, lastOfLine, r);
    if (!run.renderPowerView)
        rememberStyle(run, r);
}

// A surrogate pair is one character on two positions, written whole.
qsizetype characterLength(const LineWalk& walk, qsizetype j)
{
    const QString& line = walk.line;
    const bool pair = line[j].isHighSurrogate() && j + 1 < line.size() && line[j + 1].isLowSurrogate() &&
                      walk.pos + 1 <= walk.run.propsCount;
    return pair ? 2 : 1;
}

// The plain characters still waiting are the line's own: they go in before the line goes away.
class PlainRunEnd
{
public:
    explicit PlainRunEnd(HTMLRun& run) : mRun(run) {}
    PlainRunEnd(const PlainRunEnd&) = delete;
    PlainRunEnd& operator=(const PlainRunEnd&) = delete;
    ~PlainRunEnd() { flushPlain(mRun); }

private:
    HTMLRun& mRun;
};

} // namespace

void parseLine(HTMLRun& run, const QString& line, int lineStart)
{
    withTrail("HTMLModule.parseLine", [&] {
        const PlainRunEnd plainRunEnd(run);
        if (line.isEmpty())
            return;
        if (line.front() == fillCharacter) {
            closingSequence(run);
            resetStyle(run);
        }
        LineWalk walk{run, line, lineStart, line.lastIndexOf(fillCharacter) + 1, lineStart, {}};
        walk.prefix.reserve(walk.textStart);
        for (qsizetype j = 0; j < line.size();) {
            const QChar c = line[j];
            if (j == walk.textStart)
                startText(walk, c);
            if (j < walk.textStart || walk.pos > run.propsCount) {
                if (c == fillCharacter)
                    walk.prefix += QLatin1Char(' ');
                else
                    walk.prefix += HTMLescape(run, QString(c));
                ++j;
                continue;
            }
            const qsizetype length = characterLength(walk, j);
            textCharacter(walk, QStringView(line).mid(j, length), j, j + length == line.size());
            walk.pos += static_cast<int>(length);
            j += length;
        }
    });
}

void closeStyle(HTMLRun& run)
{
    withTrail("HTMLModule.closeStyle", [&] { closingSequence(run); });
}

void resetStyle(HTMLRun& run)
{
    run.oldBold = false;
    run.oldUnderline = false;
    run.oldItalic = false;
    run.oldStrikeOut = false;
    run.oldTextColor = 0;
}

} // namespace HTMLModule

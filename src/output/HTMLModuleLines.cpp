#include "output/HTMLModule.h"

#include "output/ExportModule.h"
#include "platform/FailureTrail.h"

namespace HTMLModule {

namespace {

constexpr QChar fillCharacter(0);
constexpr QChar emptyTitle(4);
constexpr QChar emptyScript(5);
constexpr QChar bullet(0x2022);

bool isHeading(int pos)
{
    return hasMark(pos, headingMark);
}

bool isContentStart(int pos)
{
    return hasMark(pos, contentStartMark);
}

void putBlockStart(QStringView cssClass, const QString& colour)
{
    putLine(u"<table cellpadding=6 cellspacing=0 width=100%>");
    put(u"<tr><td valign=top align=left class=\"");
    put(cssClass);
    put(u"\" bgcolor=\"#");
    put(colour);
    put(u"\">");
}

void putHeadingBlockEnd()
{
    putLine(u"&nbsp;</td></tr></table>");
    renderPowerView = false;
}

// Closes the open character tags in their fixed order, whatever order they opened in.
void closingSequence()
{
    if (oldUnderline)
        put(u"</u>");
    if (oldItalic)
        put(u"</i>");
    if (oldBold)
        put(u"</b>");
    if (oldStrikeOut)
        put(u"</strike>");
    if (lastWasInFontTag) {
        lastWasInFontTag = false;
        put(u"</font>");
    }
}

// One walk over a line: the fill prefix before its text, and where the text stands.
struct LineWalk
{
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
    walk.prefixHeld = showPVBlock && kindIs("Script") && isContentStart(walk.pos) && c != emptyScript &&
                      walk.pos <= propsCount;
    if (!walk.prefixHeld)
        put(walk.prefix);
}

void openBlock(LineWalk& walk, QChar c, bool lastOfLine)
{
    const int pos = walk.pos;
    closingSequence();
    resetStyle();
    if (paraOpen && isHeading(pos)) {
        put(u"</p>");
        paraOpen = false;
    }
    if (renderPowerView && lastOfLine)
        putHeadingBlockEnd();
    if (isHeading(pos))
        putBlockStart(u"title", colorToString(ExportModule::gathered.stepColorDict.value(pos)));
    else
        putBlockStart(u"content", QStringLiteral("FFFFFF"));
    if (kindIs("Script") && isContentStart(pos)) {
        if (c != emptyScript) {
            put(u"<PRE>\n\n");
            if (walk.prefixHeld)
                put(walk.prefix);
            contentOpen = true;
        }
    } else if (isHeading(pos)) {
        renderPowerView = true;
    }
}

void closeBlock()
{
    put(u"&nbsp;");
    if (paraOpen) {
        put(u"</p>");
        paraOpen = false;
    }
    if (contentOpen) {
        put(u"</PRE>");
        contentOpen = false;
    }
    putLine(u"</td></tr></table>");
    renderPowerView = false;
}

void blocks(LineWalk& walk, QChar c, bool lastOfLine)
{
    if (isHeading(walk.pos) || isContentStart(walk.pos))
        openBlock(walk, c, lastOfLine);
    else if (hasMark(walk.pos, stepEndMark))
        closeBlock();
}

void characterStyle(const charProps& r, int pos)
{
    needFontTag = !colorsEqual(r.textcolor, lastWasInFontTag ? oldTextColor : 0);
    if (needFontTag) {
        if (lastWasInFontTag)
            put(u"</font>");
        lastWasInFontTag = !colorsEqual(r.textcolor, 0);
        if (lastWasInFontTag) {
            put(u"<font color=\"#");
            put(colorToString(r.textcolor));
            put(u"\">");
        }
    }
    if (pos > 1) {
        if (!r.underline && oldUnderline)
            put(u"</u>");
        if (!r.italic && oldItalic)
            put(u"</i>");
        if (!r.bold && oldBold)
            put(u"</b>");
        if (!r.strikeout && oldStrikeOut)
            put(u"</strike>");
    }
    if (r.bold && !oldBold)
        put(u"<b>");
    if (r.italic && !oldItalic)
        put(u"<i>");
    if (r.underline && !oldUnderline)
        put(u"<u>");
    if (r.strikeout && !oldStrikeOut)
        put(u"<strike>");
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
    const auto& gathered = ExportModule::gathered;
    const bool isReturn = c.front() == paragraphBreak;
    if (paraOpen) {
        put(u"</p>");
        paraOpen = false;
    }
    const bool opens = kindIs("Tasks") || (!isHeading(walk.lineStart) &&
                                           (gathered.option("titlecontent") || gathered.option("content")));
    if (opens) {
        put(u"<p align=\"");
        put(alignmentWord(r.alignment()));
        put(u"\"");
        if (showPVBlock && isContentStart(walk.pos))
            put(u" style=\"padding-top: 18px;\"");
        put(u">");
        paraOpen = true;
    } else if (gathered.option("title") && (!gathered.option("powerviewblock") ||
                                            (!isHeading(walk.pos + 1) && !isHeading(walk.pos + 2)))) {
        put(u"<BR>");
    }
    if (!isReturn)
        putEscaped(c);
}

void character(LineWalk& walk, QStringView c, qsizetype j, bool lastOfLine, charProps& r)
{
    const QChar first = c.front();
    if (first == paragraphBreak && kindIs("Script"))
        return;
    if (first == paragraphBreak && (kindIs("Spotlight") || kindIs("Arc") || kindIs("Profile"))) {
        put(u"<BR>");
    } else if (first == paragraphBreak || (walk.lineStart == 1 && j == 0)) {
        paragraphStart(walk, c, r);
    } else if (first == emptyTitle) {
        if (renderPowerView && (lastOfLine || kindIs("Arc")))
            putHeadingBlockEnd();
    } else if (first != emptyScript) {
        if (ExportModule::gathered.text.at(walk.pos - 1) == bullet) {
            r.bold = true;
            put(u"<b>");
            walk.bulletSeen = true;
        }
        putEscaped(c);
    }
}

void rememberStyle(const charProps& r)
{
    oldBold = r.bold;
    oldUnderline = r.underline;
    oldItalic = r.italic;
    oldStrikeOut = r.strikeout;
    oldTextColor = r.textcolor;
}

// A text character with its record: blocks, tags, the character, the style memory.
void textCharacter(LineWalk& walk, QStringView c, qsizetype j, bool lastOfLine)
{
    auto& props = ExportModule::gathered.props;
    charProps& r = props[walk.pos];
    if (walk.bulletSeen) {
        for (qsizetype k = 0; k < c.size(); ++k)
            props[walk.pos + k].bold = true;
    }
    if (showPVBlock)
        blocks(walk, c.front(), lastOfLine);
    if (!renderPowerView)
        characterStyle(r, walk.pos);
    character(walk, c, j, lastOfLine, r);
    if (!renderPowerView)
        rememberStyle(r);
}

// A surrogate pair is one character on two positions, written whole.
qsizetype characterLength(const LineWalk& walk, qsizetype j)
{
    const QString& line = walk.line;
    const bool pair = line[j].isHighSurrogate() && j + 1 < line.size() && line[j + 1].isLowSurrogate() &&
                      walk.pos + 1 <= propsCount;
    return pair ? 2 : 1;
}

// The plain characters still waiting are the line's own: they go in before the line goes away.
struct PlainRunEnd
{
    PlainRunEnd() = default;
    PlainRunEnd(const PlainRunEnd&) = delete;
    PlainRunEnd& operator=(const PlainRunEnd&) = delete;
    ~PlainRunEnd() { flushPlain(); }
};

} // namespace

void parseLine(const QString& line, int lineStart)
{
    withTrail("HTMLModule.parseLine", [&] {
        const PlainRunEnd plainRunEnd;
        if (line.isEmpty())
            return;
        if (line.front() == fillCharacter) {
            closingSequence();
            resetStyle();
        }
        LineWalk walk{line, lineStart, line.lastIndexOf(fillCharacter) + 1, lineStart, {}};
        walk.prefix.reserve(walk.textStart);
        for (qsizetype j = 0; j < line.size();) {
            const QChar c = line[j];
            if (j == walk.textStart)
                startText(walk, c);
            if (j < walk.textStart || walk.pos > propsCount) {
                if (c == fillCharacter)
                    walk.prefix += QLatin1Char(' ');
                else
                    walk.prefix += HTMLescape(QString(c));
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

void closeStyle()
{
    withTrail("HTMLModule.closeStyle", [] { closingSequence(); });
}

void resetStyle()
{
    oldBold = false;
    oldUnderline = false;
    oldItalic = false;
    oldStrikeOut = false;
    oldTextColor = 0;
}

} // namespace HTMLModule

/*
 * Turns the gathered text into page markup, one line per parseLine call. After the fill prefix,
 * each character with a style record goes through textCharacter, which opens or closes the table
 * blocks marked at its position, starts a paragraph if one is due, brings the character tags in
 * step with the record and writes the character. Open tags, paragraph and block live in HTMLRun
 * and carry over from line to line until something closes them. Positions in the gathered text
 * count from 1, like the records, while offsets within a line count from 0.
 */
#include "output/HTMLModule.h"

#include "output/ExportModule.h"
#include "output/GatheredText.h"
#include "platform/FailureTrail.h"

namespace HTMLModule {

namespace {

// Pads the front of a line; parseLine turns each one into a space of the prefix.
constexpr QChar fillCharacter(0);
// This and emptyScript take up a position and a record, but character() writes no text for them.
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

// Leaves the cell open for putHeadingBlockEnd or closeBlock to end. The colour comes without its
// hash sign, which is added here.
void putBlockStart(HTMLRun& run, QStringView cssClass, const QString& colour)
{
    putLine(run, u"<table cellpadding=6 cellspacing=0 width=100%>");
    put(run, u"<tr><td valign=top align=left class=\"");
    put(run, cssClass);
    put(run, u"\" bgcolor=\"#");
    put(run, colour);
    put(run, u"\">");
}

// Clearing renderPowerView lets textCharacter write character tags again, which it holds back
// inside a heading.
void putHeadingBlockEnd(HTMLRun& run)
{
    putLine(run, u"&nbsp;</td></tr></table>");
    run.renderPowerView = false;
}

// Takes the tag off the list as it writes the end, so the list must not be empty; both callers
// check that first.
void closeTag(HTMLRun& run)
{
    switch (run.openTags.takeLast()) {
    case HTMLRun::CharacterTag::Colour:
        put(run, u"</font>");
        break;
    case HTMLRun::CharacterTag::Bold:
        put(run, u"</b>");
        break;
    case HTMLRun::CharacterTag::Italic:
        put(run, u"</i>");
        break;
    case HTMLRun::CharacterTag::Underline:
        put(run, u"</u>");
        break;
    case HTMLRun::CharacterTag::StrikeOut:
        put(run, u"</strike>");
        break;
    }
}

// Closes every open character tag, the last opened first.
void closingSequence(HTMLRun& run)
{
    while (!run.openTags.isEmpty())
        closeTag(run);
}

// One walk over a line: the fill prefix before its text, and where the text stands.
struct LineWalk
{
    HTMLRun& run;
    const QString& line;
    int lineStart;
    // Offset just past the line's last fill character, or 0 when it has none.
    qsizetype textStart;
    // Moves on with text characters only, so the fill prefix uses up no positions.
    int pos;
    QString prefix;
    bool bulletSeen = false;
    bool prefixHeld = false;
};

// The prefix normally goes out just before the text. Where a Script content block opens at this
// very position it is held back, so that openBlock can put it inside the PRE, where its spaces
// count. Past the last record openBlock is not reached, so there the prefix is not held.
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
    // Only a Script gets a PRE. For emptyScript none is opened and contentOpen stays as it was, so
    // that closeBlock does not end a PRE that was never written.
    if (kindIs(run, "Script") && isContentStart(run, pos)) {
        if (c != emptyScript) {
            put(run, u"<PRE>\n\n");
            if (walk.prefixHeld)
                put(run, walk.prefix);
            run.contentOpen = true;
        }
    } else if (isHeading(run, pos)) {
        // From here until the heading's cell ends, its text takes its look from the title class
        // alone.
        run.renderPowerView = true;
    }
}

// Ends only what the flags show as open, with the character tags first so that they do not cross
// the cell's end. Clearing contentOpen also tells buildFooter that a page break after this point
// has no block to carry on.
void closeBlock(HTMLRun& run)
{
    closingSequence(run);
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

// A start mark is tested before the end mark, so a position with both opens a block.
void blocks(LineWalk& walk, QChar c, bool lastOfLine)
{
    HTMLRun& run = walk.run;
    if (isHeading(run, walk.pos) || isContentStart(run, walk.pos))
        openBlock(walk, c, lastOfLine);
    else if (run.hasMark(walk.pos, HTMLRun::stepEndMark))
        closeBlock(run);
}

// The order for tags that begin at the same character: coloured, bold and italic text opens font,
// b, i and closes i, b, font.
constexpr HTMLRun::CharacterTag tagsInOpeningOrder[] = {
    HTMLRun::CharacterTag::Colour,    HTMLRun::CharacterTag::Bold,      HTMLRun::CharacterTag::Italic,
    HTMLRun::CharacterTag::Underline, HTMLRun::CharacterTag::StrikeOut,
};

// Colour 0 counts as no colour of its own and gets no font tag.
bool wants(const charProps& r, HTMLRun::CharacterTag tag)
{
    switch (tag) {
    case HTMLRun::CharacterTag::Colour:
        return !colorsEqual(r.textcolor, 0);
    case HTMLRun::CharacterTag::Bold:
        return r.bold;
    case HTMLRun::CharacterTag::Italic:
        return r.italic;
    case HTMLRun::CharacterTag::Underline:
        return r.underline;
    case HTMLRun::CharacterTag::StrikeOut:
        return r.strikeout;
    }
    return false;
}

// An open colour tag serves one colour only, so a change from one colour to another has to close
// it and open a new one.
bool keeps(const HTMLRun& run, const charProps& r, HTMLRun::CharacterTag tag)
{
    return wants(r, tag) &&
           (tag != HTMLRun::CharacterTag::Colour || colorsEqual(r.textcolor, run.openColour));
}

// Opens without looking whether the tag is open already; characterStyle checks that, which keeps
// each tag on the list at most once.
void openTag(HTMLRun& run, const charProps& r, HTMLRun::CharacterTag tag)
{
    switch (tag) {
    case HTMLRun::CharacterTag::Colour:
        put(run, u"<font color=\"#");
        put(run, colorToString(r.textcolor));
        put(run, u"\">");
        run.openColour = r.textcolor;
        break;
    case HTMLRun::CharacterTag::Bold:
        put(run, u"<b>");
        break;
    case HTMLRun::CharacterTag::Italic:
        put(run, u"<i>");
        break;
    case HTMLRun::CharacterTag::Underline:
        put(run, u"<u>");
        break;
    case HTMLRun::CharacterTag::StrikeOut:
        put(run, u"<strike>");
        break;
    }
    run.openTags.append(tag);
}

// The tags of the character's style: the first open tag it does not keep closes, with every tag opened
// after it, and what the style wants and is not open opens.
void characterStyle(HTMLRun& run, const charProps& r)
{
    // With font, b and i open, a character of the same colour that is italic but not bold keeps
    // only font: i and b close, and the loop below opens i again.
    qsizetype kept = 0;
    while (kept < run.openTags.size() && keeps(run, r, run.openTags.at(kept)))
        ++kept;
    while (run.openTags.size() > kept)
        closeTag(run);
    for (const HTMLRun::CharacterTag tag : tagsInOpeningOrder) {
        if (wants(r, tag) && !run.openTags.contains(tag))
            openTag(run, r, tag);
    }
}

// Any other number gives an empty word, and so an empty align value.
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

// A paragraph break, and the first character of the text, start a paragraph of their own: a report of
// plain lines ends a paragraph with a line break instead, a screenplay with its line end.
bool startsParagraph(const LineWalk& walk, QChar first, qsizetype j)
{
    const HTMLRun& run = walk.run;
    if (first == paragraphBreak)
        return !kindIs(run, "Script") && !kindIs(run, "Spotlight") && !kindIs(run, "Arc") &&
               !kindIs(run, "Profile");
    // The offset includes the fill prefix, so this holds only for a first line that begins with
    // its text.
    return walk.lineStart == 1 && j == 0;
}

// The paragraph's tags, before the tags of its first character's style: the paragraph before closes with
// every character tag it held open.
void paragraphStart(const LineWalk& walk, const CharFormats::Entry& format)
{
    HTMLRun& run = walk.run;
    const auto& gathered = run.job.gathered;
    closingSequence(run);
    if (run.paraOpen) {
        put(run, u"</p>");
        run.paraOpen = false;
    }
    // Tasks always get a paragraph element. Other kinds get one outside headings, and only when
    // the export includes content; a list of titles gets a line break below instead.
    const bool opens =
        kindIs(run, "Tasks") ||
        (!isHeading(run, walk.lineStart) && (gathered.option("titlecontent") || gathered.option("content")));
    if (opens) {
        put(run, u"<p align=\"");
        put(run, alignmentWord(format.alignment));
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
}

// Positions count from 1 and the string from 0, so at(pos - 1) is the character at pos itself, not
// the one before it.
bool startsBullet(const LineWalk& walk, QChar first, bool paragraphStarts)
{
    return !paragraphStarts && first != paragraphBreak && first != emptyTitle && first != emptyScript &&
           walk.run.job.gathered.text.at(walk.pos - 1) == bullet;
}

// A paragraph break that reaches this point belongs to a kind that opens no paragraph for it:
// three of them write a line break, and a Script writes nothing.
void character(LineWalk& walk, QStringView c, bool lastOfLine)
{
    HTMLRun& run = walk.run;
    const QChar first = c.front();
    if (first == paragraphBreak) {
        if (kindIs(run, "Spotlight") || kindIs(run, "Arc") || kindIs(run, "Profile"))
            put(run, u"<BR>");
    } else if (first == emptyTitle) {
        if (run.renderPowerView && (lastOfLine || kindIs(run, "Arc")))
            putHeadingBlockEnd(run);
    } else if (first != emptyScript) {
        putEscaped(run, c);
    }
}

// A text character with its record: blocks, tags, the character.
void textCharacter(LineWalk& walk, QStringView c, qsizetype j, bool lastOfLine)
{
    HTMLRun& run = walk.run;
    auto& props = run.job.gathered.props;
    charProps& r = props[walk.pos];
    const QChar first = c.front();
    const bool paragraphStarts = startsParagraph(walk, first, j);
    // A bullet makes itself and the rest of its line bold.
    walk.bulletSeen = walk.bulletSeen || startsBullet(walk, first, paragraphStarts);
    if (walk.bulletSeen) {
        // This changes the gathered records themselves. r refers to the first of them, so
        // characterStyle below already sees it bold.
        for (qsizetype k = 0; k < c.size(); ++k)
            props[walk.pos + k].bold = true;
    }
    // Blocks come before the paragraph and the paragraph before the style, because each is written
    // inside the one before.
    if (run.showPVBlock)
        blocks(walk, first, lastOfLine);
    if (paragraphStarts)
        paragraphStart(walk, paragraphFormatKeptOn(r));
    // A break that starts a paragraph writes nothing to style: its paragraph's first character opens
    // what it needs.
    if (!run.renderPowerView && !(paragraphStarts && first == paragraphBreak))
        characterStyle(run, r);
    if (paragraphStarts && first != paragraphBreak)
        putEscaped(run, c);
    else if (!paragraphStarts)
        character(walk, c, lastOfLine);
}

// A surrogate pair is one character on two positions, written whole.
qsizetype characterLength(const LineWalk& walk, qsizetype j)
{
    const QString& line = walk.line;
    // The second half needs a record too, since the bold loop in textCharacter writes one for each
    // half. Half a pair alone counts as one character.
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
    // Runs on every way out of parseLine. The waiting characters are a view into the line, which
    // would dangle if they were kept beyond it.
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
        // The character tags of the line before must end ahead of the padding, or an underline
        // would run through it.
        if (line.front() == fillCharacter)
            closingSequence(run);
        // Without a fill character lastIndexOf gives -1, so the text starts at 0. With two of them
        // before "Hi" it starts at 2: the prefix becomes two spaces and "H" stands at lineStart. A
        // line of fill characters alone never reaches startText, so its prefix is not written.
        LineWalk walk{run, line, lineStart, line.lastIndexOf(fillCharacter) + 1, lineStart, {}};
        walk.prefix.reserve(walk.textStart);
        for (qsizetype j = 0; j < line.size();) {
            const QChar c = line[j];
            if (j == walk.textStart)
                startText(walk, c);
            // Text beyond the last record has no style to look up and must not reach
            // textCharacter. The prefix has already gone out by then, so these characters do not
            // appear on the page.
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

// Forgets the open tags without writing their ends, so a page that still has some open needs
// closeStyle first.
void resetStyle(HTMLRun& run)
{
    run.openTags.clear();
    run.openColour = 0;
}

} // namespace HTMLModule

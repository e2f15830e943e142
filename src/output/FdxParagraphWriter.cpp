#include "output/FdxParagraphWriter.h"

#include "app/MethodsDisplay.h"
#include "app/UtilityModule.h"
#include "editor/CapitalsText.h"
#include "editor/ElementTable.h"
#include "editor/SceneIndex.h"
#include "output/ExportModule.h"
#include "output/GatheredText.h"
#include "output/XMLStringGenerator.h"
#include "platform/NumberText.h"

namespace {

const QString black = QStringLiteral("#000000000000");
const QString noMargin = QStringLiteral("0.00");

// Scene Heading, Character, Transition and Shot are written in capitals.
bool capitalised(int element)
{
    return element == 1 || element == 3 || element == 6 || element == 7;
}

// The low half of a pair has a record of its own, but the pair is written whole with its high half.
bool continuesPair(const QString& text, int position)
{
    return position > 1 && text.at(position - 1).isLowSurrogate() && text.at(position - 2).isHighSurrogate();
}

int utf8Length(QStringView text)
{
    int bytes = 0;
    for (const QChar character : text) {
        const char16_t unit = character.unicode();
        bytes += unit < 0x80 ? 1 : unit < 0x800 || character.isSurrogate() ? 2 : 3;
    }
    return bytes;
}

} // namespace

FdxParagraphWriter::FdxParagraphWriter(XMLStringGenerator& xs, const ExportJob& run,
                                       const FinalDraftContext& context, Kind kind)
    : xs(xs), context(context), kind(kind), font(run.exportFont), size(run.exportSize),
      sceneNumbers(kind == Kind::Script && run.exportSceneNumbers)
{}

void FdxParagraphWriter::walk(const QString& text, const QList<charProps>& props)
{
    const int end = std::min(static_cast<int>(text.size()), static_cast<int>(props.size()) - 1);
    previous = {};
    scenes = SceneIndex(GatheredText::opensWithSharedBreak(text, props));
    for (int position = 1; position <= end; ++position) {
        const QChar character = text.at(position - 1);
        if (runOpen && continuesPair(text, position)) {
            run += character;
            continue;
        }
        const charProps& record = props[position];
        // A text that opens with a return opens with an empty line, formatted by the return's record unless
        // the line is a paragraph an edit emptied, which keeps its own: the return itself starts the second
        // line.
        if (record.isLineBreak && position == 1 && character == paragraphBreak) {
            const int opening = GatheredText::opensWithEmptiedParagraph(text, props) ? 0 : position;
            openParagraph(opening, props[opening]);
        }
        if (record.isLineBreak)
            startParagraph(position, record);
        // A paragraph's break character after the first counts as plain black, and so does the run before.
        RunStyle style;
        if (position == 1 || !record.isLineBreak)
            style = RunStyle::of(record);
        else
            previous = {};
        if (character != paragraphBreak)
            writeCharacter(character, style);
    }
    // Also when the text ends before its records do, so no Text is left open inside a Paragraph.
    if (runOpen)
        finishRun();
    if (paragraphOpened)
        closeParagraph();
}

void FdxParagraphWriter::startParagraph(int position, const charProps& record)
{
    // A run ends with its paragraph whatever the break character, so the Paragraph's end tag always
    // closes a Paragraph.
    if (position > 1 && runOpen)
        finishRun();
    if (paragraphOpened)
        closeParagraph();
    openParagraph(position, record);
}

// An empty line keeps an empty run: a Paragraph without any Text is passed over by some readers.
void FdxParagraphWriter::closeParagraph()
{
    if (!paragraphHasRun) {
        xs.Open(u"Text", false);
        xs.Close(false);
    }
    xs.Close(true);
}

void FdxParagraphWriter::openParagraph(int position, const charProps& record)
{
    xs.Open(u"Paragraph", true);
    const CharFormats::Entry& own = paragraphFormatKeptOn(record);
    element = own.element;
    paragraphOpened = true;
    paragraphHasRun = false;
    const FdxElementFormat format = context.element(kind == Kind::Script ? element : 0);
    if (hasOwnFormat(own, format))
        writeFormat(xs, ownFormat(own, format));
    if (kind == Kind::TitlePage)
        return;
    const int scene = scenes.noteLine(position, element == ElementTable::SceneHeading);
    if (sceneNumbers && scene > 0)
        xs.Attribute(u"Number", QString::number(scene), true);
    xs.Attribute(u"Type", UtilityModule::GetElementAsString(element), true);
}

// A script paragraph measures its alignment against left and the rest against its element; a title page
// paragraph measures alignment, space before and spacing against the General element, so a paragraph
// the importer would fill from General carries its own values whenever they differ.
bool FdxParagraphWriter::hasOwnFormat(const CharFormats::Entry& own, const FdxElementFormat& element) const
{
    const int plainAlignment = kind == Kind::Script ? 0 : element.alignment;
    return own.alignment != plainAlignment || own.LM != noMargin || own.RM != noMargin ||
           own.spacebefore != element.spaceBefore ||
           own.linespacing != static_cast<float>(element.lineSpacing);
}

FdxParagraphWriter::Format FdxParagraphWriter::ownFormat(const CharFormats::Entry& own,
                                                         const FdxElementFormat& element)
{
    return {UtilityModule::GetAlignmentFromNumber(own.alignment), own.LM != noMargin ? own.LM : element.LM,
            rightIndent(own.RM != noMargin ? own.RM : element.RM), QString::number(own.spacebefore * 12),
            spacingText(own.linespacing)};
}

QString FdxParagraphWriter::rightIndent(const QString& rightMargin)
{
    auto held = rightIndents.constFind(rightMargin);
    if (held == rightIndents.constEnd())
        held = rightIndents.insert(
            rightMargin,
            NumberText::Format(static_cast<double>(context.pageInches()) - val(rightMargin), u"0.00"));
    return *held;
}

void FdxParagraphWriter::writeCharacter(QChar character, const RunStyle& style)
{
    if (runOpen && style != previous)
        finishRun();
    if (!runOpen) {
        openRun(xs, style.styleText(), style.colourText(), font, size);
        runOpen = true;
        paragraphHasRun = true;
    }
    run += character;
    previous = style;
}

void FdxParagraphWriter::finishRun()
{
    Methods::updateProgressBar(utf8Length(run));
    xs.AddValue(kind == Kind::Script && capitalised(element) ? CapitalsText::keepingLength(run) : run);
    xs.Close(false);
    // Emptied, not released: the next run reuses the room.
    run.truncate(0);
    runOpen = false;
}

FdxParagraphWriter::RunStyle FdxParagraphWriter::RunStyle::of(const charProps& record)
{
    return {record.bold, record.italic, record.underline, record.strikeout, record.textcolor};
}

QString FdxParagraphWriter::RunStyle::styleText() const
{
    QString style;
    if (bold)
        style += QLatin1String("Bold+");
    if (italic)
        style += QLatin1String("Italic+");
    if (underline)
        style += QLatin1String("Underline+");
    if (strikeout)
        style += QLatin1String("Strikeout+");
    style.chop(style.isEmpty() ? 0 : 1);
    return style;
}

QString FdxParagraphWriter::RunStyle::colourText() const
{
    if (colour == 0)
        return black;
    return UtilityModule::GetHexFromColor(QColor(static_cast<int>((colour >> 16) & 0xFF),
                                                 static_cast<int>((colour >> 8) & 0xFF),
                                                 static_cast<int>(colour & 0xFF)),
                                          true);
}

QString FdxParagraphWriter::spacingText(float lineSpacing)
{
    if (lineSpacing == 0)
        return QStringLiteral("1");
    return lineSpacing == 1 ? QStringLiteral("1.5") : QStringLiteral("2");
}

void FdxParagraphWriter::writeFormat(XMLStringGenerator& xs, const Format& format)
{
    xs.Attribute(u"Alignment", format.alignment, true);
    xs.Attribute(u"FirstIndent", u"0.00", true);
    xs.Attribute(u"Leading", u"Regular", true);
    xs.Attribute(u"LeftIndent", format.leftIndent, true);
    xs.Attribute(u"RightIndent", format.rightIndent, true);
    xs.Attribute(u"SpaceBefore", format.spaceBefore, true);
    xs.Attribute(u"Spacing", format.spacing, true);
    xs.Attribute(u"StartsNewPage", u"No", true);
}

void FdxParagraphWriter::openRun(XMLStringGenerator& xs, const QString& style, const QString& colour,
                                 const QString& font, int size)
{
    if (style.isEmpty() && colour == black) {
        xs.Open(u"Text", false);
        return;
    }
    xs.Open(u"Text", true);
    xs.Attribute(u"AdornmentStyle", u"0", true);
    xs.Attribute(u"Background", u"#FFFFFFFFFFFF", true);
    xs.Attribute(u"Color", colour, true);
    xs.Attribute(u"Font", font, true);
    xs.Attribute(u"RevisionID", u"0", true);
    xs.Attribute(u"Size", QString::number(size), true);
    xs.Attribute(u"Style", style, false);
}

/*
 * Writes the header or footer of an FDX document, turning the tags <Page> and <Current Date> into
 * DynamicLabel elements. createHeaderFooter steps through the text and its records together and
 * hands the characters to HeaderWalk, which gathers them into Text runs and holds back what may be
 * a tag. The records come from run.HFProps, a single list that setHFProps replaces, so it has to
 * be filled for the header or the footer just before that one is written.
 */
#include "output/FinalDraftModule.h"

#include "app/App.h"
#include "app/PrefContainer.h"
#include "app/UtilityModule.h"
#include "editor/CanvasFieldGlobalsEditor.h"
#include "output/ExportModule.h"
#include "output/FdxParagraphWriter.h"
#include "output/GatheredText.h"
#include "output/HeaderFooterRecords.h"
#include "platform/NumberText.h"

namespace {

const QString noMargin = QStringLiteral("0.00");
const QString black = QStringLiteral("#000000000000");

// Where a header's "<" ... ">" tag stands, and what the characters gathered meanwhile hold.
struct HeaderWalk
{
    HeaderWalk(XMLStringGenerator& xs, QString font, int size) : xs(xs), font(std::move(font)), size(size) {}

    XMLStringGenerator& xs;
    QString font;
    int size;
    bool runOpen = false;
    bool inTag = false;
    bool paragraphOpened = false;
    QString run;
    QString tag;
    QString style;
    QString colour = black;
    QString previousStyle;
    QString previousColour = black;

    void finishRun()
    {
        xs.AddValue(run);
        xs.Close(false);
        run.clear();
        runOpen = false;
    }

    void writeBare()
    {
        xs.Open(u"Text", false);
        finishRun();
    }

    // Closes the open run, so no Text is open while a tag is gathered. In "a<b<Page>" the second
    // "<" finds a tag still unfinished, so "<b" moves to run and waits there.
    void startTag()
    {
        // An unfinished tag before this one is plain text after all.
        if (inTag) {
            run += tag;
            tag.clear();
        }
        if (runOpen)
            finishRun();
        inTag = true;
    }

    void endTag()
    {
        tag += QLatin1Char('>');
        // Text waiting with no Text open was left by an unfinished tag; it is written before the
        // label to keep its place.
        if (!run.isEmpty() && !runOpen)
            writeBare();
        if (tag == QLatin1String("<Page>"))
            xs.AddWithAttribute(u"DynamicLabel", u"Type", u"Page #");
        else if (tag == QLatin1String("<Current Date>"))
            xs.AddWithAttribute(u"DynamicLabel", u"Type", u"Date");
        tag.clear();
        inTag = false;
    }

    void write(QChar character)
    {
        // The old run closes before the new character is added: bold "AB" followed by plain "C"
        // gives two Text elements.
        if (runOpen && (style != previousStyle || colour != previousColour))
            finishRun();
        if (!runOpen && !inTag) {
            FdxParagraphWriter::openRun(xs, style, colour, font, size);
            runOpen = true;
        }
        if (!inTag)
            run += character;
        previousStyle = style;
        previousColour = colour;
        if (inTag && character == QLatin1Char('>'))
            endTag();
        else if (inTag)
            tag += character;
    }

    // A tag still open at the end is plain text: "5 < 6" gives the run "5 " and then a bare Text
    // holding "< 6".
    void end()
    {
        if (inTag) {
            run += tag;
            writeBare();
        } else if (runOpen) {
            finishRun();
        }
    }
};

// A margin of "0.00" gives way to that of General, code 0. The right indent is the margin itself
// with a minus sign, "1.25" becoming "-1.25", not a distance from the left edge.
FdxParagraphWriter::Format headerFormat(const CharFormats::Entry& own, const FinalDraftContext& context)
{
    const FdxElementFormat general = context.element(0);
    const QString& rightMargin = own.RM != noMargin ? own.RM : general.RM;
    return {UtilityModule::GetAlignmentFromNumber(own.alignment), own.LM != noMargin ? own.LM : general.LM,
            QLatin1Char('-') + NumberText::Format(val(rightMargin), u"0.00"), QStringLiteral("0"),
            QStringLiteral("1")};
}

} // namespace

namespace FinalDraftModule {

// Only a record at position 1 gives paragraph values: a header is one paragraph, whatever returns it holds.
void setHFProps(FDXRun& run, const QString& text, const QString& style)
{
    run.HFProps = HeaderFooterRecords::read(text, style);
}

void createHeaderFooter(FDXRun& run, bool isHeader, const FinalDraftContext& context)
{
    XMLStringGenerator& xs = run.xs;
    const QString& text = isHeader ? run.job.gathered.headerText : run.job.gathered.footerText;
    const int size = App::instance().prefs().GetInteger(isHeader ? QStringLiteral("ScriptHFontSize")
                                                                 : QStringLiteral("ScriptFFontSize"));
    xs.Open(isHeader ? u"Header" : u"Footer", true);
    HeaderWalk walk(xs, run.job.exportFont, size);
    // Record 0 describes no character, hence the one less; with no records at all the end is -1
    // and the loop does not run.
    const int end = std::min(static_cast<int>(text.size()), static_cast<int>(run.HFProps.size()) - 1);
    for (int position = 1; position <= end; ++position) {
        const QChar character = text.at(position - 1);
        const charProps& record = run.HFProps[position];
        if (character == QLatin1Char('<'))
            walk.startTag();
        // The Paragraph has to be open before write opens the first Text inside it.
        if (record.isLineBreak) {
            xs.Open(u"Paragraph", true);
            FdxParagraphWriter::writeFormat(xs, headerFormat(paragraphFormatKeptOn(record), context));
            walk.paragraphOpened = true;
        }
        if (position == 1 || !walk.inTag) {
            const auto style = FdxParagraphWriter::RunStyle::of(record);
            walk.colour = style.colourText();
            walk.style = style.styleText();
        } else {
            walk.style.clear();
        }
        // A return is dropped, so "A", a return and "B" of one style come out as the single run
        // "AB".
        if (character != paragraphBreak)
            walk.write(character);
    }
    walk.end();
    if (walk.paragraphOpened)
        xs.Close(true);
    xs.Close(true);
}

} // namespace FinalDraftModule

/*
 * Brings the settings sections of an FDX file into the open project, one reader for each kind of
 * section, called from parseXMLNode as the walk meets them in document order. Header, footer, page
 * margin and break values are written twice, to the preference store and to the script field, and
 * the two must agree. The title page goes to its own field, the auto-complete words to global
 * lists, and the scene-number options to the script field alone. A flag set in the import state
 * tells resetUnsetGroups, which runs after the walk, to leave that group as it was read here.
 */
#include "formats/import/FinalDraftImport.h"

#include "app/App.h"
#include "app/CanvasFieldGlobals.h"
#include "app/PrefContainer.h"
#include "app/UtilityModule.h"
#include "editor/CanvasField.h"
#include "editor/CanvasFieldGlobalsEditor.h"
#include "editor/CapitalsText.h"
#include "editor/Ruler.h"
#include "formats/import/FdxReading.h"
#include "formats/import/FdxStyledText.h"
#include "formats/import/ImportState.h"
#include "mainwindow/OutlineWindow.h"
#include "platform/NumberText.h"
#include "platform/XmlNode.h"

#include <algorithm>
#include <array>

using FdxReading::isElement;
using FdxReading::sameText;

namespace {

PrefContainer& prefs()
{
    return App::instance().prefs();
}

bool switchOf(const XmlNode& node, const char* name)
{
    return UtilityModule::GetBooleanFromString(node.attribute(QLatin1String(name)));
}

// A header or a footer as its paragraphs build it: every paragraph runs on in the one line, and the
// records count from the start of that line.
struct HeaderFooterText
{
    QString text;
    // Records follow one another in the order of their positions, which count the characters of
    // text from 1.
    QString style;
    bool lastRecordStyled = false;

    void addRun(const QString& run, const FdxReading::RunStyle& style,
                const FdxReading::ParagraphFormat& format, bool label);
};

void HeaderFooterText::addRun(const QString& run, const FdxReading::RunStyle& runStyle,
                              const FdxReading::ParagraphFormat& format, bool label)
{
    // Taken before the run is appended, so that count + 1 is the place of the run's first
    // character: with five characters already there, the record says 6.
    const int count = static_cast<int>(text.size());
    const bool styled = !label && runStyle.styled();
    if (label)
        lastRecordStyled = false;
    // Ordinary upper-casing can make one character two, as ß becomes SS, and every later record
    // would then point past its character.
    text += runStyle.allCaps ? CapitalsText::keepingLength(run) : run;
    // The first run writes a record even when plain, since the line's format has to stand
    // somewhere. After that a plain run needs one only to end a style: plain A, bold B, plain C
    // and plain D give records at 1, 2 and 3, and none for D.
    if (styled || lastRecordStyled || count == 0) {
        lastRecordStyled = styled;
        style += format.record(count + 1, runStyle, count == 0, styled);
    }
}

// "Page #" and "Date" become the placeholders the header fills in; another label gives nothing.
QString labelText(const XmlNode& label)
{
    const QString type = label.attribute(QStringLiteral("Type"));
    if (sameText(type, QLatin1String("Page #")))
        return QStringLiteral("<Page>");
    if (sameText(type, QLatin1String("Date")))
        return QStringLiteral("<Current Date>");
    return QString();
}

FdxReading::ParagraphFormat headerFooterFormat(const XmlNode& paragraph, int pageWidth)
{
    FdxReading::ParagraphFormat format;
    const QString alignment = paragraph.attribute(QStringLiteral("Alignment"));
    // A paragraph that names no alignment gets 0, the same code a justified one falls back on
    // below.
    const int code = alignment.isEmpty() ? 0 : UtilityModule::GetAlignmentFromString(alignment);
    // A header line is never justified.
    format.alignment = code == 3 ? 0 : code;
    format.leftMargin = UtilityModule::validateMargin(paragraph.attribute(QStringLiteral("LeftIndent")));
    const double right = NumberText::val(paragraph.attribute(QStringLiteral("RightIndent")));
    // A smaller right indent is no usable position on the page, so the format keeps the right
    // margin it was created with.
    if (right >= 0.25)
        format.rightMargin = UtilityModule::validateMargin(FdxReading::rightMarginFrom(right, pageWidth));
    return format;
}

void readHeaderFooterParagraph(const XmlNode& paragraph, const FdxReading::ParagraphFormat& format,
                               HeaderFooterText* into)
{
    // The runs go into the line in document order, and nothing is put between two paragraphs. With
    // a null target they are looked at but not gathered.
    for (const XmlNode* run = paragraph.firstChild(); run; run = run->nextSibling()) {
        if (!run->isElement())
            continue;
        const bool label = isElement(run, QLatin1String("DynamicLabel"));
        QString text = label ? labelText(*run) : QString();
        // A label counts only when labelText knew it, any other element only when it is a "Text"
        // run holding a text node. For such a run this test also fills text, so it has to come
        // before addRun.
        if (label ? text.isEmpty()
                  : !isElement(run, QLatin1String("Text")) || !FdxReading::runText(*run, false, text))
            continue;
        // A label is given the default run style: style attributes on the label itself are not
        // read.
        if (into)
            into->addRun(text, label ? FdxReading::RunStyle() : FdxReading::RunStyle::of(*run, false), format,
                         label);
    }
}

QString propsOf(const HeaderFooterText& part)
{
    // addRun writes a record whenever the line is still empty, even for a run without characters.
    // Such records are dropped here, so that a header without text is stored without any.
    return part.text.isEmpty() ? QString() : part.style;
}

void putSeparator(QString& separator, const QString& written, bool spaceInFront)
{
    // A group that writes no separator leaves the one in use untouched.
    if (written.isEmpty())
        return;
    separator = UtilityModule::convertText(written);
    // Spaces are added only where they are missing. If convertText leaves the text as it is, "."
    // becomes ". " without a space in front and "-" becomes " - " with one, while a single space
    // already satisfies both tests and stays a single space.
    if (spaceInFront && !separator.startsWith(QLatin1Char(' ')))
        separator.prepend(QLatin1Char(' '));
    if (!separator.endsWith(QLatin1Char(' ')))
        separator += QLatin1Char(' ');
}

// Ties a group and item name of the file to the global list its words go into. The pointers lead
// to the globals themselves, so a match writes straight into them; separator is null for a list
// that has none.
struct SmartTypeList
{
    QLatin1String group;
    QLatin1String item;
    QStringList* list;
    QString* separator;
    bool spaceInFront;
};

// The script's header and footer switches, first page and sizes; the outline's and the notes' keep
// the fixed values a reset gives them.
void putHeaderFooterSwitches(PrefContainer& store, const XmlNode& section)
{
    store.PutBoolean(QStringLiteral("OutlineShowHeader"), true);
    store.PutBoolean(QStringLiteral("OutlineShowFooter"), false);
    store.PutBoolean(QStringLiteral("ScriptShowHeader"), switchOf(section, "HeaderVisible"));
    store.PutBoolean(QStringLiteral("ScriptShowFooter"), switchOf(section, "FooterVisible"));
    store.PutBoolean(QStringLiteral("NotesShowHeader"), true);
    store.PutBoolean(QStringLiteral("NotesShowFooter"), false);
    store.PutBoolean(QStringLiteral("ScriptHOnFirstPage"), switchOf(section, "HeaderFirstPage"));
    store.PutBoolean(QStringLiteral("ScriptFOnFirstPage"), switchOf(section, "FooterFirstPage"));
    const double firstPage = NumberText::val(section.attribute(QStringLiteral("StartingPage")));
    // A page number of zero or below starts at 1, and the maximum does the same for a small
    // fraction that turns into the whole number 0.
    store.PutInteger(QStringLiteral("ScriptHFirstPage"),
                     firstPage > 0 ? std::max(1, FdxReading::wholeNumber(firstPage)) : 1);
    store.PutInteger(QStringLiteral("ScriptHFontSize"), 12);
    store.PutInteger(QStringLiteral("ScriptFFontSize"), 12);
}

// Reads back the switches that putHeaderFooterSwitches stored, so it has to run after it. The two
// font sizes are not read back: they repeat the stored 12 and must be changed together with it.
void showHeaderFooter(CanvasField& script, const PrefContainer& store)
{
    FieldPageSettings& page = script.pageSettings();
    page.HFontSize = 12;
    page.FFontSize = 12;
    page.HOnFirstPage = store.GetBoolean(QStringLiteral("ScriptHOnFirstPage"));
    page.FOnFirstPage = store.GetBoolean(QStringLiteral("ScriptFOnFirstPage"));
    page.ShowHeader = store.GetBoolean(QStringLiteral("ScriptShowHeader"));
    page.ShowFooter = store.GetBoolean(QStringLiteral("ScriptShowFooter"));
}

// A title page paragraph takes what it leaves out from the General element, its margins from the field.
FdxReading::ParagraphFormat titlePageFormat(const XmlNode& paragraph, const CanvasField& script)
{
    FdxReading::ParagraphFormat format =
        FdxReading::ParagraphFormat::of(paragraph, 0, FdxReading::ElementDefaults::of(0, script));
    if (const QString left = paragraph.attribute(QStringLiteral("LeftIndent")); !left.isEmpty())
        format.leftMargin = UtilityModule::validateMargin(left);
    // The right indent is measured against the script's page width because loadTitlePage gives the
    // title page that same width. An indent of zero or below keeps the margin set above.
    if (const double right = NumberText::val(paragraph.attribute(QStringLiteral("RightIndent"))); right > 0)
        format.rightMargin =
            UtilityModule::validateMargin(FdxReading::rightMarginFrom(right, script.PageWidth));
    return format;
}

// The title page on the script's page, with the side margins of the default title page.
void loadTitlePage(CanvasField& field, const CanvasField& script, const FdxStyledText& page)
{
    field.editPass().updateBackground = true;
    // Inches to pixels, with the fraction cut off: at 96 dots to the inch 0.75 gives 72.
    field.LeftMargin = static_cast<int>(0.75 * CanvasFieldGlobals::screenDPI);
    field.RightMargin = field.LeftMargin;
    field.TopMargin = script.TopMargin;
    field.BottomMargin = script.BottomMargin;
    field.PageWidth = script.PageWidth;
    // The field may have no ruler; where it has one, its width must follow the page's.
    if (field.myRuler())
        field.myRuler()->rulerWidth = field.PageWidth;
    field.PageView = prefs().GetBoolean(QStringLiteral("PageView"));
    field.options().ShowPageBreak = prefs().GetBoolean(QStringLiteral("ShowPageBreak"));
    field.setTextAndStyle(UtilityModule::convertText(page.text()), page.style());
    field.SelStart = 1;
}

void readDialogueBreaks(PrefContainer& store, CanvasField& script, const XmlNode& breaks)
{
    const auto text = [&breaks](const char* name) { return breaks.attribute(QLatin1String(name)); };
    // The same names mean different things on the two sides. In the file "DialogueBottom" is the
    // label's text and "BottomOfPage" the switch; in the preferences "DialogueBottom" is the
    // switch and "DBottomLabel" the text. Swapping them would store a label as a yes or no.
    store.PutBoolean(QStringLiteral("DialogueBottom"), switchOf(breaks, "BottomOfPage"));
    store.PutBoolean(QStringLiteral("DialogueTop"), switchOf(breaks, "TopOfNext"));
    store.PutString(QStringLiteral("DBottomLabel"), text("DialogueBottom"));
    store.PutString(QStringLiteral("DTopLabel"), text("DialogueTop"));
    FieldPageSettings& page = script.pageSettings();
    page.showDBottom = switchOf(breaks, "BottomOfPage");
    page.showDTop = switchOf(breaks, "TopOfNext");
    page.DBottomLabel = text("DialogueBottom");
    page.DTopLabel = text("DialogueTop");
}

void readSceneBreaks(PrefContainer& store, CanvasField& script, const XmlNode& breaks)
{
    const auto text = [&breaks](const char* name) { return breaks.attribute(QLatin1String(name)); };
    // As with the dialogue breaks, "SceneBottom" and "SceneTop" are label texts in the file but
    // switches in the preferences. "ContinuedNumber" is a switch on both sides, kept as
    // "SceneContinueds".
    store.PutBoolean(QStringLiteral("SceneBottom"), switchOf(breaks, "SceneBottomOfPage"));
    store.PutBoolean(QStringLiteral("SceneTop"), switchOf(breaks, "SceneTopOfNext"));
    store.PutBoolean(QStringLiteral("SceneContinueds"), switchOf(breaks, "ContinuedNumber"));
    store.PutString(QStringLiteral("SBottomLabel"), text("SceneBottom"));
    store.PutString(QStringLiteral("STopLabel"), text("SceneTop"));
    FieldPageSettings& page = script.pageSettings();
    page.showSBottom = switchOf(breaks, "SceneBottomOfPage");
    page.showSTop = switchOf(breaks, "SceneTopOfNext");
    page.numberContinueds = switchOf(breaks, "ContinuedNumber");
    page.SBottomLabel = text("SceneBottom");
    page.STopLabel = text("SceneTop");
}

} // namespace

void FinalDraftImport::readHeaderAndFooter(const XmlNode& section)
{
    PrefContainer& store = prefs();
    putHeaderFooterSwitches(store, section);
    HeaderFooterText header;
    HeaderFooterText footer;
    for (const XmlNode* part = section.firstChild(); part; part = part->nextSibling()) {
        const bool isHeader = isElement(part, QLatin1String("Header"));
        const bool isFooter = isElement(part, QLatin1String("Footer"));
        // Children that are neither header nor footer are walked too, but their paragraphs reach a
        // null target and change nothing.
        for (const XmlNode* paragraph = part->firstChild(); paragraph; paragraph = paragraph->nextSibling()) {
            if (!isElement(paragraph, QLatin1String("Paragraph")))
                continue;
            // The field has one alignment for the whole header and one for the footer, so the last
            // paragraph decides, even one without text: a centred paragraph followed by a
            // left-aligned one makes the header left-aligned.
            const FdxReading::ParagraphFormat format = headerFooterFormat(*paragraph, script.PageWidth);
            if (isHeader)
                script.pageSettings().HAlignment = format.alignment;
            if (isFooter)
                script.pageSettings().FAlignment = format.alignment;
            readHeaderFooterParagraph(*paragraph, format, isHeader ? &header : isFooter ? &footer : nullptr);
        }
    }

    showHeaderFooter(script, store);
    store.PutString(QStringLiteral("ScriptHeader"), header.text);
    store.PutString(QStringLiteral("ScriptFooter"), footer.text);
    store.PutString(QStringLiteral("ScriptHProps"), propsOf(header));
    store.PutString(QStringLiteral("ScriptFProps"), propsOf(footer));
    // The records come back from the store, where propsOf has already emptied those of a part
    // without text, so the field and the preferences hold the same.
    script.setHTextAndStyle(header.text, store.GetString(QStringLiteral("ScriptHProps")));
    script.setFTextAndStyle(footer.text, store.GetString(QStringLiteral("ScriptFProps")));
    // Set even when the section held no text: an empty header in the file then stays empty instead
    // of being reset after the walk.
    state.HFReset = true;
}

void FinalDraftImport::readTitlePage(const XmlNode& section)
{
    const XmlNode* content = FdxReading::childElement(section, QLatin1String("Content"));
    // Leaving without the flag lets resetUnsetGroups clear the title page after the walk.
    if (!content)
        return;
    FdxStyledText page;
    for (const XmlNode* paragraph = content->firstChild(); paragraph; paragraph = paragraph->nextSibling()) {
        if (!isElement(paragraph, QLatin1String("Paragraph")))
            continue;
        // Has to come before the paragraph's runs, since addRun relies on the format and the word
        // positions found here. It is called for a paragraph without runs as well, which keeps
        // blank lines on the page.
        page.beginParagraph(titlePageFormat(*paragraph, script), *paragraph);
        for (const XmlNode* run = paragraph->firstChild(); run; run = run->nextSibling()) {
            if (isElement(run, QLatin1String("Text")))
                page.addRun(*run);
        }
    }
    // The returns between paragraphs count as text. A single paragraph without characters leaves
    // the page empty, but two of them already hold a return and are loaded as a blank page.
    if (page.isEmpty())
        return;
    loadTitlePage(*window.titlePagePanel().TPField, script, page);
    state.titlePageReset = true;
}

void FinalDraftImport::readPageLayout(const XmlNode& section)
{
    PrefContainer& store = prefs();
    const auto inches = [&section](const char* name) {
        // The file gives these margins in points, 72 to the inch: 90 is stored as "1.25".
        return NumberText::Format(NumberText::val(section.attribute(QLatin1String(name))) / 72.0, u"0.00");
    };
    store.PutString(QStringLiteral("TM"), inches("TopMargin"));
    store.PutString(QStringLiteral("BM"), inches("BottomMargin"));
    // The side margins are fixed here and not taken from the section.
    store.PutString(QStringLiteral("LM"), QStringLiteral("0.75"));
    store.PutString(QStringLiteral("RM"), QStringLiteral("0.75"));
    const auto pixels = [&store](const char* name) {
        // Works from the stored text, so the field gets the rounded margin the preferences hold:
        // 100 points are stored as 1.39, and that, not 1.3888, is multiplied by the screen's
        // resolution.
        return FdxReading::wholeNumber(NumberText::val(store.GetString(QLatin1String(name))) *
                                       CanvasFieldGlobals::screenDPI);
    };
    script.setMargin(pixels("LM"), pixels("RM"), pixels("TM"), pixels("BM"), true);
    state.marginsReset = true;
}

void FinalDraftImport::readSmartType(const XmlNode& section)
{
    using namespace CanvasFieldGlobals;
    const std::array<SmartTypeList, 6> lists{{
        {QLatin1String("Characters"), QLatin1String("Character"), &ACCharacters, nullptr, false},
        {QLatin1String("Extensions"), QLatin1String("Extension"), &ACExtensions, nullptr, false},
        {QLatin1String("SceneIntros"), QLatin1String("SceneIntro"), &ACIntros, &ACIntroSeparator, false},
        {QLatin1String("Locations"), QLatin1String("Location"), &ACLocations, nullptr, false},
        {QLatin1String("TimesOfDay"), QLatin1String("TimeOfDay"), &ACTimes, &ACTimeSeparator, true},
        {QLatin1String("Transitions"), QLatin1String("Transition"), &ACTransitions, nullptr, false},
    }};
    for (const XmlNode* group = section.firstChild(); group; group = group->nextSibling()) {
        if (!group->isElement())
            continue;
        for (const XmlNode* item = group->firstChild(); item; item = item->nextSibling()) {
            QString text;
            if (!item->isElement() || !FdxReading::runText(*item, true, text))
                continue;
            // Both names must fit the same entry: a "SceneIntro" inside "Locations" goes into no
            // list.
            const auto list = std::find_if(lists.begin(), lists.end(), [&](const SmartTypeList& entry) {
                return sameText(group->name(), entry.group) && sameText(item->name(), entry.item);
            });
            if (list == lists.end())
                continue;
            // Reached only through an item that matched, so a group without such items leaves its
            // separator alone. Repeating it for later items does no harm, as it starts from the
            // attribute each time.
            if (list->separator)
                putSeparator(*list->separator, group->attribute(QStringLiteral("Separator")),
                             list->spaceInFront);
            // Capitals come before the comparison, so "Int." and "INT." make one entry. No style
            // records hang on these words, so their length may change. New words go behind those
            // the list already holds.
            text = text.toUpper();
            if (!text.isEmpty() && !list->list->contains(text))
                list->list->append(text);
        }
    }
}

void FinalDraftImport::readMoresAndContinueds(const XmlNode& section)
{
    PrefContainer& store = prefs();
    // Smart breaks are switched on by the section's mere presence, whatever it contains.
    store.PutBoolean(QStringLiteral("SmartBreaks"), true);
    script.SmartBreaks = true;
    bool dialogueSeen = false;
    bool sceneSeen = false;
    for (const XmlNode* child = section.firstChild(); child; child = child->nextSibling()) {
        if (isElement(child, QLatin1String("DialogueBreaks"))) {
            readDialogueBreaks(store, script, *child);
            dialogueSeen = true;
        } else if (isElement(child, QLatin1String("SceneBreaks"))) {
            readSceneBreaks(store, script, *child);
            sceneSeen = true;
        }
    }
    // One kind of break alone does not complete the group: the flag is then not set here, and
    // unless it was set before, resetMoreContinued runs after the walk.
    if (dialogueSeen && sceneSeen)
        state.MCReset = true;
}

void FinalDraftImport::readSceneNumberOptions(const XmlNode& section)
{
    const QString left = UtilityModule::validateMargin(section.attribute(QStringLiteral("LeftLocation")));
    const double rightLocation = NumberText::val(section.attribute(QStringLiteral("RightLocation")));
    // The file places the right-hand number by its distance across the page, while the field wants
    // a margin, hence the conversion with the page width.
    const QString right =
        UtilityModule::validateMargin(FdxReading::rightMarginFrom(rightLocation, script.PageWidth));
    // Numbers the script's headings never carried are not switched on.
    script.sceneNumberLeft = state.gotSceneNumbers && switchOf(section, "ShowNumbersOnLeft");
    // gotSceneNumbers is read as it stands when the walk reaches this section, so its value
    // depends on what was imported before it.
    script.sceneNumberRight = state.gotSceneNumbers && switchOf(section, "ShowNumbersOnRight");
    const auto dpi = static_cast<double>(CanvasFieldGlobals::screenDPI);
    FieldPageSettings& page = script.pageSettings();
    // The validated margin is text in inches: "1.00" at 96 dots to the inch gives 96 pixels.
    // Unlike the page margins, the result keeps its fraction.
    page.sceneNumberLM = static_cast<float>(NumberText::val(left) * dpi);
    page.sceneNumberRM = static_cast<float>(NumberText::val(right) * dpi);
    page.sceneNumberBold = false;
    state.sceneNumbersReset = true;
}

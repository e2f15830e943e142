/*
 * Writes the settings sections of an FDX document: element formats, page layout, word lists,
 * continuation labels and scene number positions. Each create function writes complete elements to
 * run.xs and keeps nothing for the others, so the order of the calls is simply the order of the
 * sections. Most values are read from the preferences at the moment of writing. The context adds
 * only the page width, which turns right margins into distances from the left edge, and the word
 * lists come from CanvasFieldGlobals.
 */
#include "output/FinalDraftModule.h"

#include "app/App.h"
#include "app/PrefContainer.h"
#include "app/UtilityModule.h"
#include "editor/CanvasFieldGlobalsEditor.h"
#include "output/ExportModule.h"
#include "output/FdxParagraphWriter.h"
#include "platform/FailureTrail.h"
#include "platform/NumberText.h"

namespace {

// The fixed part of one element's settings. key is the front half of its preference names, so
// "Slug" leads to SlugAlignment, SlugLM, SlugRM, SlugSB and SlugLS; the other texts go into the
// document as they stand.
struct ElementRow
{
    const char16_t* type;
    const char* key;
    const char16_t* style;
    const char16_t* paginateAs;
    const char16_t* returnKey;
    const char16_t* shortcut;
};

// The Return element and shortcut are the FDX format's fixed ones, whatever the user set.
const ElementRow elementRows[] = {
    {u"General", "General", u"", u"General", u"General", u"0"},
    {u"Scene Heading", "Slug", u"AllCaps", u"Scene Heading", u"Action", u"1"},
    {u"Action", "Action", u"", u"Action", u"Action", u"2"},
    {u"Character", "Character", u"AllCaps", u"Character", u"Dialogue", u"3"},
    {u"Parenthetical", "Parenthetical", u"", u"Parenthetical", u"Dialogue", u"4"},
    {u"Dialogue", "Dialogue", u"", u"Dialogue", u"Character", u"5"},
    {u"Transition", "Transition", u"AllCaps", u"Transition", u"Scene Heading", u"6"},
    {u"Shot", "Shot", u"AllCaps", u"Scene Heading", u"Action", u"7"},
};

const PrefContainer& prefs()
{
    return App::instance().prefs();
}

QString yesNo(bool value)
{
    return UtilityModule::GetBooleanStringFromValue(value);
}

// Font and size are those of the export for every caller; only the style differs, and an empty one
// still writes the Style attribute.
void writeFontSpec(const ExportJob& run, XMLStringGenerator& xs, const QString& style)
{
    xs.Open(u"FontSpec", true);
    xs.Attribute(u"AdornmentStyle", u"0", true);
    xs.Attribute(u"Background", u"#FFFFFFFFFFFF", true);
    xs.Attribute(u"Color", u"#000000000000", true);
    xs.Attribute(u"Font", run.exportFont, true);
    xs.Attribute(u"RevisionID", u"0", true);
    xs.Attribute(u"Size", QString::number(run.exportSize), true);
    xs.Attribute(u"Style", style, true);
    xs.Close(true);
}

// The element's right edge in inches from the page's left; never past 8 inches.
QString elementRightIndent(const FinalDraftContext& context, const QString& rightMargin)
{
    // A page 595 pixels wide at 72 to the inch is 8.263889 inches, so a right margin of 1.25 gives
    // "7.01".
    const QString indent =
        NumberText::Format(static_cast<double>(context.pageInches()) - val(rightMargin), u"0.00");
    // The limit is tested on the formatted text: on the same page a margin of 0.25 gives "8.01",
    // which becomes "8.00".
    return val(indent) > 8 ? QStringLiteral("8.00") : indent;
}

void writeElement(const ExportJob& run, XMLStringGenerator& xs, const FinalDraftContext& context,
                  const ElementRow& row)
{
    const QString key = QLatin1String(row.key);
    const auto preference = [&](const char* suffix) -> QString { return key + QLatin1String(suffix); };
    xs.Open(u"ElementSettings", true);
    xs.Attribute(u"Type", row.type, true);
    writeFontSpec(run, xs, QString::fromUtf16(row.style));
    xs.Open(u"ParagraphSpec", true);
    // The format comes from the preferences, not from context.elements, which may hold other
    // values. Space before is twelve times the preference, so 2 is written as "24".
    FdxParagraphWriter::writeFormat(
        xs, {UtilityModule::GetAlignmentFromNumber(prefs().GetInteger(preference("Alignment"))),
             prefs().GetString(preference("LM")),
             elementRightIndent(context, prefs().GetString(preference("RM"))),
             QString::number(prefs().GetInteger(preference("SB")) * 12),
             FdxParagraphWriter::spacingText(static_cast<float>(prefs().GetInteger(preference("LS"))))});
    xs.Close(true);
    xs.Open(u"Behavior", true);
    xs.Attribute(u"PaginateAs", row.paginateAs, true);
    xs.Attribute(u"ReturnKey", row.returnKey, true);
    xs.Attribute(u"Shortcut", row.shortcut, true);
    xs.Close(true);
    xs.Close(true);
}

// An empty list still writes its enclosing element. The separator is a pointer so that a list
// without one, which gets no attribute, differs from a list whose separator is an empty text.
void writeList(XMLStringGenerator& xs, const char16_t* list, const char16_t* entry,
               const QStringList& entries, const QString* separator = nullptr)
{
    xs.Open(list, true);
    if (separator)
        xs.Attribute(u"Separator", *separator, true);
    for (const QString& text : entries)
        xs.Add(entry, text);
    xs.Close(true);
}

QString pointsText(float points)
{
    return NumberText::Format(static_cast<double>(points), u"0.00");
}

} // namespace

namespace FinalDraftModule {

// The elements come out in the order of the table, General first.
void createElements(FDXRun& run, const FinalDraftContext& context)
{
    for (const ElementRow& row : elementRows)
        writeElement(run.job, run.xs, context, row);
}

void createPageLayout(FDXRun& run)
{
    XMLStringGenerator& xs = run.xs;
    // The margin preferences are in inches and the layout in points: "1.00" gives a TopMargin of
    // "72.00".
    const float top = static_cast<float>(val(prefs().GetString(QStringLiteral("TM"))) * 72);
    const float bottom = static_cast<float>(val(prefs().GetString(QStringLiteral("BM"))) * 72);
    xs.Open(u"PageLayout", true);
    xs.Attribute(u"BackgroundColor", u"#FFFFFFFFFFFF", true);
    xs.Attribute(u"BottomMargin", pointsText(bottom), true);
    xs.Attribute(u"BreakDialogueAndActionAtSentences",
                 yesNo(prefs().GetBoolean(QStringLiteral("SmartBreaks"))), true);
    xs.Attribute(u"DocumentLeading", u"Normal", true);
    // The footer sits halfway into the bottom margin, as the header does into the top one. The
    // halving is done on floats, so a margin of 45 points gives "22.50" and not 22.
    xs.Attribute(u"FooterMargin", pointsText(bottom / 2), true);
    xs.Attribute(u"ForegroundColor", u"#000000000000", true);
    xs.Attribute(u"HeaderMargin", pointsText(top / 2), true);
    xs.Attribute(u"InvisiblesColor", u"#808080808080", true);
    xs.Attribute(u"TopMargin", pointsText(top), true);
    xs.Attribute(u"UseSmartQuotes", u"Yes", true);
    xs.Close(true);
}

void createSmartType(FDXRun& run)
{
    withTrail("FinalDraftModule.createSmartType", [&] {
        using namespace CanvasFieldGlobals;
        XMLStringGenerator& xs = run.xs;
        xs.Open(u"SmartType", true);
        writeList(xs, u"Characters", u"Character", ACCharacters);
        writeList(xs, u"Extensions", u"Extension", ACExtensions);
        // Only the scene intros and the times of day carry a separator, passed by address.
        writeList(xs, u"SceneIntros", u"SceneIntro", ACIntros, &ACIntroSeparator);
        writeList(xs, u"Locations", u"Location", ACLocations);
        writeList(xs, u"TimesOfDay", u"TimeOfDay", ACTimes, &ACTimeSeparator);
        writeList(xs, u"Transitions", u"Transition", ACTransitions);
        xs.Close(true);
    });
}

// The attribute and preference names cross over: the switches "DialogueBottom" ... go to "BottomOfPage"
// ..., while the attributes of those names carry the labels. The importer maps them back the same way.
void createMoreContinued(FDXRun& run)
{
    withTrail("FinalDraftModule.createMoreContinued", [&] {
        XMLStringGenerator& xs = run.xs;
        const auto text = [](const char* name) { return prefs().GetString(QLatin1String(name)); };
        const auto flag = [](const char* name) { return yesNo(prefs().GetBoolean(QLatin1String(name))); };
        xs.Open(u"MoresAndContinueds", true);
        // The FontSpec is a child of MoresAndContinueds and covers the labels of both break
        // sections below.
        writeFontSpec(run.job, xs, QString());
        xs.Open(u"DialogueBreaks", true);
        xs.Attribute(u"AutomaticCharacterContinueds", u"No", true);
        // The switch DialogueBottom says whether the label appears, and DBottomLabel holds its
        // wording; swapping the two would put a yes or no where the label text belongs.
        xs.Attribute(u"BottomOfPage", flag("DialogueBottom"), true);
        xs.Attribute(u"DialogueBottom", text("DBottomLabel"), true);
        xs.Attribute(u"DialogueTop", text("DTopLabel"), true);
        xs.Attribute(u"TopOfNext", flag("DialogueTop"), true);
        xs.Close(true);
        xs.Open(u"SceneBreaks", true);
        // This switch has a preference name of its own, SceneContinueds, outside the crossed
        // pairs.
        xs.Attribute(u"ContinuedNumber", flag("SceneContinueds"), true);
        xs.Attribute(u"SceneBottom", text("SBottomLabel"), true);
        xs.Attribute(u"SceneBottomOfPage", flag("SceneBottom"), true);
        xs.Attribute(u"SceneTop", text("STopLabel"), true);
        xs.Attribute(u"SceneTopOfNext", flag("SceneTop"), true);
        xs.Close(true);
        // Close names no element, so each call has to match the latest one still open; this one
        // ends MoresAndContinueds.
        xs.Close(true);
    });
}

void createSceneNumbers(FDXRun& run, const FinalDraftContext& context)
{
    withTrail("FinalDraftModule.createSceneNumbers", [&] {
        XMLStringGenerator& xs = run.xs;
        // The preference counts from the right edge and RightLocation from the left: 0.75 on a
        // page of 8.263889 inches gives "7.51". The limit of 8 inches in elementRightIndent does
        // not apply here.
        const double right = static_cast<double>(context.pageInches()) -
                             val(prefs().GetString(QStringLiteral("sceneNumberRM")));
        xs.Open(u"SceneNumberOptions", true);
        // The left position already counts from the left edge, so the preference's text is written
        // unchanged.
        xs.Attribute(u"LeftLocation", prefs().GetString(QStringLiteral("sceneNumberLM")), true);
        xs.Attribute(u"RightLocation", NumberText::Format(right, u"0.00"), true);
        // Which sides show numbers is decided by the export job, while the positions come from the
        // preferences.
        xs.Attribute(u"ShowNumbersOnLeft", yesNo(run.job.exportSceneNumberLeft), true);
        xs.Attribute(u"ShowNumbersOnRight", yesNo(run.job.exportSceneNumberRight), true);
        xs.Close(true);
    });
}

} // namespace FinalDraftModule

/*
 * Fills the preference store with a new project's page settings and carries them onto the window's
 * fields. Each reset function reads its own switch in the store: with it off, the margin, element
 * and page-break resets return at once, while the header and scene-number resets still write the
 * script field. The margin and page-break resets store their defaults first and then let a shared
 * apply function read them back, so the same function also serves values already stored.
 * setHFPrefs looks at no switch and writes only to the store, but it takes sizes and margins from
 * the window's fields, which must be set up before it runs.
 */
#include "project/MethodsDocumentSettings.h"
#include "project/MethodsSections.h"

#include "app/App.h"
#include "app/CanvasFieldGlobals.h"
#include "app/PrefContainer.h"
#include "editor/CanvasField.h"
#include "mainwindow/OutlineWindow.h"
#include "platform/FailureTrail.h"
#include "platform/NumberText.h"

namespace {

PrefContainer& prefs()
{
    return App::instance().prefs();
}

// Shared by setHFPrefs, which stores it, and resetHeaderFooter, which gives it straight to the
// script field, so both use the same text.
const QString scriptHeader = QStringLiteral("<Page>.");
// Right-aligned, plain, from the first character.
const QString scriptHeaderStyle = QStringLiteral("1|00000000000021100000.000.00\u00ac");
// Bold and underlined, left-aligned, from the first character.
const QString outlineHeaderStyle = QStringLiteral("1|10100000000001110000.000.00\u00ac");

void putStrings(std::initializer_list<std::pair<const char*, QString>> values)
{
    for (const auto& [key, value] : values)
        prefs().PutString(QLatin1String(key), value);
}

} // namespace

namespace Methods {

void setHFPrefs(OutlineWindow& window, bool keepScript)
{
    withTrail("Methods.setHFPrefs", [&] {
        putStrings({
            {"OutlineHeader", QStringLiteral("<Title> by <Author> \u00a9 <Current Date> <Copyright>")},
            {"OutlineFooter", QString()},
            {"NotesHeader", QStringLiteral("<Title> Notes by <Author> \u00a9 <Current Date> <Copyright>")},
            {"NotesFooter", QString()},
            {"OutlineHProps", outlineHeaderStyle},
            {"OutlineFProps", QString()},
            {"NotesHProps", outlineHeaderStyle},
            {"NotesFProps", QString()},
        });
        // keepScript protects only these four texts and styles; the script's header and footer
        // font sizes and margins below are written either way.
        if (!keepScript)
            putStrings({{"ScriptHeader", scriptHeader},
                        {"ScriptFooter", QString()},
                        {"ScriptHProps", scriptHeaderStyle},
                        {"ScriptFProps", QString()}});
        const CanvasField& title = requireObject(window.stepFields().TitleField);
        const CanvasField& script = requireObject(window.scriptPage().ScriptField);
        const CanvasField& notes = requireObject(window.stepFields().NotesField);
        // Header and footer of one output share the text size of one field, the outline using the
        // step title's. The first entry is spelled as a pair because it fixes the element type for
        // the bare braces after it.
        for (const auto& [key, size] : {std::pair{"OutlineHFontSize", title.TextSize},
                                        {"OutlineFFontSize", title.TextSize},
                                        {"ScriptHFontSize", script.TextSize},
                                        {"ScriptFFontSize", script.TextSize},
                                        {"NotesHFontSize", notes.TextSize},
                                        {"NotesFFontSize", notes.TextSize}})
            prefs().PutInteger(QLatin1String(key), size);
        // The cast drops any fraction: 96 dots per inch give 72 pixels, and 97 give 72.75, stored
        // as 72.
        const auto threeQuarters = static_cast<std::int32_t>(CanvasFieldGlobals::screenDPI * 0.75);
        // The script's header and footer take over the field's page margins as they are now,
        // already in pixels. A later resetMargins does not update these keys, so margins that
        // should show here must be applied first.
        for (const auto& [key, margin] : {std::pair{"OutlineHLM", threeQuarters},
                                          {"OutlineFLM", threeQuarters},
                                          {"OutlineHRM", threeQuarters},
                                          {"OutlineFRM", threeQuarters},
                                          {"ScriptHLM", script.LeftMargin},
                                          {"ScriptFLM", script.LeftMargin},
                                          {"ScriptHRM", script.RightMargin},
                                          {"ScriptFRM", script.RightMargin},
                                          {"NotesHLM", threeQuarters},
                                          {"NotesFLM", threeQuarters},
                                          {"NotesHRM", threeQuarters},
                                          {"NotesFRM", threeQuarters}})
            prefs().PutInteger(QLatin1String(key), margin);
    });
}

void putDefaultScriptHeaderFooterSwitches()
{
    for (const auto& [key, on] : {std::pair{"ScriptShowHeader", true},
                                  {"ScriptShowFooter", false},
                                  {"ScriptHOnFirstPage", false},
                                  {"ScriptFOnFirstPage", false}})
        prefs().PutBoolean(QLatin1String(key), on);
    prefs().PutInteger(QStringLiteral("ScriptHFirstPage"), 1);
    // These are the same keys that setHFPrefs fills from the script field's text size, so
    // whichever of the two runs last decides the stored size.
    prefs().PutInteger(QStringLiteral("ScriptHFontSize"), 12);
    prefs().PutInteger(QStringLiteral("ScriptFFontSize"), 12);
}

// For the outline and the notes only the show switches are written; their font sizes stay as
// stored. The script's part also sets its sizes and first page.
void putDefaultHeaderFooterSwitches()
{
    for (const auto& [key, on] : {std::pair{"OutlineShowHeader", true},
                                  {"OutlineShowFooter", false},
                                  {"NotesShowHeader", true},
                                  {"NotesShowFooter", false}})
        prefs().PutBoolean(QLatin1String(key), on);
    putDefaultScriptHeaderFooterSwitches();
}

// Repeats by hand the values that putDefaultScriptHeaderFooterSwitches stores. A default changed
// in one place has to change in the other, or the field and the store disagree after a reset. The
// alignments are set only here.
void applyDefaultHeaderFooterLayout(CanvasField& field)
{
    FieldPageSettings& page = field.pageSettings();
    page.HAlignment = 2;
    page.FAlignment = 0;
    page.HFontSize = 12;
    page.FFontSize = 12;
    page.HOnFirstPage = false;
    page.FOnFirstPage = false;
    page.ShowHeader = true;
    page.ShowFooter = false;
}

void resetHeaderFooter(OutlineWindow& window)
{
    withTrail("Methods.resetHeaderFooter", [&] {
        CanvasField& script = requireObject(window.scriptPage().ScriptField);
        QString header, headerStyle, footer, footerStyle;
        // The defaults go to the store and the field alike, except the header text and style,
        // which reach only the field here. The footer strings stay empty in this branch, so the
        // field is given an empty footer.
        if (prefs().GetBoolean(QStringLiteral("ResetHeaders"))) {
            putDefaultHeaderFooterSwitches();
            applyDefaultHeaderFooterLayout(script);
            header = scriptHeader;
            headerStyle = scriptHeaderStyle;
        } else {
            // Only texts and styles come back from the store in this branch; the field's switches,
            // sizes and alignments are left as they are.
            header = prefs().GetString(QStringLiteral("ScriptHeader"));
            footer = prefs().GetString(QStringLiteral("ScriptFooter"));
            headerStyle = prefs().GetString(QStringLiteral("ScriptHProps"));
            footerStyle = prefs().GetString(QStringLiteral("ScriptFProps"));
        }
        script.setHTextAndStyle(header, headerStyle);
        script.setFTextAndStyle(footer, footerStyle);
    });
}

void resetMargins(OutlineWindow& window)
{
    withTrail("Methods.resetMargins", [&] {
        if (!prefs().GetBoolean(QStringLiteral("ResetMargins")))
            return;
        // Stored as inch texts, not pixels, because storedInchPixels multiplies them by the
        // screen's resolution when they are read.
        putStrings({{"TM", QStringLiteral("0.75")},
                    {"BM", QStringLiteral("0.88")},
                    {"LM", QStringLiteral("0.75")},
                    {"RM", QStringLiteral("0.75")}});
        // The script and the title page share one set of margins, so both are updated together and
        // lay out their text at once.
        for (CanvasField* field : {window.scriptPage().ScriptField, window.titlePagePanel().TPField})
            applyStoredMargins(requireObject(field), true);
    });
}

void resetElements(OutlineWindow& window)
{
    withTrail("Methods.resetElements", [&] {
        if (!prefs().GetBoolean(QStringLiteral("ResetElements")))
            return;
        restoreElements();
        // Set after the restore, so the script field receives its dictionary only once the
        // elements are back.
        window.setElementDictionary(window.scriptPage().ScriptField);
    });
}

int storedInchPixels(const char* key)
{
    // The multiplication comes before the conversion to a whole number, so the inch fraction
    // counts: at 96 dots per inch "0.75" gives 72, and "0.88" gives 84.48 before toInt32.
    return NumberText::toInt32(NumberText::val(prefs().GetString(QLatin1String(key))) *
                               CanvasFieldGlobals::screenDPI);
}

void applyStoredMargins(CanvasField& field, bool redraw)
{
    // The order is left, right, top, bottom, unlike the top-first list in resetMargins. All four
    // are plain integers, so a swapped pair would still compile.
    field.setMargin(storedInchPixels("LM"), storedInchPixels("RM"), storedInchPixels("TM"),
                    storedInchPixels("BM"), redraw);
}

// Checks no reset switch, so it carries over whatever the store holds. SmartBreaks belongs to the
// field itself, the other nine values to its page settings.
void applyMoreContinued(CanvasField& field)
{
    field.SmartBreaks = prefs().GetBoolean(QStringLiteral("SmartBreaks"));
    FieldPageSettings& page = field.pageSettings();
    page.showDBottom = prefs().GetBoolean(QStringLiteral("DialogueBottom"));
    page.showDTop = prefs().GetBoolean(QStringLiteral("DialogueTop"));
    page.showSBottom = prefs().GetBoolean(QStringLiteral("SceneBottom"));
    page.showSTop = prefs().GetBoolean(QStringLiteral("SceneTop"));
    page.numberContinueds = prefs().GetBoolean(QStringLiteral("SceneContinueds"));
    page.DBottomLabel = prefs().GetString(QStringLiteral("DBottomLabel"));
    page.DTopLabel = prefs().GetString(QStringLiteral("DTopLabel"));
    page.SBottomLabel = prefs().GetString(QStringLiteral("SBottomLabel"));
    page.STopLabel = prefs().GetString(QStringLiteral("STopLabel"));
}

void resetMoreContinued(OutlineWindow& window)
{
    withTrail("Methods.resetMoreContinued", [&] {
        if (!prefs().GetBoolean(QStringLiteral("ResetPageBreaks")))
            return;
        for (const char* key :
             {"SmartBreaks", "DialogueBottom", "DialogueTop", "SceneBottom", "SceneTop", "SceneContinueds"})
            prefs().PutBoolean(QLatin1String(key), true);
        putStrings({{"DBottomLabel", QStringLiteral("(MORE)")},
                    {"DTopLabel", QStringLiteral("(cont'd)")},
                    {"SBottomLabel", QStringLiteral("(CONTINUED)")},
                    {"STopLabel", QStringLiteral("CONTINUED:")}});
        // Reads back the ten values just stored, so this call has to stay after both writes.
        applyMoreContinued(requireObject(window.scriptPage().ScriptField));
    });
}

void resetSceneNumbering(OutlineWindow& window, bool turnOff)
{
    withTrail("Methods.resetSceneNumbering", [&] {
        CanvasField& script = requireObject(window.scriptPage().ScriptField);
        FieldPageSettings& page = script.pageSettings();
        const auto dpi = static_cast<float>(CanvasFieldGlobals::screenDPI);
        // Both conditions must hold: turnOff wins even when the preference asks for numbers.
        if (prefs().GetBoolean(QStringLiteral("NewProjectSceneNumbering")) && !turnOff) {
            script.sceneNumberLeft = prefs().GetBoolean(QStringLiteral("sceneNumberLeft"));
            script.sceneNumberRight = prefs().GetBoolean(QStringLiteral("sceneNumberRight"));
            page.sceneNumberBold = prefs().GetBoolean(QStringLiteral("sceneNumberBold"));
            // Worked out in floating point with no rounding here, unlike the page margins: "0.8"
            // at 96 dots per inch comes to about 76.8.
            page.sceneNumberLM =
                static_cast<float>(NumberText::val(prefs().GetString(QStringLiteral("sceneNumberLM")))) * dpi;
            page.sceneNumberRM =
                static_cast<float>(NumberText::val(prefs().GetString(QStringLiteral("sceneNumberRM")))) * dpi;
        } else {
            // Switches off the field's numbering only; the stored numbering preferences keep their
            // values. The margins still get a defined width, 72 at 96 dots per inch.
            script.sceneNumberLeft = false;
            script.sceneNumberRight = false;
            page.sceneNumberBold = false;
            page.sceneNumberLM = dpi * 0.75F;
            page.sceneNumberRM = dpi * 0.75F;
        }
    });
}

} // namespace Methods

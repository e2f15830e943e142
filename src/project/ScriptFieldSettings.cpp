/*
 * Moves the stored document preferences into the script field and, in part, the reference script
 * and title page fields. The order matters: margin defaults are stored before the margins are
 * read, pixel margins and page sizes are set before the header, footer and ruler copy them, and
 * the mode flags follow the field's reset. Auto-complete choices, apart from the window switch, go
 * to shared globals and not to a field.
 */
#include "project/ScriptFieldSettings.h"

#include "app/App.h"
#include "app/CanvasFieldGlobals.h"
#include "app/PrefContainer.h"
#include "editor/CanvasField.h"
#include "editor/CanvasFieldGlobalsEditor.h"
#include "editor/Ruler.h"
#include "mainwindow/OutlineWindow.h"
#include "platform/FailureTrail.h"
#include "platform/NumberText.h"
#include "project/MethodsDocumentSettings.h"
#include "project/MethodsSections.h"

namespace {

PrefContainer& prefs()
{
    return App::instance().prefs();
}

bool flag(const char* key)
{
    return prefs().GetBoolean(QLatin1String(key));
}

// Whole pixels of an inch count at the screen's resolution.
int pixels(double inches)
{
    // At 96 dots per inch, 8.5 inches gives exactly 816, while 8.27 gives 793.92, which toInt32
    // has to bring to a whole pixel.
    return NumberText::toInt32(inches * CanvasFieldGlobals::screenDPI);
}

// Writes to the store and not to the field, so it has to run before takeScriptFlags reads the same
// four keys back as pixels.
void putMarginDefaults()
{
    for (const auto& [key, inches] :
         {std::pair{"TM", "0.88"}, {"BM", "0.88"}, {"LM", "0.75"}, {"RM", "0.75"}})
        prefs().PutString(QLatin1String(key), QLatin1String(inches));
}

// With the reset on, the function ends after the default switches, so the stored texts and styles
// are not handed to the field. It runs ahead of takeScriptFlags, which reads the show and
// first-page switches from the store.
void takeHeadersAndFooters(CanvasField& script)
{
    if (flag("ResetHeaders")) {
        Methods::putDefaultScriptHeaderFooterSwitches();
        return;
    }
    script.setHTextAndStyle(prefs().GetString(QStringLiteral("ScriptHeader")),
                            prefs().GetString(QStringLiteral("ScriptHProps")));
    script.setFTextAndStyle(prefs().GetString(QStringLiteral("ScriptFooter")),
                            prefs().GetString(QStringLiteral("ScriptFProps")));
}

void takeScriptFlags(CanvasField& script)
{
    script.LeftMargin = Methods::storedInchPixels("LM");
    script.RightMargin = Methods::storedInchPixels("RM");
    script.TopMargin = Methods::storedInchPixels("TM");
    script.BottomMargin = Methods::storedInchPixels("BM");
    script.options().ShowPageBreak = flag("ShowPageBreak");
    FieldPageSettings& page = script.pageSettings();
    page.ShowHeader = flag("ScriptShowHeader");
    page.ShowFooter = flag("ScriptShowFooter");
    page.HOnFirstPage = flag("ScriptHOnFirstPage");
    page.HFirstPage = prefs().GetInteger(QStringLiteral("ScriptHFirstPage"));
    page.FOnFirstPage = flag("ScriptFOnFirstPage");
}

void takeAutoComplete(CanvasField& script)
{
    // The reset comes first so that it cannot undo the stored choices written after it.
    CanvasFieldGlobals::resetAC();
    CanvasFieldGlobals::ACSlug = flag("ACSlug");
    CanvasFieldGlobals::ACExtension = flag("ACExtension");
    CanvasFieldGlobals::ACTransition = flag("ACTransition");
    CanvasFieldGlobals::ACCharacter = flag("ACCharacter");
    CanvasFieldGlobals::ACColor = prefs().GetColor(QStringLiteral("ACColor"));
    CanvasFieldGlobals::ACGuessCharacter = flag("ACGuessCharacter");
    CanvasFieldGlobals::useACTimeSeparator = flag("ACSeparator");
    script.showACWindow = flag("ACWindow");
}

void takePageSize(CanvasField& field)
{
    // US Letter, or A4 (210 by 297 mm, here in inches) when the flag is off.
    if (flag("USLetter")) {
        field.PageWidth = pixels(8.5);
        field.PageHeight = pixels(11);
    } else {
        field.PageWidth = pixels(8.27);
        field.PageHeight = pixels(11.69);
    }
}

} // namespace

namespace ScriptFieldSettings {

void setScriptField(OutlineWindow& window)
{
    withTrail("OutlineWindow.setScriptField", [&] {
        CanvasField& script = requireObject(window.scriptPage().ScriptField);
        CanvasField& reference = requireObject(window.referencePanel().RefSceneField);
        CanvasField& titlePage = requireObject(window.titlePagePanel().TPField);
        if (flag("ResetMargins"))
            putMarginDefaults();
        // With page view on, nothing is written here and both fields keep the state they have. The
        // reference field is left out either way.
        if (!flag("PageView"))
            for (CanvasField* field : {&script, &titlePage}) {
                field->PrintWrap = true;
                field->PageView = false;
            }
        takeHeadersAndFooters(script);
        takeScriptFlags(script);
        if (flag("ResetPageBreaks"))
            Methods::resetMoreContinued(window);
        else
            Methods::applyMoreContinued(script);
        takeAutoComplete(script);
        if (flag("ResetElements"))
            Methods::restoreElements();
        // Emptied after the elements may have been restored and before the window sets the
        // dictionary, so entries of the old one are not carried over.
        script.elementDict = {};
        window.setElementDictionary(&script);

        reference.options().ShowPageBreak = flag("ShowPageBreak");
        FieldPageSettings& referencePage = reference.pageSettings();
        referencePage.ShowHeader = flag("ScriptShowHeader");
        referencePage.HOnFirstPage = flag("ScriptHOnFirstPage");
        referencePage.HFirstPage = prefs().GetInteger(QStringLiteral("ScriptHFirstPage"));
        for (CanvasField* field : {&script, &reference, &titlePage})
            takePageSize(*field);
        if (script.myRuler())
            script.myRuler()->rulerWidth = script.PageWidth;
        // The header and footer follow the page margins.
        FieldPageSettings& scriptPage = script.pageSettings();
        // These are copies of the pixel margins from takeScriptFlags; a later change to a margin
        // has to be copied again to reach the header and footer.
        scriptPage.HLM = script.LeftMargin;
        scriptPage.HRM = script.RightMargin;
        scriptPage.FLM = script.LeftMargin;
        scriptPage.FRM = script.RightMargin;
        scriptPage.HFontSize = prefs().GetInteger(QStringLiteral("ScriptHFontSize"));
        scriptPage.FFontSize = prefs().GetInteger(QStringLiteral("ScriptFFontSize"));
        Methods::resetSceneNumbering(window, false);

        // ToggleRuler is given no wanted state, so this relies on the ruler being on view until
        // now.
        if (!flag("ShowRuler"))
            window.scriptPage().ToggleRuler();
        window.scriptPage().updateZoom(true, false);
        script.reset();
        // Set after the reset and before setMode, which takes no arguments and so has to find the
        // mode in the field.
        script.ScriptFormat = flag("ScriptMode");
        script.options().EmptyStepHighlight = flag("EmptyStepHighlight");
        script.options().showStepMarker = flag("ShowStepMarker");
        script.setMode();
        if (flag("FullScriptMode")) {
            script.FullContentMode = true;
            window.scriptPage().setScriptMode(false, false, true, false, false, false, 1);
        }
    });
}

} // namespace ScriptFieldSettings

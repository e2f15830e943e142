/*
 * Prepares a run for gathering: resetExport empties the gathered text and its position tables,
 * then fills in fonts, page size, margins, header measures and scene number settings. The values
 * come from the canvas fields, the preferences and the run's action and options, so both of those
 * must be set beforehand. It also marks the application as processing and hides the status bar,
 * which finalizeExport undoes.
 */
#include "output/ExportModule.h"

#include "app/App.h"
#include "app/MethodsOutlineState.h"
#include "app/MethodsStatus.h"
#include "app/PrefContainer.h"
#include "editor/CanvasField.h"
#include "output/OutputHost.h"
#include "platform/FailureTrail.h"

namespace ExportModule {

namespace {

// Three quarters of an inch in whole pixels: the margins of every kind but the script.
constexpr int defaultMargin = 54;

// Compares the whole action without regard to case: "script" counts as "Script", while
// "ScriptSchedule" does not.
bool isKind(const ExportJob& run, const char* kind)
{
    return run.gathered.action.compare(QLatin1String(kind), Qt::CaseInsensitive) == 0;
}

int pref(const QString& name)
{
    return App::instance().prefs().GetInteger(name);
}

// The field whose font a kind exports in; none for a kind it leaves as it was.
CanvasField* fontField(const ExportJob& run)
{
    if (isKind(run, "Outline") || isKind(run, "Profile") || isKind(run, "Arc"))
        return &OutputHost::titleField();
    if (isKind(run, "Script") || isKind(run, "Spotlight"))
        return &OutputHost::scriptField();
    if (isKind(run, "Tasks"))
        return &OutputHost::storyTaskTitleField();
    if (isKind(run, "Notes"))
        return &OutputHost::notesField();
    return nullptr;
}

// The header and footer sizes and margins: the kind's preferences for the outline kinds, the body's
// measures for the reports, which keep their footers as they were.
void setHeaderFooterMeasures(ExportJob& run, const CanvasField* field)
{
    // The kind's name is the prefix of its preference keys, so Notes reads NotesHFontSize,
    // NotesHLM and so on. Renaming a kind here would lose touch with the stored values.
    for (const char* kind : {"Outline", "Script", "Notes"}) {
        if (!isKind(run, kind))
            continue;
        const QString k = QLatin1String(kind);
        run.hSize = pref(k + QStringLiteral("HFontSize"));
        run.hLM = pref(k + QStringLiteral("HLM"));
        run.hRM = pref(k + QStringLiteral("HRM"));
        run.fSize = pref(k + QStringLiteral("FFontSize"));
        run.fLM = pref(k + QStringLiteral("FLM"));
        run.fRM = pref(k + QStringLiteral("FRM"));
        return;
    }
    // fontField returns a field for each of these four kinds; the null test covers kinds it does
    // not know, whose header measures stay as they were.
    if (field &&
        (isKind(run, "Tasks") || isKind(run, "Spotlight") || isKind(run, "Profile") || isKind(run, "Arc"))) {
        run.hSize = field->TextSize;
        run.hLM = run.leftMargin;
        run.hRM = run.rightMargin;
    }
}

// Settles whether scene numbers appear, on which sides and how far in. The script field decides
// the sides and margins if it shows numbers on at least one side. With numbering requested but
// neither side on in the field, both sides are numbered at the default margin of 54, not bold.
// Without the request both sides are off, whatever the field says.
void setSceneNumbers(ExportJob& run, const CanvasField& script)
{
    // All conditions must hold: the kind is the script, the option is present and its value is
    // true.
    run.exportSceneNumbers = isKind(run, "Script") &&
                             run.gathered.options.HasKey(QStringLiteral("scenenumbering")) &&
                             run.gathered.options.Value(QStringLiteral("scenenumbering")).toBool();
    const bool fromField = run.exportSceneNumbers && (script.sceneNumberLeft || script.sceneNumberRight);
    // With the left side on and the right off in the field, only the left is numbered; with both
    // off, exportSceneNumbers itself supplies true for both.
    run.exportSceneNumberLeft = fromField ? script.sceneNumberLeft : run.exportSceneNumbers;
    run.exportSceneNumberRight = fromField ? script.sceneNumberRight : run.exportSceneNumbers;
    const FieldPageSettings& page = script.pageSettings();
    run.exportSceneNumberLM = fromField ? page.sceneNumberLM : float(defaultMargin);
    run.exportSceneNumberRM = fromField ? page.sceneNumberRM : float(defaultMargin);
    run.exportSceneNumberBold = fromField && page.sceneNumberBold;
}

} // namespace

void resetExport(ExportJob& run)
{
    withTrail("ExportModule.resetExport", [&] {
        run.gathered.clearProps();
        run.gathered.text.clear();
        run.gathered.stepEndPos.clear();
        run.gathered.contentStartPos.clear();
        run.unicodeEncoding = pref(QStringLiteral("PlainTextEncoding")) != 0;
        run.gathered.stepColorDict.clear();
        const CanvasField* field = fontField(run);
        // A kind without a field keeps the font and size already on the run.
        if (field) {
            run.exportFont = field->TextFont;
            run.exportSize = field->TextSize;
        }
        Methods::ProcessingData = true;
        Methods::ShowStatusBar(false);
        const CanvasField& titlePage = OutputHost::titlePageField();
        run.titlePageFont = titlePage.TextFont;
        run.titlePageSize = titlePage.TextSize;
        const CanvasField& script = OutputHost::scriptField();
        run.pageWidth = script.PageWidth;
        run.pageHeight = script.PageHeight;
        const bool isScript = isKind(run, "Script");
        run.leftMargin = isScript ? script.LeftMargin : defaultMargin;
        run.rightMargin = isScript ? script.RightMargin : defaultMargin;
        run.TopMargin = isScript ? script.TopMargin : defaultMargin;
        run.BottomMargin = isScript ? script.BottomMargin : defaultMargin;
        // Has to follow the margin assignments above, since the report kinds copy leftMargin and
        // rightMargin into their header margins.
        setHeaderFooterMeasures(run, field);
        // Needs both the system font preference off and a pdf or rtf option present; for other
        // formats the flag is false whatever the preference says.
        run.useCustomFont = !App::instance().prefs().GetBoolean(QStringLiteral("UseDefaultSystemFont")) &&
                            (run.gathered.options.HasKey(QStringLiteral("pdf")) ||
                             run.gathered.options.HasKey(QStringLiteral("rtf")));
        setSceneNumbers(run, script);
    });
}

} // namespace ExportModule

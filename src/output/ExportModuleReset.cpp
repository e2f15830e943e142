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

bool isKind(const char* kind)
{
    return exportAction.compare(QLatin1String(kind), Qt::CaseInsensitive) == 0;
}

int pref(const QString& name)
{
    return App::instance().prefs().GetInteger(name);
}

// The field whose font a kind exports in; none for a kind it leaves as it was.
CanvasField* fontField()
{
    if (isKind("Outline") || isKind("Profile") || isKind("Arc"))
        return &OutputHost::titleField();
    if (isKind("Script") || isKind("Spotlight"))
        return &OutputHost::scriptField();
    if (isKind("Tasks"))
        return &OutputHost::storyTaskTitleField();
    return nullptr;
}

// The header and footer sizes and margins: the kind's preferences for the outline kinds, the body's
// measures for the reports, which keep their footers as they were.
void setHeaderFooterMeasures(const CanvasField* field)
{
    for (const char* kind : {"Outline", "Script", "Notes"}) {
        if (!isKind(kind))
            continue;
        const QString k = QLatin1String(kind);
        hSize = pref(k + QStringLiteral("HFontSize"));
        hLM = pref(k + QStringLiteral("HLM"));
        hRM = pref(k + QStringLiteral("HRM"));
        fSize = pref(k + QStringLiteral("FFontSize"));
        fLM = pref(k + QStringLiteral("FLM"));
        fRM = pref(k + QStringLiteral("FRM"));
        return;
    }
    if (field && (isKind("Tasks") || isKind("Spotlight") || isKind("Profile") || isKind("Arc"))) {
        hSize = field->TextSize;
        hLM = leftMargin;
        hRM = rightMargin;
    }
}

void setSceneNumbers(const CanvasField& script)
{
    exportSceneNumbers = isKind("Script") && exportDictionary.HasKey(QStringLiteral("scenenumbering")) &&
                         exportDictionary.Value(QStringLiteral("scenenumbering")).toBool();
    const bool fromField = exportSceneNumbers && (script.sceneNumberLeft || script.sceneNumberRight);
    exportSceneNumberLeft = fromField ? script.sceneNumberLeft : exportSceneNumbers;
    exportSceneNumberRight = fromField ? script.sceneNumberRight : exportSceneNumbers;
    const FieldPageSettings& page = script.pageSettings();
    exportSceneNumberLM = fromField ? page.sceneNumberLM : float(defaultMargin);
    exportSceneNumberRM = fromField ? page.sceneNumberRM : float(defaultMargin);
    exportSceneNumberBold = fromField && page.sceneNumberBold;
}

} // namespace

void resetExport(ExportJob& run)
{
    withTrail("ExportModule.resetExport", [&] {
        gathered.clearProps();
        gathered.text.clear();
        gathered.stepEndPos.clear();
        gathered.contentStartPos.clear();
        run.unicodeEncoding = pref(QStringLiteral("PlainTextEncoding")) != 0;
        gathered.stepColorDict.clear();
        const CanvasField* field = fontField();
        if (field) {
            exportFont = field->TextFont;
            exportSize = field->TextSize;
        }
        Methods::ProcessingData = true;
        Methods::ShowStatusBar(false);
        const CanvasField& titlePage = OutputHost::titlePageField();
        titlePageFont = titlePage.TextFont;
        titlePageSize = titlePage.TextSize;
        const CanvasField& script = OutputHost::scriptField();
        pageWidth = script.PageWidth;
        pageHeight = script.PageHeight;
        const bool isScript = isKind("Script");
        leftMargin = isScript ? script.LeftMargin : defaultMargin;
        rightMargin = isScript ? script.RightMargin : defaultMargin;
        TopMargin = isScript ? script.TopMargin : defaultMargin;
        BottomMargin = isScript ? script.BottomMargin : defaultMargin;
        setHeaderFooterMeasures(field);
        useCustomFont = !App::instance().prefs().GetBoolean(QStringLiteral("UseDefaultSystemFont")) &&
                        (exportDictionary.HasKey(QStringLiteral("pdf")) ||
                         exportDictionary.HasKey(QStringLiteral("rtf")));
        setSceneNumbers(script);
    });
}

} // namespace ExportModule

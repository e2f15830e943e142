#include "SourceScan.h"
#include "WriterSession.h"

#include "app/Methods.h"
#include "app/MethodsShellState.h"
#include "app/ShellServices.h"
#include "controls/ListCanvas.h"
#include "editor/CanvasField.h"
#include "editor/CanvasFieldGlobalsEditor.h"
#include "mainwindow/OutlineWindow.h"
#include "text/SpellingModule.h"

#include <QSet>

namespace {

// The hooks a field or window calls through that the running program must have set, each with the
// check that it is.
struct SetHook
{
    const char* hook;
    std::function<bool(OutlineWindow&)> isSet;
};

bool everyFieldHasItsMeasure(OutlineWindow& window)
{
    const QList<CanvasField*> fields = window.findChildren<CanvasField*>();
    return !fields.isEmpty() && std::all_of(fields.begin(), fields.end(), [](const CanvasField* field) {
        return bool(field->measureWideCharacter);
    });
}

// A field that keeps no styles has no styled tables to measure.
bool everyStyledFieldHasItsTableMeasure(OutlineWindow& window)
{
    const QList<CanvasField*> fields = window.findChildren<CanvasField*>();
    const auto styled = [](const CanvasField* field) { return field->Styled; };
    return std::any_of(fields.begin(), fields.end(), styled) &&
           std::all_of(fields.begin(), fields.end(), [&](const CanvasField* field) {
               return styled(field) == bool(field->measureStyledTable);
           });
}

const SetHook setByTheProgram[] = {
    {"app/ShellServices.h:endProgram", [](OutlineWindow&) { return bool(ShellServices::endProgram); }},
    {"controls/ListCanvas.h:colorOf",
     [](OutlineWindow& w) { return bool(w.powerViewPanel().PVCanvas->colorOf); }},
    {"editor/CanvasFieldModel.h:measureStyledTable", everyStyledFieldHasItsTableMeasure},
    {"editor/CanvasFieldModel.h:measureWideCharacter", everyFieldHasItsMeasure},
    {"mainwindow/script/ScriptPage.h:chooseModeItem",
     [](OutlineWindow&) { return bool(ScriptPage::chooseModeItem); }},
    // Set when the thesaurus has loaded.
    {"text/SpellingModule.h:thesaurusSenses",
     [](OutlineWindow&) { return !Methods::gotThesaurus || bool(SpellingModule::thesaurusSenses); }},
};

// Hooks whose own behaviour stands when nothing replaces them: the clock, the random source, the
// desktop's dialogs and file openers, the keyboard's state. Tests replace them so that nothing waits or
// opens.
const QSet<QString> defaulted = {
    QStringLiteral("app/MethodsHelp.h:openDocument"),
    QStringLiteral("app/MethodsHelp.h:showMessage"),
    QStringLiteral("controls/DragCanvas.h:tickCount"),
    QStringLiteral("controls/KeyboardState.h:tickCount"),
    QStringLiteral("controls/ListCanvas.h:tickCount"),
    QStringLiteral("editor/CanvasField.h:showFieldError"),
    QStringLiteral("editor/FieldInput.h:tickSource"),
    QStringLiteral("editor/Ruler.h:tickSource"),
    QStringLiteral("mainwindow/OutlineWindow.h:chooseColor"),
    QStringLiteral("mainwindow/OutlineWindow.h:controlKeyDown"),
    QStringLiteral("mainwindow/OutlineWindow.h:tickCount"),
    QStringLiteral("mainwindow/characters/CharacterPanel.h:drawLetter"),
    QStringLiteral("mainwindow/commands/CommandSurface.h:openWebPage"),
    QStringLiteral("output/LSLine.h:randomBelow"),
};

// Events a control raises for whoever takes them: as with the framework's own events, none taking one
// is no fault.
const QSet<QString> events = {
    QStringLiteral("controls/CustomBevelButton.h:MouseDownHandler"),
    QStringLiteral("controls/CustomSlider.h:MouseDownHandler"),
    QStringLiteral("dialogs/headerfooter/FirstPageField.h:KeyDown"),
    QStringLiteral("dialogs/structure/StructureList.h:SortColumnHandler"),
    QStringLiteral("editor/Ruler.h:KeyDown"),
    QStringLiteral("platform/ControlEvents.h:KeyDownHandler"),
    QStringLiteral("platform/Canvas.h:MouseDownHandler"),
    QStringLiteral("platform/Listbox.h:CellBackgroundPaintHandler"),
    QStringLiteral("platform/Listbox.h:CellTextPaintHandler"),
    QStringLiteral("platform/Listbox.h:CompareRowsHandler"),
    QStringLiteral("platform/Listbox.h:DragReorderRowsHandler"),
    QStringLiteral("platform/Listbox.h:DragRowHandler"),
    QStringLiteral("platform/Listbox.h:DropObjectHandler"),
    QStringLiteral("platform/Listbox.h:MouseDownHandler"),
    QStringLiteral("platform/Listbox.h:SortTextKey"),
    QStringLiteral("platform/WindowSplitter.h:MouseDownHandler"),
};

// Seams that only tests fill in, to count or break the scene list's refill; the program leaves them empty.
// Each is a fault of this kind still to be mended: the tests should observe the real refill.
const QSet<QString> testSeams = {
    QStringLiteral("mainwindow/script/SceneListPanel.h:beforeSceneListFill"),
};

// Callbacks that whoever makes the object hands it for that one object's work.
const QSet<QString> givenByTheMaker = {
    QStringLiteral("app/MenuBar1.h:mHandles"),
    QStringLiteral("app/SingleInstance.h:mHandler"),
    QStringLiteral("controls/ControlText.h:width"),
    QStringLiteral("controls/MouseUpTimer.h:buttonDown"),
    QStringLiteral("output/OutputWrap.h:lastBreak"),
    QStringLiteral("output/ReportJob.h:addStepEnd"),
    QStringLiteral("output/ReportJob.h:chopPropsBreak"),
    QStringLiteral("output/ReportJob.h:parseStyle"),
    QStringLiteral("output/ReportJob.h:resetStyle"),
    QStringLiteral("output/ReportJob.h:setProps"),
    QStringLiteral("output/SpotlightCollector.h:lineHeight"),
    QStringLiteral("platform/AfterModalWindows.h:mPending"),
    QStringLiteral("platform/FolderWatch.h:mChanged"),
    QStringLiteral("platform/KeyboardHandOver.h:mHidden"),
    QStringLiteral("output/SpotlightCollector.h:lineWritten"),
    QStringLiteral("output/SpotlightCollector.h:progressStart"),
    QStringLiteral("output/SpotlightCollector.h:progressStep"),
    QStringLiteral("output/SpotlightCollector.h:stringHeight"),
    QStringLiteral("output/ZeruDezeri.h:level"),
    QStringLiteral("output/ZeruDezeri.h:node"),
    QStringLiteral("platform/ShutdownSignals.h:mReceived"),
    QStringLiteral("platform/WindowSplitter.h:placer"),
    QStringLiteral("platform/XmlDocument.h:take"),
};

} // namespace

// Every hook a field or window calls through is accounted for: the running program has set each one
// it must set, and every other is a defaulted seam, a control's event or a maker's callback. A hook added
// without deciding which fails here.
WRITER_SCENARIO(Wiring, everyHookTheProgramCallsThroughIsSet)
{
    QSet<QString> mustBeSet;
    for (const SetHook& entry : setByTheProgram) {
        mustBeSet << QLatin1String(entry.hook);
        EXPECT_TRUE(entry.isSet(window())) << entry.hook << " is not set in the running program";
    }
    const QStringList declared = hookDeclarations(QStringLiteral(STORYLOOM_SOURCE_DIR));
    EXPECT_GT(declared.size(), 50) << "the scan reads the headers at " << STORYLOOM_SOURCE_DIR;
    for (const QString& hook : declared)
        EXPECT_TRUE(mustBeSet.contains(hook) || defaulted.contains(hook) || events.contains(hook) ||
                    givenByTheMaker.contains(hook) || testSeams.contains(hook))
            << hook.toStdString() << " is a hook nobody has said who sets";
}

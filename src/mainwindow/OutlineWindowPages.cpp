#include "mainwindow/OutlineWindow.h"

#include "app/App.h"
#include "app/PrefContainer.h"
#include "editor/CanvasField.h"
#include "editor/HorizontalScrollBar.h"
#include "editor/VerticalScrollbar.h"
#include "mainwindow/FieldSettings.h"
#include "platform/Canvas.h"

namespace {

constexpr int outlinePage = 1;
constexpr int scriptPage = 2;
constexpr int notesPage = 3;

constexpr Locks leftTopRight = Lock::Left | Lock::Top | Lock::Right;
constexpr Locks topRight = Lock::Top | Lock::Right;

// The four step fields are framed above and below.
FieldSettings stepField()
{
    FieldSettings s = editableFieldSettings();
    s.borderTop = true;
    s.borderBottom = true;
    return s;
}

FieldSettings titleField()
{
    FieldSettings s = stepField();
    s.AcceptTabs = true;
    s.Limit = 300;
    s.LeftMargin = 13;
    s.Padding = 10;
    s.BorderOffset = 10;
    s.CenterVertical = true;
    s.AutoCompletable = true;
    s.AlignmentMenu = false;
    s.borderLeft = true;
    return s;
}

FieldSettings sceneField()
{
    FieldSettings s = stepField();
    s.AcceptTabs = true;
    s.Multiline = true;
    s.Padding = 10;
    s.MinWrapWidth = 200;
    s.borderLeft = true;
    s.borderRight = true;
    return s;
}

// The script field's pages carry a header band whose "<Page>." stands right-aligned.
FieldSettings scriptField()
{
    FieldSettings s = stepField();
    s.AcceptTabs = true;
    s.TextFont = QStringLiteral("Courier");
    s.ScriptFormat = true;
    s.Multiline = true;
    s.PageView = true;
    s.PrintWrap = true;
    s.BorderOffset = 10;
    s.ShowPageBreak = true;
    s.HAlignment = 2;
    s.AutoCompletable = true;
    s.borderLeft = true;
    s.borderRight = true;
    s.hasHeader = true;
    s.hasFooter = true;
    return s;
}

FieldSettings notesField()
{
    FieldSettings s = stepField();
    s.Multiline = true;
    s.MinWrapWidth = 200;
    return s;
}

// The script field's header and footer as the preferences hold them; set once the field has opened,
// since its set-up resets the bands.
void loadScriptBands(CanvasField& field)
{
    const PrefContainer& prefs = App::instance().prefs();
    field.ShowHeader = prefs.GetBoolean(QStringLiteral("ScriptShowHeader"));
    field.ShowFooter = prefs.GetBoolean(QStringLiteral("ScriptShowFooter"));
    field.HOnFirstPage = prefs.GetBoolean(QStringLiteral("ScriptHOnFirstPage"));
    field.FOnFirstPage = prefs.GetBoolean(QStringLiteral("ScriptFOnFirstPage"));
    field.HFirstPage = std::max(prefs.GetInteger(QStringLiteral("ScriptHFirstPage")), 1);
    for (const auto& [setting, key] : {std::pair{&field.HLM, "ScriptHLM"},
                                       {&field.HRM, "ScriptHRM"},
                                       {&field.FLM, "ScriptFLM"},
                                       {&field.FRM, "ScriptFRM"},
                                       {&field.HFontSize, "ScriptHFontSize"},
                                       {&field.FFontSize, "ScriptFFontSize"}}) {
        if (const int value = prefs.GetInteger(QLatin1String(key)); value > 0)
            *setting = value;
    }
    field.setHTextAndStyle(prefs.GetString(QStringLiteral("ScriptHeader")),
                           prefs.GetString(QStringLiteral("ScriptHProps")));
    field.setFTextAndStyle(prefs.GetString(QStringLiteral("ScriptFooter")),
                           prefs.GetString(QStringLiteral("ScriptFProps")));
    field.redrawField(false);
}

} // namespace

// The outline, script and notes pages: the current step's title, content, script and notes.
void OutlineWindow::createStepPages()
{
    StepCanvas = mControls->makeCanvas("StepCanvas", {0, 79, 40, 40}, Lock::Left | Lock::Top, outlinePage, 0,
                                       {"Paint"});
    TitleField =
        mControls->makeField("TitleField", {40, 79, 475, 40}, leftTopRight, outlinePage, 1, titleField(),
                             {"FieldModified", "ChangeField", "MenuAction", "Open", "TextChange", "SelChange",
                              "MouseDown", "LostFocus", "GotFocus", "SetControls"});
    ACIcon = mControls->makeCanvas("ACIcon", {515, 79, 20, 40}, topRight, outlinePage, 2,
                                   {"MouseDown", "MouseEnter", "Paint"});
    SceneField =
        mControls->makeField("SceneField", {0, 119, 535, 381}, leftTopRight, outlinePage, 3, sceneField(),
                             {"FieldModified", "MenuAction", "KeyDown", "TextChange", "SelChange",
                              "MouseDown", "LostFocus", "GotFocus", "SetControls", "Open"});
    OutlineScrollbar = mControls->makeScrollbar<VerticalScrollbar>("OutlineScrollbar", {535, 79, 16, 421},
                                                                   topRight, outlinePage, 4, 1, 20);

    ScriptRuler = mControls->makeRuler("ScriptRuler", {0, 79, 535, 16}, leftTopRight, scriptPage, 5, 0.25F);
    ScriptField =
        mControls->makeField("ScriptField", {0, 95, 535, 389}, leftTopRight, scriptPage, 6, scriptField(),
                             {"MouseDown", "MenuAction", "GotFocus", "Open", "SetControls", "FieldModified",
                              "SelChange", "TextChange", "UpdateField", "UpdateStatusBar", "LostFocus"});
    QObject::connect(ScriptField, &CanvasField::Open, ScriptField,
                     [field = ScriptField] { loadScriptBands(*field); });
    makeScriptField();
    ScriptvScrollbar = mControls->makeScrollbar<VerticalScrollbar>("ScriptvScrollbar", {535, 79, 16, 421},
                                                                   topRight, scriptPage, 7, 1, 20);
    mControls->recordBinding(ScriptvScrollbar, "ValueChanged");
    ScripthScrollbar = mControls->makeScrollbar<HorizontalScrollBar>(
        "ScripthScrollbar", {0, 484, 535, 16}, Lock::Left | Lock::Right, scriptPage, 8, 20, 100);

    SpiralCanvas =
        mControls->makeCanvas("SpiralCanvas", {0, 79, 51, 421}, Lock::Top, notesPage, 9, {"Paint"});
    NotesField =
        mControls->makeField("NotesField", {51, 79, 473, 421}, leftTopRight, notesPage, 10, notesField(),
                             {"MouseDown", "FieldModified", "MenuAction", "Paint", "SelChange", "TextChange",
                              "LostFocus", "GotFocus", "SetControls", "Open"});
    EdgeCanvas = mControls->makeCanvas("EdgeCanvas", {524, 79, 11, 421}, topRight, notesPage, 11, {"Paint"});
    NotesScrollbar = mControls->makeScrollbar<VerticalScrollbar>("NotesScrollbar", {535, 79, 16, 421},
                                                                 topRight, notesPage, 12, 1, 20);
}

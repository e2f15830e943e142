/*
 * Moves the zoom in two directions. updateZoom goes from the Zoom preference through the box to
 * the fields, while handOverZoom goes from one field's own zoom to the other fields, the box and
 * the preference. Where a percentage is set, both read lastZoom back from the box, so the two stay
 * in step. The ruler and element menu handlers work apart from this.
 */
#include "mainwindow/OutlineWindow.h"

#include "app/App.h"
#include "app/MethodsShellState.h"
#include "app/MethodsState.h"
#include "app/PrefContainer.h"
#include "editor/CanvasField.h"
#include "editor/CanvasFieldGlobalsEditor.h"
#include "editor/Ruler.h"
#include "platform/ControlEvents.h"
#include "platform/FailureBoundary.h"
#include "platform/FailureTrail.h"
#include "platform/FlagGuard.h"

#include <QComboBox>

// The zoom the box chooses applied to the fields, the rulers' display and the element menu of the top bar,
// serving the script and the title page fields.

namespace {

// ToggleRuler both sets this height and tests for it, so a ruler placed at another height would
// count as hidden.
constexpr int rulerHeight = 16;

PrefContainer& prefs()
{
    return App::instance().prefs();
}

} // namespace

void OutlineWindow::applyZoom(float zoom, bool withReference)
{
    // A field already at the zoom is left alone: a resize at an unchanged width lays nothing out again.
    for (CanvasField* field :
         {ScriptField, TPField, withReference && RefScriptView ? RefSceneField : nullptr})
        if (field && field->Zoom != zoom)
            field->setZoom(zoom);
}

// The preference's page width wins, then the file's page width unless ignoreFileZoom is set;
// otherwise the preference's text goes into the box. applyToFields matters to that last case
// alone.
void OutlineWindow::updateZoom(bool applyToFields, bool ignoreFileZoom)
{
    withTrail("OutlineWindow.updateZoom", [&] {
        const FlagGuard setting(mCommandSurface->settingZoom, true);
        const QString zoom = prefs().GetString(QStringLiteral("Zoom"));
        const auto fitPage = [this] {
            mCommandSurface->ZoomMenu->setCurrentIndex(CommandSurface::pageWidthIndex);
            mCommandSurface->ZoomMenu_Change();
        };
        if (zoom == CommandSurface::pageWidth) {
            fitPage();
        } else if (Methods::fileZoom == CommandSurface::pageWidth && !ignoreFileZoom) {
            const FlagGuard loading(Methods::loadingFile, true);
            fitPage();
        } else {
            mCommandSurface->ZoomMenu->setCurrentText(zoom);
            // Read back from the box, not taken from the preference: a combo box that cannot be
            // edited keeps its old entry when no item matches the text.
            mCommandSurface->lastZoom = mCommandSurface->ZoomMenu->currentText();
            if (applyToFields)
                applyZoom(static_cast<float>(CommandSurface::percentOf(zoom) / 100), false);
        }
        mCommandSurface->ZoomMenu->setCurrentText(mCommandSurface->lastZoom);
    });
}

void OutlineWindow::handOverZoom(CanvasField& source)
{
    CanvasField* other = &source == ScriptField ? TPField : ScriptField;
    other->setZoom(source.Zoom);
    if (RefScriptView)
        RefSceneField->setZoom(source.Zoom);
    // A zoom of 1.25 is shown as "125%".
    mCommandSurface->ZoomMenu->setCurrentText(QString::number(qRound(source.Zoom * 100)) + QLatin1Char('%'));
    mCommandSurface->lastZoom = mCommandSurface->ZoomMenu->currentText();
    prefs().PutString(QStringLiteral("Zoom"), mCommandSurface->ZoomMenu->currentText());
    Methods::fileZoom.clear();
}

void OutlineWindow::ToggleRuler()
{
    withTrail("OutlineWindow.ToggleRuler", [&] {
        const bool shown = ScriptRuler->height() == rulerHeight;
        const int shift = shown ? -rulerHeight : rulerHeight;
        for (const auto& [ruler, field] : {std::pair{ScriptRuler, ScriptField}, {TPRuler, TPField}}) {
            mControls->anchors().place(ruler,
                                       QRect(ruler->pos(), QSize(ruler->width(), shown ? 0 : rulerHeight)));
            // Only the top edge moves: hiding the ruler takes a field at top 40 and height 300 to
            // top 24 and height 316, so its bottom stays put.
            mControls->anchors().place(field, field->geometry().adjusted(0, shift, 0, 0));
        }
        prefs().PutBoolean(QStringLiteral("ShowRuler"), !shown);
        ScriptField->refreshField(false);
        TPField->refreshField(false);
        if (CanvasFieldGlobals::ACOpen && CanvasFieldGlobals::ACField)
            CanvasFieldGlobals::ACField->rePosAC();
    });
}

void OutlineWindow::ElementMenu_Change()
{
    if (!Methods::Controls || ActiveField != 3 || Methods::IndexChange || Methods::startingUp)
        return;
    // If setElement moves the menu's index in turn, the flag makes that nested call return at the
    // test above.
    const FlagGuard byCode(Methods::IndexChange, true);
    ScriptField->setElement(ElementMenu->currentIndex());
}

void OutlineWindow::bindElementMenu()
{
    connect(ElementMenu, &QComboBox::currentIndexChanged, this,
            FailureBoundary::slot(this, &OutlineWindow::ElementMenu_Change));
    connect(&ControlEvents::of(ElementMenu), &ControlEvents::MouseEnter, this,
            [this] { ElementMenu->setToolTip(QStringLiteral("Change Element")); });
}

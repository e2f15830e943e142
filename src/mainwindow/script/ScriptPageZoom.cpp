/*
 * Keeps one zoom in step between the script, title page and reference fields, the zoom box and the
 * stored preference. updateZoom works from the preference towards the box and the fields, while
 * handOverZoom starts from a field that already has its new zoom and passes it to the rest.
 * lastZoom remembers the text the box should show. The ruler toggle and the element menu act on
 * the same fields.
 */
#include "mainwindow/script/ScriptPage.h"

#include "app/App.h"
#include "app/MethodsShellState.h"
#include "app/MethodsState.h"
#include "app/PrefContainer.h"
#include "editor/CanvasField.h"
#include "editor/CanvasFieldGlobalsEditor.h"
#include "editor/Ruler.h"
#include "mainwindow/OutlineWindow.h"
#include "mainwindow/commands/CommandSurface.h"
#include "platform/FailureTrail.h"
#include "platform/FlagGuard.h"

#include <QComboBox>

// The fields' side of the zoom box, the rulers' display and the element menu of the top bar, for the
// script and the title page fields.

namespace {

constexpr int rulerHeight = 16;

PrefContainer& prefs()
{
    return App::instance().prefs();
}

} // namespace

// Takes a factor, so 150% is 1.5. The reference field joins only when asked for and while
// RefScriptView is on; otherwise its place in the list is null and is skipped.
void ScriptPage::applyZoom(float zoom, bool withReference)
{
    // A field already at the zoom is left alone: a resize at an unchanged width lays nothing out again.
    for (CanvasField* field :
         {ScriptField, w.titlePagePanel().TPField,
          withReference && w.referencePanel().RefScriptView ? w.referencePanel().RefSceneField : nullptr})
        if (field && field->Zoom != zoom)
            field->setZoom(zoom);
}

// A page width preference comes first, then a page width stored with the file unless
// ignoreFileZoom is set, and last the preference as a percentage. applyToFields matters only in
// that last case.
void ScriptPage::updateZoom(bool applyToFields, bool ignoreFileZoom)
{
    withTrail("OutlineWindow.updateZoom", [&] {
        const FlagGuard setting(w.commandSurface().settingZoom, true);
        const QString zoom = prefs().GetString(QStringLiteral("Zoom"));
        // The handler is called directly because a combo box signals no change when the index is
        // already the one being set.
        const auto fitPage = [this] {
            w.commandSurface().ZoomMenu->setCurrentIndex(CommandSurface::pageWidthIndex);
            w.commandSurface().ZoomMenu_Change();
        };
        if (zoom == CommandSurface::pageWidth) {
            fitPage();
        } else if (Methods::fileZoom == CommandSurface::pageWidth && !ignoreFileZoom) {
            const FlagGuard loading(Methods::loadingFile, true);
            fitPage();
        } else {
            w.commandSurface().ZoomMenu->setCurrentText(zoom);
            // Read back from the box instead of copied from the preference, so lastZoom is what
            // the box really shows.
            w.commandSurface().lastZoom = w.commandSurface().ZoomMenu->currentText();
            if (applyToFields)
                applyZoom(static_cast<float>(CommandSurface::percentOf(zoom) / 100), false);
        }
        w.commandSurface().ZoomMenu->setCurrentText(w.commandSurface().lastZoom);
    });
}

void ScriptPage::handOverZoom(CanvasField& source)
{
    // A source other than the script field hands its zoom to the script field.
    CanvasField* other = &source == ScriptField ? w.titlePagePanel().TPField : ScriptField;
    other->setZoom(source.Zoom);
    if (w.referencePanel().RefScriptView)
        w.referencePanel().RefSceneField->setZoom(source.Zoom);
    // Rounded to whole percent for the box and the preference: a zoom of 1.254 is shown and stored
    // as 125%, while the fields keep 1.254.
    w.commandSurface().ZoomMenu->setCurrentText(QString::number(qRound(source.Zoom * 100)) +
                                                QLatin1Char('%'));
    w.commandSurface().lastZoom = w.commandSurface().ZoomMenu->currentText();
    prefs().PutString(QStringLiteral("Zoom"), w.commandSurface().ZoomMenu->currentText());
    // With the file's zoom gone, the next updateZoom follows the preference just written.
    Methods::fileZoom.clear();
}

void ScriptPage::ToggleRuler()
{
    withTrail("OutlineWindow.ToggleRuler", [&] {
        // The script ruler's height is the only record of the state read here, and the title page
        // ruler follows it.
        const bool shown = ScriptRuler->height() == rulerHeight;
        const int shift = shown ? -rulerHeight : rulerHeight;
        ControlAnchors& anchors = w.outlineControls().anchors();
        for (const auto& [ruler, field] : {std::pair{ScriptRuler, ScriptField},
                                           {w.titlePagePanel().TPRuler, w.titlePagePanel().TPField}}) {
            anchors.place(ruler, QRect(ruler->pos(), QSize(ruler->width(), shown ? 0 : rulerHeight)));
            // Only the top edge moves. Hiding the ruler takes a field top from 116 to 100 and
            // leaves the bottom in place, so the field fills the freed 16 pixels.
            anchors.place(field, field->geometry().adjusted(0, shift, 0, 0));
        }
        prefs().PutBoolean(QStringLiteral("ShowRuler"), !shown);
        ScriptField->refreshField(false);
        w.titlePagePanel().TPField->refreshField(false);
        if (CanvasFieldGlobals::ACOpen && CanvasFieldGlobals::ACField)
            CanvasFieldGlobals::ACField->rePosAC();
    });
}

void ScriptPage::ElementMenu_Change()
{
    if (!Methods::Controls || w.ActiveField != 3 || Methods::IndexChange || Methods::startingUp)
        return;
    // The flag tested above is raised here, so a menu change caused by setElement returns at once
    // and does not set the element a second time.
    const FlagGuard byCode(Methods::IndexChange, true);
    ScriptField->setElement(w.ElementMenu->currentIndex());
}

#include "mainwindow/OutlineWindow.h"

#include "app/App.h"
#include "app/MethodsShellState.h"
#include "app/MethodsState.h"
#include "app/PrefContainer.h"
#include "app/UtilityModule.h"
#include "editor/CanvasField.h"
#include "editor/CanvasFieldGlobalsEditor.h"
#include "editor/Ruler.h"
#include "platform/ControlEvents.h"
#include "platform/FailureBoundary.h"
#include "platform/FailureTrail.h"
#include "platform/FlagGuard.h"
#include "platform/NumberText.h"

#include <QComboBox>
#include <QLineEdit>

// The zoom box, the rulers' display and the element menu of the top bar, serving the script and the
// title page fields.

namespace {

constexpr int pageWidthIndex = 4;
constexpr int rulerHeight = 16;
const QString pageWidth = QStringLiteral("Page Width");
const QString controlKeys = QStringLiteral("\x08\x1c\x1d\x01\x04\x7f");
const QString digits = QStringLiteral("0123456789");

PrefContainer& prefs()
{
    return App::instance().prefs();
}

// The percentage of a zoom text: its number without the "%".
double percentOf(QString text)
{
    return val(text.remove(QLatin1Char('%')));
}

} // namespace

bool OutlineWindow::zoomKeyRefused(const QString& text, int selStart, int selLength, QChar key)
{
    const bool digit = digits.contains(key);
    const bool control = controlKeys.contains(key);
    const qsizetype length = text.size();
    const bool hasPercent = text.contains(QLatin1Char('%'));
    const bool caretAtEnd = selStart == length;
    if (selLength >= 1 && selLength == length)
        return !(digit || control);
    if (key == u'%' && selLength >= 1 && selStart + selLength == length)
        return !(text.mid(selStart, selLength).contains(QLatin1Char('%')) || !hasPercent);
    if (key == u'%' && (hasPercent || !caretAtEnd || text.isEmpty()))
        return true;
    if (digit && !hasPercent && length == 3)
        return true;
    if (digit && text.endsWith(QLatin1Char('%')) && caretAtEnd)
        return true;
    return !(digit || key == u'%' || control);
}

bool OutlineWindow::ZoomMenu_KeyDown(const QString& key)
{
    QLineEdit* edit = ZoomMenu->lineEdit();
    // Keys without a character (arrows, Home, End) edit as usual.
    if (key.isEmpty())
        return false;
    const QChar code = key.front();
    if (code == QChar(13) || code == QChar(3) || code == QChar(9)) {
        applyZoom(static_cast<float>(percentOf(ZoomMenu->currentText()) / 100), true);
        ZoomMenu->setCurrentText(QString::number(qRound(ScriptField->Zoom * 100)) + QLatin1Char('%'));
        prefs().PutString(QStringLiteral("Zoom"), ZoomMenu->currentText().trimmed());
        Methods::fileZoom.clear();
        lastZoom = ZoomMenu->currentText();
        return true;
    }
    const int selStart = edit->hasSelectedText() ? edit->selectionStart() : edit->cursorPosition();
    return zoomKeyRefused(edit->text(), selStart, static_cast<int>(edit->selectedText().size()),
                          UtilityModule::convertText(key).front());
}

void OutlineWindow::applyZoom(float zoom, bool withReference)
{
    // A field already at the zoom is left alone: a resize at an unchanged width lays nothing out again.
    for (CanvasField* field :
         {ScriptField, TPField, withReference && RefScriptView ? RefSceneField : nullptr})
        if (field && field->Zoom != zoom)
            field->setZoom(zoom);
}

void OutlineWindow::ZoomMenu_Change()
{
    if (Methods::startingUp)
        return;
    const QString text = ZoomMenu->currentText();
    if (text != pageWidth) {
        applyZoom(static_cast<float>(percentOf(text) / 100), true);
        lastZoom = text;
    } else {
        const CanvasField& field = *ScriptField;
        const int page = static_cast<int>(field.PageWidth + field.BorderOffset * 2.5);
        const int percent = page > 0 ? static_cast<int>(double(field.width()) / page * 100) : 100;
        applyZoom(static_cast<float>(percent / 100.0), true);
        lastZoom = QString::number(percent) + QLatin1Char('%');
    }
    if (!Methods::loadingFile) {
        prefs().PutString(QStringLiteral("Zoom"),
                          ZoomMenu->currentIndex() == pageWidthIndex ? pageWidth : text);
        Methods::fileZoom.clear();
        if (!settingZoom)
            Methods::ProjectModified = true;
    }
    if (!settingZoom)
        runGlitchTimer(QStringLiteral("Zoom"));
}

void OutlineWindow::updateZoom(bool applyToFields, bool ignoreFileZoom)
{
    withTrail("OutlineWindow.updateZoom", [&] {
        const FlagGuard setting(settingZoom, true);
        const QString zoom = prefs().GetString(QStringLiteral("Zoom"));
        const auto fitPage = [this] {
            ZoomMenu->setCurrentIndex(pageWidthIndex);
            ZoomMenu_Change();
        };
        if (zoom == pageWidth) {
            fitPage();
        } else if (Methods::fileZoom == pageWidth && !ignoreFileZoom) {
            const FlagGuard loading(Methods::loadingFile, true);
            fitPage();
        } else {
            ZoomMenu->setCurrentText(zoom);
            lastZoom = ZoomMenu->currentText();
            if (applyToFields)
                applyZoom(static_cast<float>(percentOf(zoom) / 100), false);
        }
        ZoomMenu->setCurrentText(lastZoom);
    });
}

void OutlineWindow::handOverZoom(CanvasField& source)
{
    CanvasField* other = &source == ScriptField ? TPField : ScriptField;
    other->setZoom(source.Zoom);
    if (RefScriptView)
        RefSceneField->setZoom(source.Zoom);
    ZoomMenu->setCurrentText(QString::number(qRound(source.Zoom * 100)) + QLatin1Char('%'));
    lastZoom = ZoomMenu->currentText();
    prefs().PutString(QStringLiteral("Zoom"), ZoomMenu->currentText());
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
    const FlagGuard byCode(Methods::IndexChange, true);
    ScriptField->setElement(ElementMenu->currentIndex());
}

void OutlineWindow::bindZoomControls()
{
    connect(ElementMenu, &QComboBox::currentIndexChanged, this,
            FailureBoundary::slot(this, &OutlineWindow::ElementMenu_Change));
    connect(&ControlEvents::of(ElementMenu), &ControlEvents::MouseEnter, this,
            [this] { ElementMenu->setToolTip(QStringLiteral("Change Element")); });
    // A choice from the list applies at once; a typed zoom applies on Return through the key filter.
    connect(ZoomMenu, &QComboBox::activated, this, FailureBoundary::slot([this](int) { ZoomMenu_Change(); }));
    ControlEvents::of(ZoomMenu).KeyDownHandler = [this](const QString& key) { return ZoomMenu_KeyDown(key); };
}

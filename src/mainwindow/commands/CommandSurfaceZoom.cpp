/*
 * Turns what is typed or chosen in the zoom box into a zoom factor, applies it through the script
 * page and remembers it. A list choice goes through ZoomMenu_Change, while a key press goes
 * through ZoomMenu_KeyDown, which either applies the typed text or asks zoomKeyRefused whether the
 * character may be entered. Both paths update lastZoom and, apart from a list change during file
 * loading, store the "Zoom" preference and clear Methods::fileZoom.
 */
#include "mainwindow/commands/CommandSurface.h"

#include "app/App.h"
#include "app/MethodsShellState.h"
#include "app/MethodsState.h"
#include "app/PrefContainer.h"
#include "app/UtilityModule.h"
#include "editor/CanvasField.h"
#include "mainwindow/OutlineWindow.h"
#include "platform/ControlEvents.h"
#include "platform/FailureBoundary.h"
#include "platform/NumberText.h"

#include <QComboBox>
#include <QLineEdit>

// The zoom box of the top bar; the zoom it chooses is applied to the script and title page fields by the
// window.

namespace {

const QString controlKeys = QStringLiteral("\x08\x1c\x1d\x01\x04\x7f");
const QString digits = QStringLiteral("0123456789");

PrefContainer& prefs()
{
    return App::instance().prefs();
}

} // namespace

// Returns a percentage, not a factor: "75%" gives 75, and callers divide by 100. The text is taken
// by value, so removing the sign leaves the caller's string alone.
double CommandSurface::percentOf(QString text)
{
    return val(text.remove(QLatin1Char('%')));
}

// True means the key must not reach the box. The tests run from the most specific case down, and
// their order matters: a fully selected text is about to be replaced, so the limits on its present
// content are skipped.
bool CommandSurface::zoomKeyRefused(const QString& text, int selStart, int selLength, QChar key)
{
    const bool digit = digits.contains(key);
    const bool control = controlKeys.contains(key);
    const qsizetype length = text.size();
    const bool hasPercent = text.contains(QLatin1Char('%'));
    const bool caretAtEnd = selStart == length;
    if (selLength >= 1 && selLength == length)
        return !(digit || control);
    // The sign may replace a tail that holds the old one: in "100%" with "0%" selected, 2 + 2
    // equals the length 4 and the key is accepted.
    if (key == u'%' && selLength >= 1 && selStart + selLength == length)
        return !(text.mid(selStart, selLength).contains(QLatin1Char('%')) || !hasPercent);
    if (key == u'%' && (hasPercent || !caretAtEnd || text.isEmpty()))
        return true;
    // Three digits are the limit before the sign: a further digit after "100" is refused.
    if (digit && !hasPercent && length == 3)
        return true;
    if (digit && text.endsWith(QLatin1Char('%')) && caretAtEnd)
        return true;
    return !(digit || key == u'%' || control);
}

// Returns true both for a key that applied the zoom and for one that is refused; false lets the
// box edit normally.
bool CommandSurface::ZoomMenu_KeyDown(const QString& key)
{
    QLineEdit* edit = ZoomMenu->lineEdit();
    // Keys without a character (arrows, Home, End) edit as usual.
    if (key.isEmpty())
        return false;
    const QChar code = key.front();
    if (code == QChar(13) || code == QChar(3) || code == QChar(9)) {
        mWindow.scriptPage().applyZoom(static_cast<float>(percentOf(ZoomMenu->currentText()) / 100), true);
        // The box is rewritten from the zoom the field now has, and the preference and lastZoom
        // are read from the box afterwards, so they hold that value and not the raw typing.
        ZoomMenu->setCurrentText(QString::number(qRound(mWindow.scriptPage().ScriptField->Zoom * 100)) +
                                 QLatin1Char('%'));
        prefs().PutString(QStringLiteral("Zoom"), ZoomMenu->currentText().trimmed());
        Methods::fileZoom.clear();
        lastZoom = ZoomMenu->currentText();
        return true;
    }
    // With a selection the cursor may stand at either end of it, so the start is asked for
    // explicitly.
    const int selStart = edit->hasSelectedText() ? edit->selectionStart() : edit->cursorPosition();
    return zoomKeyRefused(edit->text(), selStart, static_cast<int>(edit->selectedText().size()),
                          UtilityModule::convertText(key).front());
}

void CommandSurface::ZoomMenu_Change()
{
    if (Methods::startingUp)
        return;
    const QString text = ZoomMenu->currentText();
    if (text != pageWidth) {
        mWindow.scriptPage().applyZoom(static_cast<float>(percentOf(text) / 100), true);
        lastZoom = text;
    } else {
        const CanvasField& field = *mWindow.scriptPage().ScriptField;
        // For a PageWidth of 600 and a BorderOffset of 20, page is 650; a field 975 wide then
        // gives 150 percent. The cast drops fractions, and a page of zero or less falls back to
        // 100.
        const int page = static_cast<int>(field.PageWidth + field.options().BorderOffset * 2.5);
        const int percent = page > 0 ? static_cast<int>(double(field.width()) / page * 100) : 100;
        mWindow.scriptPage().applyZoom(static_cast<float>(percent / 100.0), true);
        lastZoom = QString::number(percent) + QLatin1Char('%');
    }
    if (!Methods::loadingFile) {
        // The page width choice is stored as its own text, not as the percentage it came to this
        // time.
        prefs().PutString(QStringLiteral("Zoom"),
                          ZoomMenu->currentIndex() == pageWidthIndex ? pageWidth : text);
        Methods::fileZoom.clear();
        // settingZoom marks a change that is not to count as an edit: the preference is still
        // stored, but the project stays unmodified and no "Zoom" action is run.
        if (!settingZoom)
            Methods::ProjectModified = true;
    }
    if (!settingZoom)
        mWindow.runGlitchTimer(QStringLiteral("Zoom"));
}

void CommandSurface::bindZoomControls()
{
    // A choice from the list applies at once; a typed zoom applies on Return through the key filter.
    connect(ZoomMenu, &QComboBox::activated, this, FailureBoundary::slot([this](int) { ZoomMenu_Change(); }));
    ControlEvents::of(ZoomMenu).KeyDownHandler = [this](const QString& key) { return ZoomMenu_KeyDown(key); };
}

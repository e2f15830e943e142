#include "app/App.h"
#include "app/MainWindowHost.h"
#include "app/MethodsFolders.h"
#include "app/PrefContainer.h"
#include "editor/CanvasField.h"
#include "editor/ElementTable.h"
#include "platform/FailureTrail.h"
#include "platform/FlagGuard.h"
#include "platform/Listbox.h"
#include "platform/RuntimeException.h"
#include "undo/ElementAction.h"
#include "undo/FormatAction.h"
#include "undo/FormatElementsAction.h"
#include "undo/UndoStack.h"

// The replay of the element records: a paragraph opened by Return or Tab, paragraph formats changed in
// place, and element formats re-applied to every step.

void CanvasField::undoElement(const std::shared_ptr<ElementAction>& action)
{
    EndCurrentAction();
    const QString oldText = action->oldContents.toString();
    const QString newText = action->newContents.toString();
    auto inverse = std::make_shared<ElementAction>(this, action->pos, newText, oldText);
    inverse->oldStyle = action->newStyle;
    inverse->newStyle = action->oldStyle;
    inverse->newPos = action->newPos;
    inverse->menuText = action->menuText;
    const FlagGuard undoing(undoCall, true);
    replaceRange(action->pos, static_cast<int>(newText.size()), oldText, action->oldStyle);
    // Parentheses put back take the caret between them, as when they were first inserted.
    if (!oldText.isEmpty() && action->newPos >= 1 && action->newPos <= textLength() + 1)
        SelStart = action->newPos;
    if (UndoStack* stack = undoStack())
        stack->Record(inverse, QString());
    currentline = getLine(SelStart);
    setCharPos();
    scrollCheck(0);
    renderText(true);
    ForcesetStyle = true;
    setCaret();
    SetPic();
    Q_EMIT TextChange();
}

void CanvasField::undoFormat(const std::shared_ptr<FormatAction>& action)
{
    EndCurrentAction();
    auto inverse = std::make_shared<FormatAction>(this, action->pos, action->length);
    inverse->firstBreak = action->firstBreak;
    inverse->oldStyle = action->newStyle;
    inverse->newStyle = action->oldStyle;
    inverse->menuText = action->menuText;
    const int last = action->length > 0 ? action->pos + action->length - 1 : action->firstBreak;
    qsizetype k = 0;
    for (int j = std::max(action->firstBreak, 1);
         j <= std::min(last, propsBound()) && k < action->oldStyle.size(); ++j) {
        if (props[j].isLineBreak)
            applyFormat(props[j], action->oldStyle[k++]);
    }
    if (UndoStack* stack = undoStack())
        stack->Record(inverse, QString());
    wrapText(QString(), QString(), false, std::max(last, 0));
    if (action->length > 0) {
        setSelection(action->pos, action->length, true);
    } else {
        if (TextSelected)
            DeselectText();
        SelStart = std::clamp(action->pos, 1, textLength() + 1);
        currentline = getLine(SelStart);
        setCharPos();
        scrollCheck(0);
        renderText(true);
        ForcesetStyle = true;
        setCaret();
        SetPic();
    }
    Q_EMIT FieldModified();
}

void CanvasField::undoFormatElements(const std::shared_ptr<FormatElementsAction>& action)
{
    EndCurrentAction();
    auto inverse = std::make_shared<FormatElementsAction>(this, action->pos, action->length, action->newStyle,
                                                          action->oldStyle);
    inverse->menuText = action->menuText;
    for (int element = 0; element < ElementTable::elementCount; ++element) {
        inverse->oldSummary(element) = action->newSummary(element);
        inverse->newSummary(element) = action->oldSummary(element);
    }
    if (UndoStack* stack = undoStack())
        stack->Record(inverse, QString());

    Listbox& steps = App::instance().mainWindowHost().outlineList();
    for (int row = 0; row < action->oldStyle.size() && row < steps.ListCount(); ++row)
        steps.setCell(row, 7, action->oldStyle.at(row));

    PrefContainer& prefs = App::instance().prefs();
    for (int element = 0; element < ElementTable::elementCount; ++element) {
        const QString summary = action->oldSummary(element);
        // One digit each for alignment, spacing, space before and Return, then the shortcut (one or two
        // digits), then two four-character margins.
        if (summary.size() < 13)
            continue;
        const QString key = ElementTable::keyName(element);
        const auto digitAt = [&](int index) { return summary.at(index).digitValue(); };
        const int shortcut = summary.mid(4, summary.size() - 12).toInt();
        const QString left = summary.right(8).left(4);
        const QString right = summary.right(4);
        elementDict.setValue(key + QLatin1String("Alignment"), static_cast<double>(digitAt(0)));
        elementDict.setValue(key + QLatin1String("LS"), static_cast<double>(digitAt(1)));
        elementDict.setValue(key + QLatin1String("SB"), static_cast<double>(digitAt(2)));
        elementDict.setValue(key + QLatin1String("Return"), digitAt(3));
        elementDict.setValue(key + QLatin1String("SK"), shortcut);
        elementDict.setValue(key + QLatin1String("LM"), left);
        elementDict.setValue(key + QLatin1String("RM"), right);
        prefs.PutInteger(key + QLatin1String("Alignment"), digitAt(0));
        prefs.PutInteger(key + QLatin1String("LS"), digitAt(1));
        prefs.PutInteger(key + QLatin1String("SB"), digitAt(2));
        prefs.PutInteger(key + QLatin1String("Return"), digitAt(3));
        prefs.PutInteger(key + QLatin1String("SK"), shortcut);
        prefs.PutString(key + QLatin1String("LM"), left);
        prefs.PutString(key + QLatin1String("RM"), right);
    }
    try {
        Methods::ensurePreferenceFolder();
        prefs.Write();
    } catch (const RuntimeException& failure) {
        // The formats are back in the field and the store; the file follows at the next save of it.
        qWarning("The element formats could not be stored: %s", failure.what());
    }
    reloadForElements();
    restoreSelectionAfterReload(action->length > 0, action->pos, action->length);
}

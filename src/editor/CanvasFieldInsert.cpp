#include "app/UtilityModule.h"
#include "editor/CanvasField.h"
#include "editor/CanvasFieldGlobalsEditor.h"
#include "platform/FailureTrail.h"
#include "platform/FlagGuard.h"
#include "undo/UndoStack.h"

#include <QScopeGuard>

void CanvasField::Insert(const QString& text, const QString& actionName, bool focus)
{
    withTrail("CanvasField.Insert", [&] {
        const auto forgetMarkers = qScopeGuard([this] { clearStepMarkers(); });
        if (!ReadOnly && !text.isEmpty())
            insertPrepared(text, actionName);
        if (focus)
            setFocus();
    });
}

void CanvasField::insertPrepared(QString text, const QString& actionName)
{
    if (Undoable)
        mUndo.EndCurrentAction();
    if (ScriptFormat && TextSelected)
        checkParenthetical(QString());
    const int entry = SelStart;
    const FlagGuard pastingGuard(pasting, true);
    text.remove(QChar(10));
    if (!Multiline)
        text.replace(paragraphBreak, QLatin1Char(' '));
    text.replace(QLatin1Char('\t'), QLatin1Char(' '));
    if (PageView && !Multiline && !checkWidth(currentline, text))
        text = chopText(text);
    if (text.isEmpty())
        return;
    CanvasFieldGlobals::breakLeft = false;
    CanvasFieldGlobals::breakRight = false;
    if (Limit > 0) {
        const int selected = TextSelected ? SelLength : 0;
        const int room = Limit - (getStepTextLength(QString(), QString(), 0) - selected);
        if (text.size() > room)
            text = text.left(std::max(room, 0));
    }
    text = UtilityModule::convertText(text);
    if (text.isEmpty())
        return;
    if (ScriptFormat)
        fitInsertBreaks(text);
    insertPlain(text, actionName.isEmpty() ? QStringLiteral("Insert") : actionName, entry);
}

void CanvasField::insertPlain(const QString& text, const QString& actionName, int entry)
{
    std::shared_ptr<ChangeAction> record;
    if (Undoable) {
        record = std::make_shared<ChangeAction>(this, SelStart, TextSelected ? SelText : QString(), text);
        record->menuText = actionName;
        record->isSelected = TextSelected;
        for (int k = 0; TextSelected && k < SelLength; ++k)
            record->oldStyle.append(mUndo.formatCopy(SelStart + k));
    }
    const bool replacedByRules = ScriptFormat && TextSelected && !typeAllowed(text, record);
    int last = 0;
    if (!replacedByRules) {
        saveStepMarkers(nullptr);
        noRenderAction = true;
        addText(text);
        if (record) {
            QString inserted = record->newContents.toString();
            if (addbefore)
                inserted.prepend(QLatin1Char(' '));
            if (addafter)
                inserted.append(QLatin1Char(' '));
            if (removebefore)
                inserted.remove(0, 1);
            if (removeafter)
                inserted.chop(1);
            record->newContents = inserted;
            last = record->pos + static_cast<int>(inserted.size()) - 1;
            for (int k = record->pos; k <= last; ++k)
                record->newStyle.append(mUndo.formatCopy(k));
        }
        addStepMarkers(record, true, false, QString(), 0, 0, nullptr);
    }
    if (UndoStack* stack = mUndo.undoStack(); stack && record)
        stack->Record(record, QString());
    if (replacedByRules)
        return;
    DeselectText();
    currentline = getLine(entry);
    wrapText(QString(), false, getBreakAfter(entry + last));
    showCaretAfterEdit();
    SetPic();
}

void CanvasField::showCaretAfterEdit()
{
    currentline = getLine(SelStart);
    setCharPos();
    scrollCheck(0);
    renderText(true);
    ForcesetStyle = true;
    setCaret();
}

void CanvasField::moveCaretBy(int delta)
{
    SelStart += delta;
    currentline = getLine(SelStart);
    setCharPos();
}

void CanvasField::fitInsertBreaks(QString& text)
{
    const auto breakAt = [&](int position) { return charAt(position) == paragraphBreak; };
    const auto recordIsBreak = [&](int position) {
        return position >= 1 && position <= propsBound() && props[position].isLineBreak;
    };
    const bool begins = text.startsWith(paragraphBreak);
    const bool ends = text.endsWith(paragraphBreak);
    if (TextSelected) {
        if (breakAt(SelStart + SelLength) && text.endsWith(paragraphBreak))
            text.chop(1);
        if (text.startsWith(paragraphBreak) && text.size() >= 2 && (SelStart == 1 || breakAt(SelStart - 1)))
            text.remove(0, 1);
        return;
    }
    const bool afterBreak = SelStart >= 3 && recordIsBreak(SelStart - 1);
    if (begins && (ends || afterBreak)) {
        bool movedBack = false;
        if (SelStart >= 2 && SelStart <= textLength() && recordIsBreak(SelStart - 1) && text.size() >= 2) {
            moveCaretBy(-1);
            movedBack = true;
        }
        if (ends) {
            if ((SelStart > textLength() || breakAt(SelStart)) && text.size() > 1) {
                text.chop(1);
                if (mText.isEmpty() && text.size() >= 2)
                    text.remove(0, 1);
            } else if (text.size() >= 2) {
                text.remove(0, 1);
            }
        } else if (text.size() >= 2 && movedBack) {
            text.remove(0, 1);
            moveCaretBy(1);
        }
        return;
    }
    if (SelStart > 1 && ends)
        text.chop(1);
    else if (SelStart == 1 && !ends && !mText.startsWith(paragraphBreak) && begins)
        text = text.mid(1) + paragraphBreak;
    else if (begins && !ends && text.size() >= 2)
        text.remove(0, 1);
}

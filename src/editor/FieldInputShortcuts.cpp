#include "app/CanvasFieldGlobals.h"
#include "app/UtilityModule.h"
#include "controls/KeyboardState.h"
#include "editor/CanvasField.h"
#include "editor/ElementTable.h"
#include "editor/FieldInput.h"
#include "platform/FailureTrail.h"

// Element shortcuts (Ctrl with a digit, F1 to F12) and the status bar's element hint.

namespace {

using namespace ElementTable;

constexpr float zoomStep = 0.25F;
// Shortcut numbers 10 to 21 stand for F1 to F12.
constexpr int firstFunctionShortcut = 10;

bool digitHeld(const KeyboardState& keyboard, int digit)
{
    return keyboard.isKeyDown(Qt::Key_0 + digit) ||
           keyboard.isKeyDown((Qt::Key_0 + digit) | Qt::KeypadModifier);
}

} // namespace

int FieldInput::checkFunctionKeys() const
{
    return withTrail("CanvasField.checkFunctionKeys", [&] {
        const KeyboardState& keyboard = KeyboardState::instance();
        for (int k = 0; k < 12; ++k)
            if (keyboard.isKeyDown(Qt::Key_F1 + k))
                return firstFunctionShortcut + k;
        return 0;
    });
}

void FieldInput::checkKeyCode()
{
    withTrail("CanvasField.checkKeyCode", [&] {
        const KeyboardState& keyboard = KeyboardState::instance();
        GotSKKey = false;
        for (int digit = 0; digit <= 9 && !GotSKKey; ++digit) {
            if (digitHeld(keyboard, digit)) {
                SKKey = digit;
                GotSKKey = true;
            }
        }
        if (!GotSKKey && mField.PrintWrap) {
            const bool zoomIn = keyboard.isKeyDown(Qt::Key_Plus | Qt::KeypadModifier);
            const bool zoomOut = keyboard.isKeyDown(Qt::Key_Minus | Qt::KeypadModifier);
            if (zoomIn || zoomOut) {
                mField.setZoom(mField.Zoom + (zoomIn ? zoomStep : -zoomStep));
                Q_EMIT mField.UpdateField(QStringLiteral("Zoom"));
            }
        }
        if (GotSKKey) {
            setShortCut(SKKey);
            controlKey = false;
        }
    });
}

void FieldInput::setShortCut(int number)
{
    withTrail("CanvasField.setShortCut", [&] {
        int element = -1;
        for (int code = 0; code < elementCount && element < 0; ++code)
            if (mField.elementDict.Value(keyName(code) + QLatin1String("SK")).toInt() == number)
                element = code;
        if (element < 0)
            return;
        const int cur = mField.formatting().elements().getCurrentElement();
        if (KeyboardState::instance().shift() || mField.formatting().elements().caretParagraphEmpty()) {
            if (element != cur) {
                mField.formatting().elements().setElement(element);
                mField.formatting().updateStyle();
                mField.editPass().deferWholeRedraw();
            }
            return;
        }
        if (cur == Parenthetical) {
            mField.viewport().scrollCheck(0);
            const QString line = mField.caret().caretLineText();
            if (!mField.TextSelected && FieldElements::isEmptyPair(line)) {
                mField.formatting().elements().setElement(element);
                return;
            }
        }
        mField.formatting().elements().changeElement(QString::number(element));
    });
}

QString FieldInput::getShortcuts() const
{
    return withTrail("CanvasField.showShortcuts", [&] {
        QString list;
        for (int code = 0; code < elementCount; ++code) {
            const int number = mField.elementDict.Value(keyName(code) + QLatin1String("SK")).toInt();
            const QString label = number >= firstFunctionShortcut
                                      ? QLatin1Char('F') + QString::number(number - firstFunctionShortcut + 1)
                                      : QString::number(number);
            list += QLatin1Char('[') + label + QLatin1String("] ") + displayName(code) + QLatin1Char(' ');
        }
        return list;
    });
}

QString FieldInput::getElementInfo() const
{
    return withTrail("CanvasField.getElementInfo", [&]() -> QString {
        const CanvasField& f = mField;
        const int element = f.formatting().elements().getCurrentElement();
        const bool known = isElement(element);
        const bool lineStart = !f.TextSelected && f.charPos == 1;
        const bool insideText = !f.TextSelected && !lineStart && f.SelStart >= 1 &&
                                f.SelStart <= f.propsBound() && f.SelStart <= f.textLength() &&
                                !f.characterFields(f.SelStart).isLineBreak;
        QString tabPart;
        QString returnPart;
        // Tab on an empty paragraph cycles its element; that answer stands whatever else holds.
        const bool tabFinal = known && f.formatting().elements().caretParagraphEmpty();
        if (tabFinal)
            tabPart = displayName(tabOnEmpty(element));
        if (known) {
            returnPart =
                f.getElementAsString(f.elementDict.Value(keyName(element) + QLatin1String("Return")).toInt());
            if (!tabFinal)
                tabPart = displayName(tabAfter(element));
            if ((insideText || lineStart) && splitsOnReturn(element)) {
                returnPart = displayName(element);
                if (!tabFinal)
                    tabPart = returnPart;
            }
            if (lineStart) {
                returnPart = displayName(element);
                if (!tabFinal)
                    tabPart = element == Character && CanvasFieldGlobals::ACExtension
                                  ? QStringLiteral("Extension")
                                  : displayName(tabAfter(element));
            }
        }
        const QString keyWord =
            UtilityModule::winTargetOS() ? QStringLiteral("  [Enter] ") : QStringLiteral("  [Return] ");
        return QStringLiteral("[Tab] ") + tabPart + keyWord + returnPart;
    });
}

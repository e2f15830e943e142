#include "controls/KeyboardState.h"
#include "editor/CanvasField.h"
#include "platform/FailureTrail.h"
#include "platform/FlagGuard.h"

// The screenplay, step and auto-complete services the key dispatch and the edits consult. The step
// tests and the element readers are complete; element switching, the edit rules, the step-marker
// store, formatting and auto-complete answer neutrally here until their own code arrives.

namespace {

constexpr int CharacterElement = 3;

} // namespace

bool CanvasField::navigationKey(const QString& key) const
{
    if (key.size() != 1)
        return false;
    const ushort code = key.at(0).unicode();
    return (code >= 28 && code <= 31) || code == 1 || code == 4 || code == 11 || code == 12;
}

bool CanvasField::isBreak(QChar character)
{
    static const QString breaks =
        QStringLiteral(" \"\r|(){}[]:;,\u201A.?/\\!<>-_\u2013+\u2022=%$\u00A3*&#@^\u201C\u201D");
    return !character.isNull() && breaks.contains(character);
}

bool CanvasField::isSplit(QChar character)
{
    static const QString splits = QStringLiteral(" \r-_+=$\u00A3@#&\u2013*");
    return !character.isNull() && splits.contains(character);
}

bool CanvasField::isStepEnd(int position) const
{
    if (position < 1 || position > propsBound() || charAt(position) != paragraphBreak)
        return false;
    return position == propsBound() || props[position + 1].stepNumber > props[position].stepNumber;
}

bool CanvasField::isEmptyStep(int position) const
{
    if (position < 1 || position > propsBound() || charAt(position) != paragraphBreak)
        return false;
    const bool beginsStep = position == 1 || props[position - 1].stepNumber < props[position].stepNumber;
    return beginsStep && isStepEnd(position);
}

int CanvasField::getStepTextLength(const QString& newText, const QString& inserted, int removed) const
{
    return withTrail("CanvasField.getStepTextLength", [&] {
        if (!FullContentMode || SelStart < 1 || SelStart > propsBound())
            return static_cast<int>(newText.isEmpty() ? mText.size() : newText.size());
        const int step = props[SelStart].stepNumber;
        int count = 0;
        for (int k = SelStart; k <= propsBound() && props[k].stepNumber == step; ++k)
            ++count;
        for (int k = SelStart - 1; k >= 1 && props[k].stepNumber == step; --k)
            ++count;
        return count + static_cast<int>(inserted.size()) - removed;
    });
}

int CanvasField::getCurrentElement() const
{
    int from = TextSelected ? SelStart + SelLength - 1 : SelStart - 1;
    if (TextSelected && from > 1)
        --from; // a break at the last selected position ends that paragraph; it does not open the next
    for (int k = std::min(std::max(from, 1), propsBound()); k >= 1; --k)
        if (props[k].isLineBreak)
            return props[k].element;
    return 0;
}

int CanvasField::getPreviousElement() const
{
    if (SelStart <= 1)
        return propsBound() >= 1 ? props[1].element : 0;
    for (int k = std::min(SelStart - 1, propsBound()); k >= 1; --k)
        if (props[k].isLineBreak)
            return props[k].element;
    return 0;
}

QString CanvasField::checkExtension() const
{
    const bool paragraphEnd = SelStart > textLength() || charAt(SelStart) == paragraphBreak;
    if (getCurrentElement() != CharacterElement || !paragraphEnd)
        return QStringLiteral("(");
    const QChar before = charAt(SelStart - 1);
    if (before == QLatin1Char('('))
        return QString();
    return before == QLatin1Char(' ') ? QStringLiteral("(") : QStringLiteral(" (");
}

QString CanvasField::checkSpace()
{
    return QStringLiteral(" ");
}

bool CanvasField::checkDelete(const QString& key)
{
    return withTrail("CanvasField.checkDelete", [&] {
        scrollCheck(0);
        if (!FullContentMode || TextSelected)
            return true;
        const bool backspace = key == QString(QChar(8));
        if (!isStepEnd(backspace ? SelStart - 1 : SelStart))
            return true;
        EndCurrentAction();
        if (backspace)
            Left();
        else
            Right();
        updatePic(false);
        return false;
    });
}

int CanvasField::checkFunctionKeys() const
{
    const KeyboardState& keyboard = KeyboardState::instance();
    for (int k = 0; k < 12; ++k)
        if (keyboard.isKeyDown(Qt::Key_F1 + k))
            return 10 + k;
    return 0;
}

// Until element switching arrives, Return in a script field starts a paragraph of the same element.
void CanvasField::changeElement(const QString& key)
{
    if (Undoable)
        setUndo(key);
    const FlagGuard keyPressGuard(KeyPress, true);
    addText(key);
}

bool CanvasField::deleteAllowed(const QString&, const QString&)
{
    return true;
}

bool CanvasField::overtypeAllowed(const QString&)
{
    return true;
}

bool CanvasField::typeAllowed(const QString&, std::shared_ptr<ChangeAction>&)
{
    return true;
}

bool CanvasField::checkParenthetical(const QString&)
{
    return false;
}

void CanvasField::tabElement() {}
void CanvasField::setShortCut(int) {}
void CanvasField::checkKeyCode() {}
void CanvasField::saveStepMarkers(const charProps*) {}
void CanvasField::addStepMarkers(std::shared_ptr<ChangeAction>&, bool, bool, const QString&, int, int,
                                 const charProps*)
{}

void CanvasField::autoComplete(const QString&) {}
void CanvasField::showACCharacters() {}
void CanvasField::tabAC() {}
void CanvasField::enterAC() {}
void CanvasField::setTimeAC() {}
void CanvasField::addAC() {}
void CanvasField::ToggleSelectionBold() {}
void CanvasField::ToggleSelectionItalic() {}
void CanvasField::ToggleSelectionUnderline() {}

void CanvasField::loadCharacterStyle()
{
    charProps source;
    const bool paragraphStart = SelStart <= 1 || charAt(SelStart - 1) == paragraphBreak;
    if (!paragraphStart && SelStart - 1 <= propsBound() && props[SelStart - 1].hasStyle)
        source = props[SelStart - 1];
    else
        applyPlainStyle(source);
    SelBold = source.bold;
    SelItalic = source.italic;
    SelUnderline = source.underline;
    SelColor = source.textcolor;
    SelStrikeOut = source.strikeout;
}

void CanvasField::setStyle()
{
    withTrail("CanvasField.setStyle", [&] {
        const bool moved = lastselstart != SelStart;
        if ((moved || ForcesetStyle) && !Dragging) {
            loadCharacterStyle();
        } else {
            SelBold = lastbold;
            SelItalic = lastitalic;
            SelUnderline = lastunderline;
            SelColor = lastcolor;
            SelStrikeOut = laststrikeout;
        }
        const int head = getLastBreak(SelStart > 1 ? SelStart - 1 : 1);
        if (head >= 1 && head <= propsBound()) {
            const charProps& format = props[head];
            SelAlignment = format.alignment;
            SelElement = format.element;
            SelSpaceBefore = format.spacebefore;
            SelLineSpacing = static_cast<int>(format.linespacing);
            SelLM = format.LM;
            SelRM = format.RM;
        }
        if ((moved && !NoSetStyle) || ForcesetStyle) {
            // While a key is handled the owner hears of the move once, at the field's next redraw.
            if (typing)
                selChangeUpdate = true;
            else
                Q_EMIT SelChange();
        }
        ForcesetStyle = false;
        lastselstart = SelStart;
        saveTypingStyle();
    });
}

void CanvasField::saveTypingStyle()
{
    lastbold = SelBold;
    lastitalic = SelItalic;
    lastunderline = SelUnderline;
    lastcolor = SelColor;
    laststrikeout = SelStrikeOut;
}

void CanvasField::checkStyle()
{
    withTrail("CanvasField.checkStyle", [&] {
        const int last = SelStart + SelLength - 1;
        if (SelStart < 1 || last > propsBound())
            return;
        const auto plain = [&] {
            SelBold = SelItalic = SelUnderline = false;
            SelColor = TextColor;
            SelStrikeOut = StrikeOut;
        };
        bool first = true;
        for (int k = SelStart; k <= last; ++k) {
            const charProps& r = props[k];
            if (!r.hasStyle && !(r.isLineBreak && k > 1)) {
                plain();
                return;
            }
            if (!r.hasStyle)
                continue;
            if (first) {
                SelBold = r.bold;
                SelItalic = r.italic;
                SelUnderline = r.underline;
                SelStrikeOut = r.strikeout;
                SelColor = r.textcolor;
                first = false;
                continue;
            }
            SelBold = SelBold && r.bold;
            SelItalic = SelItalic && r.italic;
            SelUnderline = SelUnderline && r.underline;
            SelStrikeOut = SelStrikeOut && r.strikeout;
            if (SelColor != r.textcolor)
                SelColor = TextColor;
        }
    });
}

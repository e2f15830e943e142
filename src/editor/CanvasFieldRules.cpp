#include "editor/CanvasField.h"
#include "platform/FailureTrail.h"

// The step and auto-complete services the key dispatch and the edits consult, and the typing style. The
// step tests are complete; auto-complete answers neutrally here until its own code arrives.

namespace {

constexpr int CharacterElement = 3;

} // namespace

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

void CanvasField::autoComplete(const QString&) {}
void CanvasField::showACCharacters() {}
void CanvasField::tabAC() {}
void CanvasField::enterAC() {}
void CanvasField::setTimeAC() {}
void CanvasField::addAC() {}
void CanvasField::setCharacterAC() {}
// With no extension list to offer yet, Tab after a character name goes on as a plain Tab does.
void CanvasField::setExtensionAC()
{
    changeElement(QString(QChar(9)));
}
void CanvasField::ToggleSelectionBold() {}
void CanvasField::ToggleSelectionItalic() {}
void CanvasField::ToggleSelectionUnderline() {}

void CanvasField::loadCharacterStyle()
{
    charProps source;
    const bool paragraphStart = SelStart <= 1 || charAt(SelStart - 1) == paragraphBreak;
    // A new element's paragraph may start over in the field's own style.
    const bool fromText = !resetStyle;
    resetStyle = false;
    if (fromText && !paragraphStart && SelStart - 1 <= propsBound() && props[SelStart - 1].hasStyle)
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
            updateRuler(head);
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

#include "editor/autocomplete/FieldCompletion.h"

#include "app/App.h"
#include "app/CanvasFieldGlobals.h"
#include "app/MethodsDisplay.h"
#include "editor/CanvasField.h"
#include "editor/CanvasFieldGlobalsEditor.h"
#include "editor/ParagraphTable.h"
#include "editor/autocomplete/ACMatch.h"
#include "platform/FailureTrail.h"

using namespace Qt::StringLiterals;
using namespace CanvasFieldGlobals;

// Completion while typing: after each keystroke that changes the text, the rest of the first matching
// entry of the list for the caret's place is offered after the caret (and, where the field shows it, in
// the popup); a paragraph that becomes a whole intro or transition switches its element.

namespace {

constexpr int SceneHeading = 1;
constexpr int Character = 3;
constexpr int Transition = 6;
constexpr int Shot = 7;

enum class HeadingPart
{
    Intro,
    Location,
    Time
};

struct HeadingPlace
{
    HeadingPart part = HeadingPart::Intro;
    int partStart = 0; // first position of the location or time part
};

// The first character of a separator without its blanks; none for a separator of blanks only.
QChar separatorCharacter(const QString& separator)
{
    const QString trimmed = separator.trimmed();
    return trimmed.isEmpty() ? QChar() : trimmed.at(0).toUpper();
}

// Which part of a scene heading the caret is in, walking back from it to the paragraph's start. In the
// script field a character shared by both separators is the intro's when the text before it is an intro.
HeadingPlace headingPlace(const CanvasField& field, int start, bool singleLine)
{
    const QChar intro = separatorCharacter(ACIntroSeparator);
    const QChar time = separatorCharacter(ACTimeSeparator);
    const QString text = field.Text();
    for (int k = field.SelStart - 1; k >= start; --k) {
        const QChar c = field.charAt(k).toUpper();
        const bool isIntro = !intro.isNull() && c == intro;
        const bool isTime = !time.isNull() && c == time;
        if (!isIntro && !isTime)
            continue;
        HeadingPart part = isIntro ? HeadingPart::Location : HeadingPart::Time;
        if (isIntro && isTime && !singleLine) {
            const QString before = ACMatch::trimRight(text.mid(start - 1, k - start));
            part = !before.isEmpty() && ACMatch::holds(ACIntros, before) ? HeadingPart::Location
                                                                         : HeadingPart::Time;
        }
        return {part, k + 1};
    }
    return {};
}

// Offers candidates with a suffix: the inline rest of the first, and the popup at x where the field
// shows it.
void offer(CanvasField& field, const QStringList& found, const QString& typed, const QString& suffix,
           int acBreak, int x)
{
    ACText = found.first().mid(typed.size()) + suffix;
    autoCompleting = true;
    ACActive = true;
    ACBreak = acBreak;
    if (!field.showACWindow)
        return;
    ACList.clear();
    for (const QString& entry : found)
        ACList << entry + suffix;
    ACLength = static_cast<int>(typed.size()) + 1;
    showACWin(x, field.mapTo(field.window(), QPoint()).y() + field.viewport().YPos + 35, 0, false);
    field.setFocus();
}

// Offers the entries of a list that begin with the typed text; ends the offer when there are none.
void offerFrom(CanvasField& field, const QStringList& list, const QString& typed, const QString& suffix,
               int acBreak, int x)
{
    const QStringList found = ACMatch::candidates(list, typed);
    if (found.isEmpty()) {
        ACOff();
        return;
    }
    offer(field, found, typed, suffix, acBreak, x);
}

void offerHeadingPart(CanvasField& field, int start, bool singleLine, int x)
{
    const HeadingPlace place = headingPlace(field, start, singleLine);
    const QString text = field.Text();
    if (place.part == HeadingPart::Intro) {
        const QString typed = ACMatch::trimLeft(text.mid(start - 1, field.SelStart - start));
        if (ACIntros.isEmpty()) {
            ACOff();
        } else if (const QStringList intros = ACMatch::candidates(ACIntros, typed); !intros.isEmpty()) {
            offer(field, intros, typed, ACIntroSeparator, -1, x);
        } else if (!singleLine) {
            offerFrom(field, ACLocations, typed, QString(), -1, x);
        } else {
            ACOff();
        }
        return;
    }
    const QString typed = ACMatch::trimLeft(text.mid(place.partStart - 1, field.SelStart - place.partStart));
    if (place.part == HeadingPart::Location)
        offerFrom(field, ACLocations, typed, useACTimeSeparator ? ACTimeSeparator : QString(), -1, x);
    else
        offerFrom(field, ACTimes, typed, QString(), field.completion().returnElement(u"SlugReturn"_s), x);
}

} // namespace

FieldCompletion::FieldCompletion(CanvasField& field) : mField(field) {}

int FieldCompletion::caretParagraphStart() const
{
    // A caret at the text's start stands in its first paragraph, an empty one before an opening break
    // included: the break is where the paragraph after it begins.
    return mField.paragraphs().isEmpty() ? 1 : mField.paragraphs().at(mField.SelStart).start;
}

int FieldCompletion::returnElement(const QString& key) const
{
    return mField.elementDict.Value(key).toInt();
}

void FieldCompletion::showACListAtCaret()
{
    placePopupAtCaret(false);
}

void FieldCompletion::placePopupAtCaret(bool moving)
{
    CanvasField& f = mField;
    showACWin(f.editing().getXOffset(f.SelStart) - f.viewport().XPageOffset + 3,
              f.mapTo(f.window(), QPoint()).y() + f.viewport().YPos + 35, 0, moving);
}

void FieldCompletion::offerACList(const QStringList& entries)
{
    ACField = &mField;
    ACList = entries;
    ACText = entries.value(0);
    ACLength = 1;
    autoCompleting = true;
    ACActive = true;
}

void FieldCompletion::closeIdleAutoComplete()
{
    if ((ACOpen || autoCompleting) && !ACActive)
        ACOff();
}

void FieldCompletion::autoComplete(const QString& key)
{
    withTrail("CanvasField.autoComplete", [&] {
        CanvasField& f = mField;
        ACField = &f;
        ACBreak = -1;
        const bool paragraphEnd = f.SelStart > f.textLength() || f.charAt(f.SelStart) == paragraphBreak;
        if (f.ScriptFormat && paragraphEnd) {
            completeScriptParagraph(key);
        } else if (!f.Multiline && f.options().AutoCompletable && f.SlugFormat &&
                   f.SelStart > f.textLength()) {
            offerHeadingPart(f, 1, true, f.editing().getXOffset(f.SelStart) + 43);
        } else {
            ACOff();
        }
    });
}

void FieldCompletion::completeScriptParagraph(const QString& key)
{
    CanvasField& f = mField;
    const int element = f.formatting().elements().getCurrentElement();
    const int start = caretParagraphStart();
    const int x = f.editing().getXOffset(f.SelStart) - f.viewport().XPageOffset + 3;
    const QString typed = f.mText.mid(start - 1, f.SelStart - start);
    if (element == SceneHeading && ACSlug) {
        offerHeadingPart(f, start, false, x);
    } else if (element == Transition && ACTransition) {
        offerFrom(f, ACTransitions, ACMatch::trimLeft(typed), QString(), returnElement(u"TransitionReturn"_s),
                  x);
    } else if (element == Character && ACCharacter) {
        if (const qsizetype bracket = typed.lastIndexOf(u'('); bracket >= 0) {
            offerFrom(f, ACExtensions, ACMatch::trimLeft(typed.mid(bracket)), QString(), -1, x);
        } else {
            const QString name = ACMatch::trimLeft(typed);
            if (!ACCharacters.isEmpty() && App::instance().hasMainWindowHost())
                Methods::setStatusBar(name);
            offerFrom(f, ACCharacters, name, QString(),
                      ACExtension ? -1 : returnElement(u"CharacterReturn"_s), x);
        }
    } else {
        ACOff();
    }
    if (!autoCompleting && !ACOpen)
        switchTypedElement(element, f.mText.mid(start - 1, f.SelStart - start), key);
}

void FieldCompletion::switchTypedElement(int element, const QString& paragraph, const QString& key)
{
    int target = -1;
    if (element != SceneHeading && ACSlug && !ACIntros.isEmpty()) {
        const QString whole = paragraph.trimmed();
        const QString separator = ACMatch::trimRight(ACIntroSeparator);
        for (const QString& intro : std::as_const(ACIntros)) {
            if (!whole.isEmpty() && ACMatch::same(whole, intro + separator)) {
                target = SceneHeading;
                break;
            }
        }
    }
    if (target < 0 && element != Transition && ACTransition && !ACTransitions.isEmpty()) {
        const QString whole = ACMatch::trimLeft(paragraph);
        if (ACMatch::same(whole, u"Fade In:"_s)) {
            if (key == u"backspace"_s || key == u"delete"_s)
                return;
            target = Shot;
        } else if (!whole.isEmpty() && ACMatch::holds(ACTransitions, whole)) {
            target = Transition;
        }
    }
    if (target < 0)
        return;
    mField.formatting().elements().setElement(target);
    mField.formatting().updateStyle();
    mField.editPass().deferWholeRedraw();
    if (target == SceneHeading)
        return;
    mField.renderer().renderText(true);
    mField.formatting().elements().changeElement(
        QString::number(returnElement(target == Transition ? u"TransitionReturn"_s : u"ShotReturn"_s)));
}

QString FieldCompletion::checkSpace()
{
    return withTrail("CanvasField.checkSpace", [&] {
        const CanvasField& f = mField;
        const QString space = u" "_s;
        const bool heading =
            (f.ScriptFormat && f.formatting().elements().getCurrentElement() == SceneHeading) ||
            (!f.Multiline && f.SlugFormat);
        const bool paragraphEnd = f.SelStart > f.textLength() || f.charAt(f.SelStart) == paragraphBreak;
        if (f.TextSelected || !heading || f.charPos != 1 || !paragraphEnd || !f.showACWindow ||
            ACIntros.isEmpty())
            return space;
        QStringList intros;
        for (const QString& intro : std::as_const(ACIntros))
            intros << intro + ACIntroSeparator;
        offerACList(intros);
        mField.renderer().renderText(true);
        showACListAtCaret();
        mField.setFocus();
        return QString();
    });
}

#include "editor/autocomplete/FieldCompletion.h"

#include "app/CanvasFieldGlobals.h"
#include "app/UtilityModule.h"
#include "editor/CanvasField.h"
#include "editor/CanvasFieldGlobalsEditor.h"
#include "editor/ElementTable.h"
#include "editor/autocomplete/ACMatch.h"
#include "platform/FailureTrail.h"

using namespace Qt::StringLiterals;
using namespace CanvasFieldGlobals;
using ElementTable::Character;
using ElementTable::Parenthetical;

// Tab in a scene heading completes the separator its last part needs and offers the next part; Tab after
// a character name opens an extension; a typed "(" in a cue gets its leading space.

namespace {

constexpr QChar tabKey(9);

// What a Tab does to a heading: the separator text to add, whether the heading so far is an intro form
// (the locations come next, else the times), and whether its next list is due without adding anything.
struct HeadingTab
{
    QString insert;
    bool introForm = false;
    bool offers = false;
};

// A separator of blanks only leaves nothing to look for.
bool endsWithSeparator(const QString& heading, const QString& separator)
{
    return !separator.trimmed().isEmpty() && ACMatch::endsWith(heading, separator);
}

bool introTab(const QString& heading, HeadingTab& tab)
{
    const QString separator = ACIntroSeparator;
    for (const QString& intro : std::as_const(ACIntros)) {
        const QString rest = heading.mid(intro.size());
        const bool spacesAfterIntro = heading.size() > intro.size() &&
                                      heading.startsWith(intro, Qt::CaseInsensitive) &&
                                      rest.trimmed().isEmpty();
        if (ACMatch::same(heading, intro))
            tab.insert = separator;
        else if (spacesAfterIntro && separator.startsWith(u' '))
            tab.insert = ACMatch::trimLeft(separator);
        else if (separator.endsWith(u' ') && ACMatch::same(heading, intro + ACMatch::trimRight(separator)))
            tab.insert = u" "_s;
        else if (ACMatch::same(heading, intro + separator))
            tab.insert.clear();
        else
            continue;
        tab.introForm = tab.offers = true;
        return true;
    }
    return false;
}

HeadingTab headingTab(const QString& heading)
{
    HeadingTab tab;
    if (!ACIntros.isEmpty() && !heading.isEmpty() && introTab(heading, tab))
        return tab;
    const QString separator = ACTimeSeparator;
    if (endsWithSeparator(heading, separator))
        tab.offers = true;
    else if (endsWithSeparator(heading, ACMatch::trimRight(separator)))
        tab.insert = u" "_s;
    else if (heading.endsWith(u' ') && separator.startsWith(u' '))
        tab.insert = ACMatch::trimLeft(separator);
    else
        tab.insert = separator;
    return tab;
}

// A heading that already holds its time separator gets no second one; with equal separators the first
// occurrence is the intro's.
bool insertsSeparator(const QString& heading, const QString& text)
{
    if (text.isEmpty() || endsWithSeparator(heading, ACIntroSeparator))
        return false;
    const QString time = ACTimeSeparator;
    if (time.trimmed().isEmpty() || !heading.contains(time, Qt::CaseInsensitive))
        return true;
    return ACMatch::same(ACIntroSeparator, time) &&
           heading.split(ACIntroSeparator, Qt::KeepEmptyParts, Qt::CaseInsensitive).size() <= 2;
}

void offerNextPart(CanvasField& field, bool locations)
{
    field.completion().offerACList(locations ? ACLocations : ACTimes);
    ACBreak = locations ? -1 : field.completion().returnElement(u"SlugReturn"_s);
    field.editPass().noFieldChange = true;
}

void tabInHeading(CanvasField& field)
{
    FieldCompletion& completion = field.completion();
    const int a = field.SelStart > 1 ? field.SelStart - 1 : 1;
    const int start = completion.caretParagraphStart();
    const QString heading = field.Text().mid(start - 1, field.getNextBreak(a) - start);
    const HeadingTab tab = headingTab(heading);
    const bool canOffer = field.showACWindow && !(tab.introForm ? ACLocations : ACTimes).isEmpty();
    if (insertsSeparator(heading, tab.insert)) {
        completion.insertACText(UtilityModule::convertText(tab.insert), -1, true, [&] {
            if (canOffer)
                offerNextPart(field, tab.introForm);
            else
                ACOff();
        });
        if (canOffer) {
            completion.showACListAtCaret();
            field.setFocus();
        }
    } else if (tab.offers && canOffer) {
        offerNextPart(field, tab.introForm);
        field.renderer().renderText(true);
        completion.showACListAtCaret();
        field.setFocus();
    } else if (field.ScriptFormat) {
        field.formatting().elements().changeElement(QString(tabKey));
    } else if (!field.Multiline && field.SlugFormat) {
        ACBreak = 1;
    }
}

} // namespace

void FieldCompletion::setTimeAC()
{
    withTrail("CanvasField.setTimeAC", [&] {
        if (!mField.ReadOnly)
            tabInHeading(mField);
        mField.setFocus();
    });
}

void FieldCompletion::setExtensionAC()
{
    withTrail("CanvasField.setExtensionAC", [&] {
        CanvasField& f = mField;
        if (!f.ReadOnly) {
            const int a = f.SelStart > 1 ? f.SelStart - 1 : 1;
            const int start = caretParagraphStart();
            const QString cue = f.mText.mid(start - 1, f.getNextBreak(a) - start);
            if (cue.contains(u'(')) {
                f.formatting().elements().changeElement(QString(tabKey));
            } else {
                const QString bracket = UtilityModule::convertText(cue.endsWith(u' ') ? u"("_s : u" ("_s);
                insertACText(bracket, -1, false, [this] { autoComplete(QString()); });
            }
        }
        f.setFocus();
    });
}

QString FieldCompletion::checkExtension() const
{
    return withTrail("CanvasField.checkExtension", [&] {
        const CanvasField& f = mField;
        const int selStart = f.SelStart;
        const QString bracket = UtilityModule::convertText(u"("_s);
        const int element = f.paragraphElementAt(selStart);
        // Ctrl+4 has already opened the pair: the writer's own "(" is that one, not a second.
        if (element == Parenthetical && !f.TextSelected && selStart - 1 == caretParagraphStart() &&
            f.charAt(selStart - 1) == u'(')
            return QString();
        // With a selection the typed bracket replaces it: the paragraph must end with the selection.
        const int end = f.TextSelected ? selStart + f.SelLength : selStart;
        const QChar probe = f.charAt(f.TextSelected ? end - 1 : selStart);
        if (element != Character || (probe != paragraphBreak && f.textLength() >= end))
            return bracket;
        const QChar before = f.charAt(selStart - 1);
        if (before == u'(')
            return QString();
        return before == u' ' ? bracket : UtilityModule::convertText(u" ("_s);
    });
}

#include "editor/autocomplete/FieldCompletion.h"

#include "app/CanvasFieldGlobals.h"
#include "app/UnicodeStuff.h"
#include "editor/CanvasField.h"
#include "editor/CanvasFieldGlobalsEditor.h"
#include "editor/ParagraphTable.h"
#include "editor/autocomplete/ACMatch.h"
#include "platform/FailureTrail.h"

using namespace CanvasFieldGlobals;

// The lists learn every finished scene heading, character cue and transition: the parts they do not
// hold yet are appended, upper-cased and trimmed.

namespace {

constexpr int SceneHeading = 1;
constexpr int Character = 3;
constexpr int Transition = 6;

// Where a separator first occurs; a separator of blanks only is never found.
qsizetype findSeparator(const QString& text, const QString& separator)
{
    return separator.trimmed().isEmpty() ? -1 : text.indexOf(separator, 0, Qt::CaseInsensitive);
}

void learn(QStringList& list, const QString& entry)
{
    if (!entry.isEmpty() && !ACMatch::holds(list, entry))
        list << entry;
}

QString beforeSeparator(const QString& text, const QString& separator)
{
    const qsizetype at = findSeparator(text, separator);
    return at < 0 ? text : text.left(at).trimmed();
}

void learnHeading(const QString& finished)
{
    QString heading = finished;
    if (const qsizetype at = findSeparator(heading, ACIntroSeparator); at >= 0) {
        learn(ACIntros, heading.left(at).trimmed());
        heading = heading.mid(at + ACIntroSeparator.size());
    }
    QString location = beforeSeparator(heading, ACTimeSeparator).trimmed();
    location = beforeSeparator(location, ACMatch::trimRight(ACIntroSeparator));
    location = beforeSeparator(location, ACMatch::trimRight(ACTimeSeparator));
    if (!ACMatch::holds(ACIntros, location))
        learn(ACLocations, location);
    if (const qsizetype at = findSeparator(heading, ACTimeSeparator); at >= 0)
        learn(ACTimes, heading.mid(at + ACTimeSeparator.size()).trimmed());
}

void learnCue(const QString& cue)
{
    const qsizetype bracket = cue.indexOf(u'(');
    learn(ACCharacters, (bracket < 0 ? cue : cue.left(bracket)).trimmed());
    if (bracket >= 0)
        learn(ACExtensions, cue.mid(bracket).trimmed());
}

void learnTransition(const QString& transition)
{
    learn(ACTransitions, transition);
}

using Learner = void (*)(const QString&);

// The list the finished paragraph teaches; none for most paragraphs (action, dialogue), whose Return then
// cases nothing.
Learner learnerOf(int element, bool slugField)
{
    if ((element == SceneHeading || slugField) && ACSlug)
        return learnHeading;
    if (element == Character && ACCharacter)
        return learnCue;
    if (element == Transition && ACTransition)
        return learnTransition;
    return nullptr;
}

} // namespace

void FieldCompletion::addAC()
{
    withTrail("CanvasField.addAC", [&] {
        const CanvasField& f = mField;
        if (!f.ScriptFormat && (f.Multiline || !f.SlugFormat))
            return;
        // Right after a paragraph was ended the caret stands behind the new break: the finished paragraph
        // is the one that break ends.
        const int a = f.SelStart > 1 ? f.SelStart - 1 : f.SelStart;
        const bool none = f.paragraphs().isEmpty();
        const int element = none ? -1 : f.paragraphElementAt(a);
        const Learner learner = learnerOf(element, f.SlugFormat);
        if (!learner)
            return;
        const int start = none ? 1 : f.paragraphs().at(a).start;
        const QString paragraph = f.mText.mid(start - 1, f.SelStart - start);
        learner(UnicodeStuff::Upper(paragraph.trimmed()));
    });
}

/*
 * Builds the wizard's question and guidance strings from a character's name and gender. values()
 * gathers the reference, the possessive ending and the pronouns into one Values, which the other
 * functions paste into catalogue lines or fixed sentences. Nothing is kept between calls, so a
 * Values has to be built again once the name, the gender or the preference changes.
 */
#include "dialogs/wizard/ProfileTexts.h"

namespace {

const QString labelMark = QStringLiteral("%Label%");

} // namespace

namespace ProfileTexts {

// With useName set, an empty name comes back empty, which guidance() reads as a new character.
// With useName off the result is never empty, so guidance() takes the wording for a known
// character.
QString reference(const QString& name, bool useName)
{
    return useName ? name : QStringLiteral("this character");
}

QString apostrophe(const QString& name, bool useName)
{
    // "James" takes "'" and "Anna" takes "'s". With useName off the ending has to fit "this
    // character", so the name's last letter is not looked at.
    return useName && name.endsWith(QLatin1Char('s'), Qt::CaseInsensitive) ? QStringLiteral("'")
                                                                           : QStringLiteral("'s");
}

Values values(const QString& name, const QString& gender, bool useName)
{
    Values v;
    v.reference = reference(name, useName);
    v.apostrophe = apostrophe(name, useName);
    // Values starts out with the masculine words as its defaults, so only the other case writes
    // pronouns. An empty gender therefore gives she and her.
    if (gender.compare(QLatin1String("Male"), Qt::CaseInsensitive) != 0) {
        v.heShe = QStringLiteral("she");
        v.hisHer = QStringLiteral("her");
        v.himHer = QStringLiteral("her");
    }
    return v;
}

QString substitute(const QString& line, const Values& v, bool* heading)
{
    QString text = line;
    text.replace(QLatin1String("%Character%"), v.reference, Qt::CaseInsensitive);
    text.replace(QLatin1String("%GenderHeShe%"), v.heShe, Qt::CaseInsensitive);
    text.replace(QLatin1String("%GenderHisHer%"), v.hisHer, Qt::CaseInsensitive);
    text.replace(QLatin1String("%GenderHimHer%"), v.himHer, Qt::CaseInsensitive);
    text.replace(QLatin1String("%Apostrophe%"), v.apostrophe, Qt::CaseInsensitive);
    // The mark counts only at the start of the trimmed line, but then all its occurrences go. With
    // the reference "Anna", " %Label% About %Character%" becomes "About Anna" and is a heading; a
    // mark further along a line stays in the text.
    const bool isHeading = text.trimmed().startsWith(labelMark, Qt::CaseInsensitive);
    if (isHeading)
        text.remove(labelMark, Qt::CaseInsensitive);
    // Callers that don't care about headings pass null.
    if (heading)
        *heading = isHeading;
    return text.trimmed();
}

QString guidance(int page, const Values& v)
{
    const QString& r = v.reference;
    const bool known = !r.isEmpty();
    switch (page) {
    case 0:
        return known ? QStringLiteral("Modify the basic details about ") + r + QLatin1Char('.')
                     : QStringLiteral(
                           "Enter details about your new character.  You don't have to fill in all the "
                           "fields but it may help you create a more three-dimensional character "
                           "with a unique voice.");
    case 1:
        // For "James" and "Male" this reads "Modify James' biography, detailing any events from
        // his life that have influenced him or are important to his story."
        return known
                   ? QStringLiteral("Modify ") + r + v.apostrophe +
                         QStringLiteral(" biography, detailing any events from ") + v.hisHer +
                         QStringLiteral(" life that have influenced ") + v.himHer +
                         QStringLiteral(" or are important to ") + v.hisHer + QStringLiteral(" story.")
                   : QStringLiteral("Write your new character's biography, detailing any events from his/her "
                                    "life that have influenced him/her or are important to this story.");
    case 2:
        return known ? QStringLiteral("Modify details about how you expect ") + r +
                           QStringLiteral(" to develop throughout the story.  What will ") + v.heShe +
                           QStringLiteral(" learn?  What will ") + v.heShe +
                           QStringLiteral(" achieve?  How will ") + v.heShe + QStringLiteral(" change?")
                     : QStringLiteral(
                           "Enter details of how you expect your new character to develop through the "
                           "story.  What will he/she learn?  What will he/she achieve?  How will your "
                           "character change?");
    case 3:
        return known
                   ? QStringLiteral("Modify any relevant notes about ") + r + v.apostrophe +
                         QStringLiteral(" past, personality, relationships, goals, flaws, key story turning "
                                        "points etc.")
                   : QStringLiteral(
                         "Enter any relevant notes about your new character: his/her relationships, "
                         "goals, key story turning points etc.");
    default:
        return {};
    }
}

QString relationshipGuidance(int rows, bool selected, const Values& v, const QString& other)
{
    // The row count is tested before the selection, so an empty list gets the invitation to add
    // characters whatever selected says. The parameter other is used only in the last text.
    if (rows == 0)
        return QStringLiteral("Add Characters to your Project and define their relationship with ") +
               v.reference + QLatin1Char('.');
    if (!selected)
        return QStringLiteral("Select a Character from the list and define their relationship with ") +
               v.reference + QLatin1Char('.');
    return QStringLiteral("Write about ") + v.reference + v.apostrophe +
           QStringLiteral(" relationship with ") + other +
           QStringLiteral(", their past experiences together, their current relationship and how it develops "
                          "through your story.");
}

} // namespace ProfileTexts

#pragma once

#include <QString>

// The words the profile wizard puts into its questions and guidance: the character reference (the name,
// or "this character" while the preference for the default system font is off), the possessive ending
// and the pronouns of the character's gender.
namespace ProfileTexts {

struct Values
{
    QString reference;
    QString apostrophe = QStringLiteral("'s");
    QString heShe = QStringLiteral("he");
    QString hisHer = QStringLiteral("his");
    QString himHer = QStringLiteral("him");
};

// "this character" unless the name is used.
QString reference(const QString& name, bool useName);
// "'" after a name ending in "s" (either case) while the name is used, else "'s".
QString apostrophe(const QString& name, bool useName);
// The pronouns of a gender: "Male" (any case) takes he, his, him; anything else she, her, her.
Values values(const QString& name, const QString& gender, bool useName);

// One catalogue line with its placeholders replaced in a fixed order (so a name holding placeholder text
// is replaced too), trimmed; a label line loses its "%Label%" and reports itself as a heading.
QString substitute(const QString& line, const Values& values, bool* heading = nullptr);

// The guidance of pages 0 (Basics) to 3 (Notes); an empty reference takes the new-character text. Any
// other page gives the empty text.
QString guidance(int page, const Values& values);
// The Relationships page's guidance: for a list without rows, without a selection, or for the selected
// character named other.
QString relationshipGuidance(int rows, bool selected, const Values& values, const QString& other);

} // namespace ProfileTexts

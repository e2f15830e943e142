#pragma once

#include <QString>
#include <QStringList>

#include <vector>

// A character's whole profile as one text, as the project file stores it in the character list: 21 fields
// joined by the field separator; fields 1 to 19 single texts (field 4 the gender, "0" Male or "1" Female),
// field 20 one entry per interview line and field 21 one entry per other character (its key, the key
// separator and the relationship text), each entry ended by the entry terminator. Nothing is escaped:
// the separators each hold a NUL, which no text may hold.
namespace ProfileRecord {

inline constexpr int fieldCount = 21;
inline constexpr int textFieldCount = 19;
// 1-based, as the fields are counted.
inline constexpr int genderField = 4;
inline constexpr int answersField = 20;
inline constexpr int relationshipsField = 21;

QString fieldSeparator();
QString entryTerminator();
QString keySeparator();

struct Relationship
{
    QString key;
    QString text;

    bool operator==(const Relationship&) const = default;
};

struct Profile
{
    // Fields 1 to 19 in order; field 4 is the gender digit.
    QStringList texts;
    // One per interview line.
    QStringList answers;
    std::vector<Relationship> relationships;
};

// Builds the record: every text but the keys trimmed, every NUL dropped so no text can split a field.
QString build(const Profile& profile);

// The 21 fields of a record; fields the record does not reach are empty, text after a 21st separator is
// not read.
QStringList fields(const QString& record);
// The entries of field 20: the pieces between terminators, the piece after the last one included.
QStringList answers(const QString& answersText);
// The entries of field 21. The key separator, when the entry holds it, else ":" (an older form) parts
// the key from the text; in the older form the text is everything after the first ":", since keys
// hold no ":". A piece without the separator is all key.
std::vector<Relationship> relationships(const QString& relationshipsText);
// The gender menu's row for field 4: 1 (Female) for the value 1, else 0 (Male).
int genderIndex(const QString& genderText);

} // namespace ProfileRecord

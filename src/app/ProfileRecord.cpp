/*
 * Packs a profile into one text and takes such a text apart again. The order in which build writes
 * is the order fields cuts by, and answers and relationships then split the last two fields
 * further. The three separators are shared by both directions, so changing one makes records
 * already stored unreadable.
 */
#include "app/ProfileRecord.h"

#include "platform/NumberText.h"

namespace {

QString separator(char left, char right)
{
    return QLatin1Char(left) + QString(QChar(0)) + QLatin1Char(right);
}

QString clean(const QString& text)
{
    QString kept = text;
    kept.remove(QChar(0));
    return kept.trimmed();
}

} // namespace

namespace ProfileRecord {

QString fieldSeparator()
{
    return separator('|', '|');
}

QString entryTerminator()
{
    return separator('^', '^');
}

QString keySeparator()
{
    return separator('{', '}');
}

// Counts on texts holding exactly 19 entries: each one closes a field, so one more or less would
// shift the answers out of field 20.
QString build(const Profile& profile)
{
    const QString fieldEnd = fieldSeparator();
    const QString entryEnd = entryTerminator();
    QString record;
    for (const QString& text : profile.texts)
        record += clean(text) + fieldEnd;
    for (const QString& answer : profile.answers)
        record += clean(answer) + entryEnd;
    // Closes field 20, even when there are no answers; field 21 runs to the record's end without a
    // separator.
    record += fieldEnd;
    const QString keyMark = keySeparator();
    for (const Relationship& relationship : profile.relationships) {
        QString key = relationship.key;
        key.remove(QChar(0));
        record += key + keyMark + clean(relationship.text) + entryEnd;
    }
    return record;
}

QStringList fields(const QString& record)
{
    QStringList all = record.split(fieldSeparator());
    all.resize(fieldCount);
    return all;
}

// Two answers, each with its terminator, come back as three pieces, the last one empty.
QStringList answers(const QString& answersText)
{
    return answersText.split(entryTerminator());
}

std::vector<Relationship> relationships(const QString& relationshipsText)
{
    const QString keyMark = keySeparator();
    std::vector<Relationship> entries;
    for (const QString& piece : relationshipsText.split(entryTerminator())) {
        const bool keyed = piece.contains(keyMark);
        const QString mark = keyed ? keyMark : QStringLiteral(":");
        // In the older form "Ann:old: friend" parts at the first colon into "Ann" and "old:
        // friend".
        const qsizetype at = piece.indexOf(mark);
        if (at < 0) {
            // The empty piece after the last terminator lands here too, as an entry with empty key
            // and text.
            entries.push_back({piece, QString()});
            continue;
        }
        QString text = piece.mid(at + mark.size());
        if (keyed)
            text = text.section(keyMark, 0, 0);
        entries.push_back({piece.left(at), text});
    }
    return entries;
}

int genderIndex(const QString& genderText)
{
    return NumberText::toInt32(NumberText::val(genderText)) == 1 ? 1 : 0;
}

} // namespace ProfileRecord

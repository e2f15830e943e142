#include "output/StepCharacters.h"

namespace {

constexpr char16_t recordMark = u'|';
constexpr char16_t fieldMark = u'^';
constexpr int keyField = 5;

} // namespace

QList<QStringView> StepCharacters::recordOf(const QString& key)
{
    // Once split, a key that does not occur in the text belongs to no record either, so the records
    // themselves answer.
    if (!mSplit && !mText.contains(key))
        return {};
    splitRecords();
    for (const QList<QStringView>& fields : std::as_const(mRecords))
        if (field(fields, keyField) == key)
            return fields;
    return {};
}

QList<QStringView> StepCharacters::split(QStringView text, char16_t mark)
{
    // Every separator holds a Chr(0), which a plain character search finds several times faster than a
    // search for the three characters: a step of thirty characters has two hundred fields.
    QList<QStringView> parts;
    qsizetype start = 0;
    for (qsizetype at = text.indexOf(QChar(0), 1); at >= 0 && at + 1 < text.size();
         at = text.indexOf(QChar(0), at + 1)) {
        if (at - 1 < start || text[at - 1] != mark || text[at + 1] != mark)
            continue;
        parts.append(text.sliced(start, at - 1 - start));
        start = at + 2;
    }
    parts.append(text.sliced(start));
    return parts;
}

void StepCharacters::splitRecords()
{
    if (mSplit)
        return;
    mSplit = true;
    for (const QStringView record : split(mText, recordMark))
        mRecords.append(split(record, fieldMark));
}

#pragma once

#include <QList>
#include <QString>
#include <QStringView>

// A step's character records, split into views of its characters text once, at the first key that occurs
// in the text at all: a report visits a step once per chosen key.
class StepCharacters
{
public:
    explicit StepCharacters(const QString& text) : mText(text) {}

    // The fields of the first record that belongs to the key; none when no record does.
    QList<QStringView> recordOf(const QString& key);

    static QStringView field(const QList<QStringView>& fields, int number)
    {
        return number < fields.size() ? fields.at(number) : QStringView();
    }

    // The parts of text between separators of mark, Chr(0), mark, taken from the left as
    // QStringView::split takes them.
    static QList<QStringView> split(QStringView text, char16_t mark);

private:
    void splitRecords();

    const QString mText;
    QList<QList<QStringView>> mRecords;
    bool mSplit = false;
};

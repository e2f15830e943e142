#pragma once

#include <QString>

#include <cstdint>

// The text a document-settings section, or a run of list cells, is built in: every value followed by one
// Tab. The project file's text forms have no escaping, so what they cannot hold is mended here, value by
// value and never on the structural Tabs:
// - a Tab inside a value becomes a space, as inserting text does;
// - a value ending in "<<" followed by one beginning with ">>" gets a space before its Tab, so no text
//   built here holds the body's field separator "<<" Tab ">>" (nor, alike, the PowerView cells'
//   "<|>" Tab "<|>" and "<#>" Tab "<#>");
// - list entries (and step-character answers, through heldEntry) lose their NULs, which end entries and
//   the fields of records.
class SectionText
{
public:
    explicit SectionText(qsizetype expectedLength = 0);

    // A value followed by its Tab.
    void addText(const QString& value);
    void addInteger(std::int64_t number);
    // "1" for on, "0" for off.
    void addFlag(bool on);
    // The closing value of a section that has no Tab after its last value.
    void addLastInteger(std::int64_t number);

    // One entry of a list field, ended by a NUL; endField closes the field with its Tab.
    void addEntry(const QString& entry);
    void endField();

    const QString& text() const { return mText; }

    // A value as the text forms can hold it: its Tabs as spaces.
    static QString heldValue(const QString& value);
    // An entry or an answer as the text forms can hold it: its Tabs as spaces, its NULs dropped.
    static QString heldEntry(const QString& entry);

private:
    void startValue(const QString& held);

    QString mText;
};

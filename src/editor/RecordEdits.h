#pragma once

#include "editor/CanvasFieldModel.h"

#include <utility>

// The one way to change a field's records outside the model: insert, remove and replace them, shift their
// line numbers and write a record's character fields in place. It serves the classes that own edits
// (editing, clipboard, elements, scenes, load and undo); every other caller reads the model's records through
// its readers. A paragraph's fields are not written through a record's index: the format of the paragraph at
// a caret is set through setParagraphFormatAt, which knows where an emptied first paragraph keeps it, and the
// few edits that hold the record of a paragraph already, or put back a record's copy, say so by name.
class RecordEdits
{
public:
    explicit RecordEdits(CanvasFieldModel& field) : mField(field), mStore(field.mProps) {}

    qsizetype size() const { return mStore.size(); }
    CharacterFields& operator[](qsizetype index) { return mStore[index]; }
    const CharacterFields& operator[](qsizetype index) const { return mStore[index]; }
    // The whole record of a paragraph the edit found by its own bounds, to give it its element, margins or
    // spacing: a break it placed or searched for, or record 1, whose paragraph follows an emptied first one
    // while the text keeps that one's format apart. One that may be 0 goes through changeParagraphRecord.
    charProps& paragraphRecord(qsizetype index) { return mStore[index]; }
    // The same for a record that may be 0 (an edit of every paragraph's record from the caret's, a format
    // put back there): change(record) changes it whole. Record 0 stands for the text's emptied first
    // paragraph, kept beside the records: it comes to change in its record form, and whether it is kept and
    // its format go back from there.
    template <typename Change> void changeParagraphRecord(qsizetype index, const Change& change)
    {
        if (index != 0)
            return change(mStore[index]);
        charProps opening = mField.emptiedFirstParagraph().record();
        change(opening);
        mField.setEmptiedFirstParagraph(EmptiedFirstParagraph::of(opening));
    }
    // The whole record at index, to take back the copy of its fields kept before an edit (undo's replay, a
    // moved scene's records, a case change's replaced text): the copy carries its paragraph fields.
    charProps& restoredRecord(qsizetype index) { return mStore[index]; }
    // The whole record at index that an edit has just made, to take the format it carries (a step marker's,
    // a replacement's template, the characters a parenthetical retyped). madeRun gives such records from
    // first on, up to last, as settledRun does (a paste's, from the clipboard's records).
    charProps& madeRecord(qsizetype index) { return mStore[index]; }
    std::span<charProps> madeRun(qsizetype first, qsizetype last) { return mStore.settledRun(first, last); }
    // A record whole, to read, through edits that are not const.
    const charProps& record(qsizetype index) const { return mStore[index]; }

    void append(const charProps& record) { mStore.append(record); }
    void insert(qsizetype at, const QList<charProps>& records) { mStore.insert(at, records); }
    template <typename Make> void insertMade(qsizetype at, qsizetype count, Make make)
    {
        mStore.insertMade(at, count, make);
    }
    void replace(qsizetype index, const charProps& record) { mStore[index] = record; }
    void remove(qsizetype at, qsizetype count) { mStore.remove(at, count); }
    void removeAt(qsizetype at) { mStore.removeAt(at); }
    void resize(qsizetype count) { mStore.resize(count); }
    // A whole store in place of the records: a snapshot put back, or another field's records copied.
    void assign(CharPropsStore records) { mStore.replaceWith(std::move(records)); }
    void shiftLineNumbers(qsizetype first, qsizetype last, std::int32_t delta)
    {
        mStore.shiftLineNumbers(first, last, delta);
    }

private:
    CanvasFieldModel& mField;
    CharPropsStore& mStore;
};

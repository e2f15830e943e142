#pragma once

#include "editor/CanvasFieldModel.h"

#include <utility>

// The one way to change a field's records outside the model: insert, remove and replace them, shift their
// line numbers and write a record's fields in place. It serves the classes that own edits (editing,
// clipboard, elements, scenes, load and undo); every other caller reads the model's props. A record here
// is the one its index names: the format of the paragraph at a caret is set through setParagraphFormatAt,
// which knows the record an emptied first paragraph keeps it on.
class RecordEdits
{
public:
    explicit RecordEdits(CanvasFieldModel& field) : mStore(field.mProps) {}

    qsizetype size() const { return mStore.size(); }
    charProps& operator[](qsizetype index) { return mStore[index]; }
    const charProps& operator[](qsizetype index) const { return mStore[index]; }
    std::span<charProps> settledRun(qsizetype first, qsizetype last)
    {
        return mStore.settledRun(first, last);
    }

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
    void assign(CharPropsStore records) { mStore = std::move(records); }
    void shiftLineNumbers(qsizetype first, qsizetype last, std::int32_t delta)
    {
        mStore.shiftLineNumbers(first, last, delta);
    }

private:
    CharPropsStore& mStore;
};

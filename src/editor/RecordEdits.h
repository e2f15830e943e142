#pragma once

#include "editor/CanvasFieldModel.h"

#include <utility>

// The one way to change a field's records from outside the model: insert, remove and replace records,
// shift their line numbers, and write a character's own fields. The classes that own edits (editing,
// clipboard, wrap, load, undo) hold one for the span of an edit; every other reader has the model's
// read-only props.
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
    // Puts another field's records in place of these, as a copy of that field's text takes.
    void assign(CharPropsStore records) { mStore = std::move(records); }
    void shiftLineNumbers(qsizetype first, qsizetype last, std::int32_t delta)
    {
        mStore.shiftLineNumbers(first, last, delta);
    }

private:
    CharPropsStore& mStore;
};

#pragma once

#include "editor/CanvasFieldModel.h"
#include "editor/RecordEdits.h"

#include <QString>
#include <QStringList>

#include <random>

#include <gtest/gtest.h>

// What the layout checks of the editor's tests and of the writer's sessions share: the words their texts
// are drawn from and what every layout holds, however it was reached.
namespace LayoutChecks {

// Words with the marks the breaker and the sentence mark look at: full stops, an abbreviation, quotes
// after punctuation, hyphens and a word longer than any line. Only std::mt19937's own sequence is drawn
// from, so a seed makes the same text everywhere.
inline QString words(std::mt19937& random, int count)
{
    static const QStringList pool{
        "the",    "door",  "opens.",   "She",
        "waits,", "a",     "long",     "moment",
        "and",    "then",  "Mr.",      "Smith",
        "walks",  "in;",   "rain",     "falls",
        "-",      "hard.", "\"Now.\"", "well-known",
        "why?",   "Stop!", "yes:",     "Supercalifragilisticexpialidociousandthensome"};
    QStringList chosen;
    for (int k = 0; k < count; ++k)
        chosen << pool[static_cast<int>(random() % static_cast<unsigned>(pool.size()))];
    return chosen.join(QLatin1Char(' '));
}

// A record as no layout has touched it: its line, line start, forced break and page identity cleared.
inline void clearLayoutMarks(CharacterFields& record)
{
    record.linenum = 0;
    record.lineStart = false;
    record.forceBreak = false;
    record.setID(noPageMark);
}

// The text and records of from in to, the marks its layouts left on them cleared: a layout of to starts
// from nothing, as a text opened anew does.
inline void takeTextUnlaidOut(CanvasFieldModel& to, const CanvasFieldModel& from)
{
    to.setTextValue(from.Text());
    RecordEdits(to).resize(from.propsBound() + 1);
    for (int p = 0; p <= from.propsBound(); ++p) {
        charProps record = from.wholeRecord(p);
        clearLayoutMarks(record);
        RecordEdits(to).replace(p, record);
    }
}

// The layout tables hold together: the line starts rise to the closing entry, every record lies on the
// line whose start range holds it, and the pages rise from 1 to at most Pages, none of them left empty.
inline void expectLayoutInvariants(const CanvasFieldModel& field)
{
    ASSERT_EQ(field.nLines.size(), field.lines + 2);
    ASSERT_EQ(field.nLines.last(), field.textLength() + 1);
    ASSERT_EQ(field.PageAtLine.size(), field.lines + 1);
    for (int k = 1; k <= field.lines; ++k) {
        ASSERT_LE(field.nLines[k], field.nLines[k + 1]) << "line " << k;
        const int previousPage = k > 1 ? field.PageAtLine[k - 1] : 1;
        ASSERT_GE(field.PageAtLine[k], previousPage) << "line " << k;
        ASSERT_LE(field.PageAtLine[k], previousPage + 1) << "line " << k << " leaves a page empty";
        ASSERT_LE(field.PageAtLine[k], field.Pages);
        for (int p = field.nLines[k]; p < field.nLines[k + 1]; ++p)
            ASSERT_EQ(field.characterFields(p).linenum, k) << "position " << p;
    }
}

} // namespace LayoutChecks

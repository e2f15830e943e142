#pragma once

#include "app/charProps.h"
#include "editor/CharacterStyle.h"

#include <QList>
#include <QString>
#include <QStringView>

#include <optional>

// An indent as a style string's four-character place holds it: padded with spaces, never wider.
QString indentPlace(const QString& indent);

// One readable record of a style string: its position and its flag row (the places after "|").
struct StyleRecord
{
    int position = 0;
    QString flags;
};

// The readable records of a style string, in the order written. Style strings come from files: a record
// without "|" or with a position that is not a whole number is left out.
QList<StyleRecord> readStyleRecords(QStringView style);
// A record written back in the style string's form: position, "|", the flag row and "¬".
QString writeStyleRecord(const StyleRecord& record);
void appendStyleRecord(QString& out, qint64 position, QStringView flags);

// A style string's first readable record, its flags a view of the string, and where the records after it
// begin in the string.
struct LeadingStyleRecord
{
    int position = 0;
    QStringView flags;
    qsizetype restFrom = 0;
};
std::optional<LeadingStyleRecord> firstStyleRecord(QStringView style);
// Appends the readable records of style in the order written, each position moved on by shift: a joined
// script's styles are its steps' records moved to where each step stands, read and written where they lie.
void appendMovedStyleRecords(QString& out, QStringView style, qint64 shift);
// A text whose first paragraph an edit emptied keeps that paragraph's format as a record at position 1
// before the break's own: the first of two records there, in a text that opens with a break. Null for
// every other text, whose record at 1 is its first paragraph's or its opening break's alone.
const StyleRecord* emptiedOpeningRecord(QStringView text, const QList<StyleRecord>& records);

// The fixed places of a flag row; a short row reads as far as it goes, missing and non-digit places as 0.
class FlagRow
{
public:
    explicit FlagRow(QStringView row) : mRow(row) {}

    int digitAt(int place) const;
    bool flagAt(int place) const;
    // The character places: bold, italic, underline, colour, hasStyle and strikeout.
    CharacterStyle style() const;
    // The paragraph places (alignment, element, spacing and indents) onto a record.
    void paragraphTo(charProps& target) const;

private:
    QString textAt(int place, int width) const;
    QString indentAt(int place) const;

    QStringView mRow;
};

// Appends one record: the character places from record, the paragraph places from paragraph, the break
// place from breakFlag. A one-digit place keeps its width (values outside 0 to 9 are clamped), indents
// their four places.
void appendStyleRecord(QString& out, int position, const CharacterFields& record,
                       const CharFormats::Entry& paragraph, bool breakFlag);

// Which records a style string is read into or written from, in an array indexed as the text (1-based).
struct StyleRunScope
{
    int first = 1;
    int last = 0;
    // Reading: a whole text's style runs its first style back to first; a step's characters before its
    // first record keep what they have.
    bool fillLead = true;
    // Reading: paragraph places go onto break records only.
    bool paragraphsOnBreaksOnly = true;
    // Reading: the character style every record in the scope holds already (records just made): a run of
    // it between two records is left as it is, unread.
    std::optional<CharacterStyle> held = std::nullopt;
    // Writing: a step's stored form, whose first record is always a break with its first paragraph's format.
    bool stepForm = false;
    // Reading: the text's first character is a break, so that its first paragraph is empty: that
    // paragraph's format is the first record at position 1, which the break's own record after it then
    // overwrites, and applyStyleRuns answers it.
    bool opensWithBreak = false;
    // Writing: the format of the run's empty first paragraph, where its first character is a break and the
    // paragraph keeps one (on a step's end marker before the run, or a whole text's emptied first paragraph).
    // It is the first record at position 1, written before the break's own where the two differ.
    std::optional<CharFormats::Index> emptyFirstParagraph = std::nullopt;
};

// The run rule shared by every holder of per-character records (a field's store, a window's scratch
// array): between two records the characters take the running style, a break record formats its own
// character without changing it. Records outside the scope are skipped whole. It does not yield: list rows
// read stored styles while they paint. Answers the format of the text's empty first paragraph where the
// scope opens with a break and the string has a record at position 1, for the caller to keep.
template <class Records>
std::optional<CharFormats::Index> applyStyleRuns(Records& records, QStringView style,
                                                 const StyleRunScope& scope);
// The emission rule: a record for every break and every change of the running style, positions counted
// from scope.first.
template <class Records> QString writeStyleRuns(const Records& records, const StyleRunScope& scope);

/*
 * Packs a record's kept fields into a small entry and writes them back by position. append and
 * restore must agree on the fields and flag bits, and at is restore applied to a new record.
 */
#include "undo/FormatSnapshot.h"

namespace {

enum Flag : std::uint8_t
{
    // One bit each, so they combine in a byte: a bold line break is 1 + 32 = 33.
    Bold = 1,
    Italic = 2,
    Underline = 4,
    Strikeout = 8,
    HasStyle = 16,
    LineBreak = 32,
};

} // namespace

void FormatSnapshot::append(const charProps& r)
{
    Packed p;
    p.textcolor = r.textcolor;
    p.stepNumber = r.stepNumber;
    p.formats = r.sharedFormats();
    p.flags = (r.bold ? Bold : 0) | (r.italic ? Italic : 0) | (r.underline ? Underline : 0) |
              (r.strikeout ? Strikeout : 0) | (r.hasStyle ? HasStyle : 0) | (r.isLineBreak ? LineBreak : 0);
    mRecords.append(p);
}

charProps FormatSnapshot::at(qsizetype k) const
{
    charProps r;
    restore(k, r);
    return r;
}

void FormatSnapshot::restore(qsizetype k, charProps& r) const
{
    const Packed& p = mRecords.at(k);
    r.textcolor = p.textcolor;
    r.stepNumber = p.stepNumber;
    r.setSharedFormats(p.formats);
    r.bold = p.flags & Bold;
    r.italic = p.flags & Italic;
    r.underline = p.flags & Underline;
    r.strikeout = p.flags & Strikeout;
    r.hasStyle = p.flags & HasStyle;
    r.isLineBreak = p.flags & LineBreak;
    // A record restored in place still has its old layout and spelling values, so these are reset
    // from a new one.
    const charProps fresh;
    r.linenum = fresh.linenum;
    r.lineStart = fresh.lineStart;
    r.forceBreak = fresh.forceBreak;
    r.setID(fresh.ID());
    r.misSpelled = fresh.misSpelled;
    r.wordLength = fresh.wordLength;
}

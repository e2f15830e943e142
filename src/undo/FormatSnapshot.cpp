#include "undo/FormatSnapshot.h"

#include <algorithm>

namespace {

enum Flag : std::uint8_t
{
    Bold = 1,
    Italic = 2,
    Underline = 4,
    Strikeout = 8,
    HasStyle = 16,
    LineBreak = 32,
};

} // namespace

std::uint16_t FormatSnapshot::marginIndex(const QString& margin, std::uint16_t hint)
{
    // A scene move packs every record of the script, nearly each with the margin of the record before it:
    // that one is tried first, and the texts are compared in place (a margin is a few characters), where
    // QString's own comparison costs a call.
    const auto same = [&](const QString& kept) {
        return kept.size() == margin.size() && (kept.constData() == margin.constData() ||
                                                std::equal(kept.cbegin(), kept.cend(), margin.cbegin()));
    };
    if (hint < mMargins.size() && same(mMargins.at(hint)))
        return hint;
    const auto found = std::find_if(mMargins.cbegin(), mMargins.cend(), same);
    if (found != mMargins.cend())
        return static_cast<std::uint16_t>(found - mMargins.cbegin());
    mMargins.append(margin);
    return static_cast<std::uint16_t>(mMargins.size() - 1);
}

void FormatSnapshot::append(const charProps& r)
{
    Packed p;
    p.textcolor = r.textcolor;
    p.stepNumber = r.stepNumber;
    p.linespacing = r.linespacing();
    p.alignment = static_cast<std::int16_t>(r.alignment());
    p.element = static_cast<std::int16_t>(r.element());
    p.spacebefore = static_cast<std::int16_t>(r.spacebefore());
    const Packed* const previous = mRecords.isEmpty() ? nullptr : &mRecords.constLast();
    p.leftMargin = marginIndex(r.LM(), previous ? previous->leftMargin : 0);
    p.rightMargin = marginIndex(r.RM(), previous ? previous->rightMargin : 0);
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
    r.setLinespacing(p.linespacing);
    r.setAlignment(p.alignment);
    r.setElement(p.element);
    r.setSpacebefore(p.spacebefore);
    // A record that already holds the very margin text keeps it: no count on the shared text changes.
    if (const QString& left = mMargins.at(p.leftMargin); !r.LM().isSharedWith(left))
        r.setLM(left);
    if (const QString& right = mMargins.at(p.rightMargin); !r.RM().isSharedWith(right))
        r.setRM(right);
    r.bold = p.flags & Bold;
    r.italic = p.flags & Italic;
    r.underline = p.flags & Underline;
    r.strikeout = p.flags & Strikeout;
    r.hasStyle = p.flags & HasStyle;
    r.isLineBreak = p.flags & LineBreak;
    const charProps fresh;
    r.linenum = fresh.linenum;
    r.lineStart = fresh.lineStart;
    r.forceBreak = fresh.forceBreak;
    r.setID(fresh.ID());
    r.misSpelled = fresh.misSpelled;
    r.wordLength = fresh.wordLength;
    r.unMarked = fresh.unMarked;
}

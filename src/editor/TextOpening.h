#pragma once

#include "app/CharFormats.h"
#include "editor/ElementTable.h"

// How a text held one record per character (record k for character k, counted from 1) opens, and the
// rules over its first paragraph's records that the editor's field and the output's gathered text share,
// each over its own store. Record 0 stands before the text and formats nothing of its own. Once an edit
// empties the first paragraph, the text opens with a break whose record formats the paragraph after it, and
// the emptied paragraph keeps a format of its own, which the lookups below name by record 0. A text that
// opens with a break and keeps no such paragraph opens with a shared break, whose record formats the first
// line as well as the second.
//
// A step's script inside the full script opens in the same way, the marker that ends the step before
// standing where record 0 stands before the whole text: the records of the first paragraph's rules then
// count from that marker. The rules over scene headings read a store's whole text.
class TextOpening
{
public:
    // opensWithBreak: the text's first character is a paragraph break. keptBefore: the text keeps the
    // format of its emptied first paragraph, keptFormat. before: the record before the text, 0 for a store's
    // whole text, a step's end marker for the step after it, which then holds that format.
    TextOpening(bool opensWithBreak, bool keptBefore, int before = 0, CharFormats::Index keptFormat = 0)
        : mOpensWithBreak(opensWithBreak), mKeptBefore(keptBefore), mBefore(before), mKeptFormat(keptFormat)
    {}

    bool opensWithEmptiedParagraph() const { return mOpensWithBreak && mKeptBefore; }
    bool opensWithSharedBreak() const { return mOpensWithBreak && !mKeptBefore; }
    // The format of the emptied first paragraph, asked only while the text opens with one.
    CharFormats::Index emptiedParagraphFormat() const { return mKeptFormat; }

    // The record whose paragraph fields lay out the line that starts at lineStart: the paragraph's break
    // the caller found for it, or for the text's emptied first paragraph the record before the text.
    int lineFormatRecord(int lineStart, int paragraphBreak) const
    {
        return lineStart <= mBefore + 1 && opensWithEmptiedParagraph() ? mBefore : paragraphBreak;
    }
    // The lowest record that can be a break before a paragraph after it: the text's first character once
    // that is a break, shared or not, else the one after it (the first character then belongs to the first
    // paragraph).
    int lowestBreak() const { return mBefore + (mOpensWithBreak ? 1 : 2); }
    // The lowest break that formats only the paragraph after it. A shared break formats the first line as
    // well as the second, so a heading it formats opens its scene at the first line, not at the second;
    // the break after an emptied first paragraph formats the second alone, like any later break.
    int lowestBreakOfItsOwn() const { return lowestBreak() + (opensWithSharedBreak() ? 1 : 0); }

    // The record of the scene heading a position stands in, from the nearest heading break at or before
    // it that the caller's store found (0 for none): that break, else record 0 of the store while it keeps
    // an emptied first heading; -1 when there is neither. openingElement() is the caller's element of the
    // emptied first paragraph, asked only while there is one.
    template <typename OpeningElement>
    int headingRecordBefore(int nearestHeadingBreak, OpeningElement openingElement) const
    {
        if (nearestHeadingBreak > 0)
            return nearestHeadingBreak;
        return opensWithEmptiedParagraph() && openingElement() == ElementTable::SceneHeading ? 0 : -1;
    }
    // The line a continued scene's pages are counted from, for a record headingRecordBefore found: the
    // heading break's line (lineOf(k), the caller's lookup), or line 1 for record 0, which has no line of its
    // own.
    template <typename LineOf> static int headingLine(int heading, LineOf lineOf)
    {
        return heading > 0 ? lineOf(heading) : 1;
    }
    // Whether the line that starts at lineStart opens a scene, so that a page starting there continues
    // none: a heading's break stands at its first character, or just before it as a break of its own.
    // isHeadingBreak(k) is the caller's lookup, asked for k from 1 on.
    template <typename IsHeadingBreak> bool opensScene(int lineStart, IsHeadingBreak isHeadingBreak) const
    {
        return (lineStart - 1 >= lowestBreakOfItsOwn() && isHeadingBreak(lineStart - 1)) ||
               (lineStart >= 1 && isHeadingBreak(lineStart));
    }

private:
    bool mOpensWithBreak;
    bool mKeptBefore;
    int mBefore;
    CharFormats::Index mKeptFormat;
};

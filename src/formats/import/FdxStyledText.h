#pragma once

#include "formats/import/FdxReading.h"

#include <QString>

#include <vector>

class XmlNode;

// The styled text that the FDX paragraphs of a step or of the title page make: paragraphs joined by
// carriage returns, a break record on each return, and a run record where the character style starts or
// changes, so that plain runs after plain runs cost nothing.
class FdxStyledText
{
public:
    // The carriage return and its break record in front of every paragraph but the first, so that empty
    // paragraphs, leading ones included, stay empty lines.
    void beginParagraph(const FdxReading::ParagraphFormat& format, const XmlNode& paragraph);
    // Appends a "Text" run of the paragraph begun last, in capitals for "AllCaps"; false when the run holds
    // no text node. A line feed between two words of the paragraph parts them: with a space in a heading,
    // cue, transition or shot, which stay one line, with a paragraph break in any other element. A line
    // feed before the paragraph's first word or after its last is the file's indentation and is dropped.
    bool addRun(const XmlNode& run);

    // Empties the text and its records for the next step; the record texts already made are kept.
    void startAgain();
    // Gives back the room the text and its records grew into while they were read: a step keeps them for
    // the whole session, and the records of a long script's step outgrow its text several times.
    void fitToLength();

    bool isEmpty() const { return mText.isEmpty(); }
    const QString& text() const { return mText; }
    const QString& style() const { return mStyle; }

private:
    void findWords(const XmlNode& paragraph);
    bool betweenWords(qsizetype offset) const { return offset > wordsStart && offset < wordsEnd; }
    void appendPiece(const QString& piece, const FdxReading::RunStyle& style);
    void breakParagraph();
    void appendRecord(qsizetype position, const FdxReading::RunStyle& run, bool isLineBreak, bool hasStyle);
    // A record's text after "|" for the paragraph format begun last and this run.
    const QString& flagsFor(const FdxReading::RunStyle& run, bool isLineBreak, bool hasStyle);

    // A record's text after its position and "|", made once for each paragraph format and character style
    // met: a script's paragraphs mostly repeat a few. Past the most kept, a text is made every time.
    struct MadeFlags
    {
        FdxReading::ParagraphFormat format;
        FdxReading::RunStyle run;
        bool isLineBreak;
        bool hasStyle;
        QString flags;
    };
    static constexpr std::size_t mostFlagsKept = 64;

    QString mText;
    QString mStyle;
    FdxReading::ParagraphFormat mFormat;
    std::vector<MadeFlags> mMadeFlags;
    QString mLastFlags; // the text made last, once the kept ones are full
    bool styledRun = false;
    bool paragraphBegun = false;
    // In characters of the paragraph's runs, tabs left out: its first word's start, its last word's end,
    // and how far addRun has come.
    qsizetype wordsStart = -1;
    qsizetype wordsEnd = 0;
    qsizetype paragraphOffset = 0;
};

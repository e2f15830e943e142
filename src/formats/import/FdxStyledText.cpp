#include "formats/import/FdxStyledText.h"

#include "editor/CapitalsText.h"
#include "platform/XmlNode.h"

#include <algorithm>

namespace {

constexpr QChar lineFeed(10);

// The elements whose paragraph is one line: a heading stays one scene and a cue one speaker.
bool joinsWithSpace(int element)
{
    return element == 1 || element == 3 || element == 6 || element == 7;
}

// Makes room for more characters where the text must grow, by an eighth of what it then holds: a long
// script's records run to a hundred megabytes, and the doubling of an append would leave up to as much
// again allocated and unused while the rest of the file is read.
void reserveGently(QString& text, qsizetype more)
{
    const qsizetype needed = text.size() + more;
    if (needed > text.capacity())
        text.reserve(needed + std::max<qsizetype>(needed / 8, 4096));
}

} // namespace

void FdxStyledText::beginParagraph(const FdxReading::ParagraphFormat& format, const XmlNode& paragraph)
{
    mFormat = format;
    findWords(paragraph);
    if (paragraphBegun)
        breakParagraph();
    paragraphBegun = true;
}

void FdxStyledText::findWords(const XmlNode& paragraph)
{
    wordsStart = -1;
    wordsEnd = 0;
    paragraphOffset = 0;
    qsizetype offset = 0;
    for (const XmlNode* run = paragraph.firstChild(); run; run = run->nextSibling()) {
        QString text;
        if (!FdxReading::isElement(run, QLatin1String("Text")) || !FdxReading::runText(*run, false, text))
            continue;
        for (const QChar character : text) {
            if (!character.isSpace()) {
                if (wordsStart < 0)
                    wordsStart = offset;
                wordsEnd = offset + 1;
            }
            ++offset;
        }
    }
}

bool FdxStyledText::addRun(const XmlNode& run)
{
    QString text;
    if (!FdxReading::runText(run, false, text))
        return false;
    const FdxReading::RunStyle style = FdxReading::RunStyle::of(run, true);
    // Nearly every run is one line: only a line feed asks where it stands among the paragraph's words.
    if (!text.contains(lineFeed)) {
        paragraphOffset += text.size();
        appendPiece(text, style);
        return true;
    }
    QString piece;
    piece.reserve(text.size());
    for (const QChar character : text) {
        const bool parts = betweenWords(paragraphOffset++);
        if (character != lineFeed) {
            piece += character;
        } else if (parts && joinsWithSpace(mFormat.element)) {
            piece += QLatin1Char(' ');
        } else if (parts) {
            appendPiece(piece, style);
            piece.clear();
            breakParagraph();
        }
    }
    appendPiece(piece, style);
    return true;
}

void FdxStyledText::appendPiece(const QString& piece, const FdxReading::RunStyle& style)
{
    if (piece.isEmpty())
        return;
    const int count = static_cast<int>(mText.size());
    // Capitals that keep the length, so that every later record stays on its character.
    mText += style.allCaps ? CapitalsText::keepingLength(piece) : piece;
    if (style.styled() || styledRun || count == 0) {
        styledRun = style.styled();
        appendRecord(count + 1, style, count == 0, styledRun);
    }
}

// The break record is plain: a styled piece after it writes a record of its own.
void FdxStyledText::breakParagraph()
{
    mText += QChar(13);
    appendRecord(mText.size(), FdxReading::RunStyle(), true, false);
}

void FdxStyledText::appendRecord(qsizetype position, const FdxReading::RunStyle& run, bool isLineBreak,
                                 bool hasStyle)
{
    const QString number = QString::number(position);
    const QString& flags = flagsFor(run, isLineBreak, hasStyle);
    reserveGently(mStyle, number.size() + 1 + flags.size());
    mStyle += number;
    mStyle += QLatin1Char('|');
    mStyle += flags;
}

const QString& FdxStyledText::flagsFor(const FdxReading::RunStyle& run, bool isLineBreak, bool hasStyle)
{
    const auto made = std::find_if(mMadeFlags.cbegin(), mMadeFlags.cend(), [&](const MadeFlags& entry) {
        return entry.isLineBreak == isLineBreak && entry.hasStyle == hasStyle && entry.run == run &&
               entry.format == mFormat;
    });
    if (made != mMadeFlags.cend())
        return made->flags;
    mLastFlags = mFormat.recordFlags(run, isLineBreak, hasStyle);
    if (mMadeFlags.size() < mostFlagsKept)
        mMadeFlags.push_back({mFormat, run, isLineBreak, hasStyle, mLastFlags});
    return mLastFlags;
}

void FdxStyledText::startAgain()
{
    std::vector<MadeFlags> made = std::move(mMadeFlags);
    *this = FdxStyledText();
    mMadeFlags = std::move(made);
}

void FdxStyledText::fitToLength()
{
    mText.squeeze();
    mStyle.squeeze();
}

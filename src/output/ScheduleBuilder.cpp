/*
 * Writes a script's scenes as a binary schedule of tagged, big-endian records. build walks the
 * layout once: visit collects heading and cue text and adds up line heights, and startParagraph
 * flushes what the previous paragraph left pending. Each scene gives a heading record, then its
 * cast, then its length. Scene number, height, cast and pending flags are members that build does
 * not reset, so one builder serves one build.
 */
#include "output/ScheduleBuilder.h"

#include "app/MethodsDisplay.h"
#include "editor/CapitalsText.h"
#include "output/GatheredText.h"

#include <QtEndian>

#include <algorithm>
#include <cmath>

namespace {

constexpr char16_t CR = 13;
constexpr int sceneHeading = 1;
constexpr int character = 3;
constexpr quint16 recordTag = 0x0023;
constexpr quint16 endTag = 0x7FFF;

// These numbers go into the file as they are, so they are part of the format.
enum RecordType : quint16
{
    HeaderRecord = 0,
    HeadingRecord = 1,
    CastRecord = 2,
    LengthRecord = 3
};

// The header record lists these names in this order.
const char* const categories[] = {"Cast Members",
                                  "Extras",
                                  "Stunts",
                                  "Vehicles",
                                  "Props",
                                  "Special Effects",
                                  "Costumes",
                                  "Makeup",
                                  "Livestock",
                                  "Animal Handler",
                                  "Music",
                                  "Sound",
                                  "Set Dressing",
                                  "Greenery",
                                  "Special Equipment",
                                  "Security",
                                  "Additional Labor",
                                  "Optical FX",
                                  "Mechanical FX",
                                  "Miscellaneous",
                                  "Notes"};

// Big-endian whatever the machine: 0x7FFF is written as the bytes 7F FF.
void append16(QByteArray& out, quint16 value)
{
    char bytes[2];
    qToBigEndian(value, bytes);
    out.append(bytes, 2);
}

void append32(QByteArray& out, quint32 value)
{
    char bytes[4];
    qToBigEndian(value, bytes);
    out.append(bytes, 4);
}

// The length field counts the type and scene fields with the payload.
void appendRecord(QByteArray& out, RecordType type, int scene, const QByteArray& payload)
{
    append32(out, static_cast<quint32>(payload.size() + 4));
    append16(out, type);
    append16(out, static_cast<quint16>(scene));
    out.append(payload);
}

} // namespace

QByteArray ScheduleBuilder::header()
{
    QByteArray names;
    // The NUL after each name is part of the payload and separates it from the next.
    for (const char* name : categories)
        names.append(name).append('\0');
    QByteArray out("SSI*");
    append16(out, recordTag);
    appendRecord(out, HeaderRecord, 0, names);
    // This tag announces the next record, so whatever follows the header must start with a
    // record's length field.
    append16(out, recordTag);
    return out;
}

ScheduleBuilder::ScheduleBuilder(const Layout& layout) : mLayout(layout) {}

QByteArray ScheduleBuilder::build()
{
    mOut = header();
    // Records count from 1 and text from 0; the smaller size keeps both lookups in range.
    const int count = std::min(mLayout.propsCount, static_cast<int>(mLayout.text.size()));
    for (int position = 1; position <= count; ++position)
        visit(position);
    // No break follows the last paragraph, so its heading or cue is still pending here and must be
    // written before the scene is closed.
    flushHeading();
    flushCue();
    appendCast();
    if (mScene > 0) {
        appendLength();
        append16(mOut, endTag);
        append32(mOut, 0);
    } else {
        // A file without scenes ends in an empty record after the head's tag.
        append32(mOut, 0);
    }
    return mOut;
}

void ScheduleBuilder::visit(int position)
{
    const charProps& record = mLayout.props.at(position);
    const char16_t c = mLayout.text.at(position - 1).unicode();
    // Must come before the collecting below: it uses up the old paragraph's text and switches the
    // element in force to the new one.
    if (record.isLineBreak)
        startParagraph(position);
    if ((mElementInForce == sceneHeading || mElementInForce == character) && c != CR)
        mCollected += QChar(c);
    // A line is counted once, at the first character that carries its number.
    if (record.linenum > mLastCountedLine) {
        // Space before a paragraph is added only on its first line, and not when the last break is
        // at position 1, the start of the text.
        const bool firstLineOfParagraph = mLastBreak > 1 && position == mLastBreak + 1;
        const int extra = firstLineOfParagraph ? mSpaceBeforeInForce * mLayout.lineHeight : 0;
        mSceneHeight += mLineInForce + extra;
        mLastCountedLine = record.linenum;
    }
    if (c != CR)
        Methods::updateProgressBar(1);
}

void ScheduleBuilder::startParagraph(int position)
{
    const CharFormats::Entry& format = paragraphFormatKeptOn(mLayout.props.at(position));
    // Flushing comes before any state changes, because the heading record still needs the old
    // scene number and page. At most one of the two is pending.
    flushHeading();
    flushCue();
    if (format.element == sceneHeading) {
        // The old scene's height and cast are written here, before the lines below start the new
        // scene.
        if (mScene > 0)
            closeScene();
        // The scene starts with one line of height, and visit adds the heading's own lines to it.
        // With a line height of 12, single spacing and one line of space before, the heading's
        // first line brings it to 36.
        mSceneHeight = mLayout.lineHeight;
        mScenePage = pageOfHeading(position);
        ++mScene;
        mHeadingPending = true;
    } else {
        mCuePending = format.element == character;
    }
    mElementInForce = format.element;
    mLineInForce = lineHeightInForce(format);
    mSpaceBeforeInForce = format.spacebefore;
    mLastBreak = position;
}

void ScheduleBuilder::flushHeading()
{
    if (!mHeadingPending)
        return;
    QString heading = CapitalsText::keepingLength(mCollected);
    // A TAB would shift the reader's fields and a NUL end its text early while the length counts on.
    heading.replace(QChar(9), u' ').replace(QChar(0), u' ');
    // Page, scene number and heading are separated by TABs and closed by a NUL: page 12, scene 3
    // gives "12", TAB, "3", TAB, the heading, NUL.
    QByteArray payload = QByteArray::number(mScenePage) + '\t' + QByteArray::number(mScene) + '\t';
    payload += heading.toUtf8();
    payload += '\0';
    appendRecord(mOut, HeadingRecord, mScene, payload);
    append16(mOut, recordTag);
    mCollected.clear();
    mHeadingPending = false;
}

void ScheduleBuilder::flushCue()
{
    if (!mCuePending)
        return;
    QString name = CapitalsText::keepingLength(mCollected);
    const qsizetype bracket = name.indexOf(u'(');
    // Drops a remark after the name: "GUARD (V.O.)" becomes "GUARD". A cue that is only a remark
    // becomes empty and is not listed.
    if (bracket >= 0)
        name = name.left(bracket).trimmed();
    // A character who speaks several times in a scene is listed once.
    if (!name.isEmpty() && !mCast.contains(name))
        mCast.append(name);
    mCollected.clear();
    mCuePending = false;
}

// Only the last scene's length record is followed by the end instead of a tag.
void ScheduleBuilder::closeScene()
{
    appendCast();
    appendLength();
    append16(mOut, recordTag);
}

// Cast names sort by code unit, the same on every system.
void ScheduleBuilder::appendCast()
{
    std::sort(mCast.begin(), mCast.end(), [](const QString& a, const QString& b) { return a < b; });
    for (const QString& name : std::as_const(mCast)) {
        QByteArray payload;
        // Two zero bytes precede the name, and no NUL ends it; the record length marks its end.
        // "GUARD" makes a payload of 7 bytes and a length field of 11.
        append16(payload, 0);
        payload += name.toUtf8();
        appendRecord(mOut, CastRecord, mScene, payload);
        append16(mOut, recordTag);
    }
    // The next scene starts its cast list afresh.
    mCast.clear();
}

void ScheduleBuilder::appendLength()
{
    // Rounds to the nearest eighth; a layout without an eighth height gives 0 instead of a
    // division by zero. A height of 950 with eighths of 90 is 10.56, so 11, written below as 1
    // page and 3 eighths.
    const int eighths = mLayout.eighthHeight > 0
                            ? static_cast<int>(std::lround(double(mSceneHeight) / mLayout.eighthHeight))
                            : 0;
    QByteArray payload;
    append16(payload, static_cast<quint16>(eighths / 8));
    append16(payload, static_cast<quint16>(eighths % 8));
    appendRecord(mOut, LengthRecord, mScene, payload);
}

// A break record belongs to the line it closes, so the heading's page is that of its first character.
int ScheduleBuilder::pageOfHeading(int position) const
{
    int first = position;
    // Steps over the break to the heading's first character, unless the break is the last record.
    // A paragraph whose first record is not a CR is already there.
    if (mLayout.text.at(position - 1).unicode() == CR && position < mLayout.propsCount)
        first = position + 1;
    // A line without a known page gives page 0.
    return mLayout.pageAtLine.value(mLayout.props.at(first).linenum, 0);
}

int ScheduleBuilder::lineHeightInForce(const CharFormats::Entry& format) const
{
    if (format.linespacing == 0)
        return mLayout.lineHeight;
    if (format.linespacing == 1)
        return static_cast<int>(mLayout.lineHeight * 1.5);
    // Every other spacing code counts as double.
    return mLayout.lineHeight * 2;
}

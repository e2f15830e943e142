/*
 * Joins the texts and style strings of several steps, and keeps the two in line: each carriage
 * return added to a text gets a style record at its 1-based position. addStep takes the steps one
 * by one, in order, and appends to the outline, script and notes; mergedRow then trims all three
 * and lays out the cells. The alignment and spacing digits are shared by the three texts and stay
 * until takeDigits replaces them.
 */
#include "mainwindow/StepMerge.h"

#include "output/ExportModule.h"

namespace {

const QChar recordEnd(0x00AC);
const QChar carriageReturn(13);
const QString plainFlags = QStringLiteral("|00000000000000100000.000.00\u00AC");
const QString characterRecordEnd = QStringLiteral("|") + QChar(0) + QStringLiteral("|");
const QString characterFieldSeparator = QStringLiteral("^") + QChar(0) + QStringLiteral("^");

// The first record of a style string starts "1|" and holds 27 flags; an empty or malformed string counts
// as one plain General record at position 1.
QString wellFormed(const QString& style)
{
    // The prefix takes 2 characters and the flags 27, so the record end sits at index 29; the size
    // test must come before style[29] is read. Later records go unchecked.
    if (style.startsWith(QLatin1String("1|")) && style.size() >= 30 && style[29] == recordEnd)
        return style;
    return QStringLiteral("1") + plainFlags;
}

// Character positions (0-based) of the first record's flags in a well-formed style string.
constexpr int alignmentAt = 14;
constexpr int elementAt = 15;
// Flag 14, counted from 0, behind the two characters of the prefix: 2 + 14 = 16, where plainFlags
// has its 1. A position of two digits would move these indexes, so they fit first records only.
constexpr int lineBreakAt = 16;
constexpr int spaceBeforeAt = 19;
constexpr int lineSpacingAt = 20;

} // namespace

const QString StepMerge::mergedTitleStyle = QStringLiteral("1|10000000000001110000.000.00\u00AC");

void StepMerge::joinText(Joined& into, const QString& text, QString style)
{
    style = wellFormed(style);
    // Behind earlier text, a first character that is no carriage return must not carry the
    // line-break flag; the break before it has its own record.
    if (!into.text.isEmpty() && !text.startsWith(carriageReturn))
        style[lineBreakAt] = QLatin1Char('0');
    // May shorten the joined text, so it comes before the length is read below, and that in turn
    // before the append.
    if (into.text.endsWith(carriageReturn) && text.startsWith(carriageReturn))
        ExportModule::chopLastBreak(into.text, into.style, 1);
    into.style += ExportModule::getStyle(style, int(into.text.size()), 0);
    into.text += text;
}

void StepMerge::takeDigits(const QString& style, bool element)
{
    // An empty or malformed style yields 0 for each digit, not the digits taken before.
    const QString first = wellFormed(style);
    if (element)
        mElement = first[elementAt];
    mAlignment = first[alignmentAt];
    mSpaceBefore = first[spaceBeforeAt];
    mLineSpacing = first[lineSpacingAt];
}

QString StepMerge::formatBreak(int position) const
{
    // The flags add up to 27: 12 zeros, the alignment, 4 fixed, the two spacing digits and 8
    // fixed. The fixed 0100 holds element 0 and line break 1.
    return QString::number(position) + QStringLiteral("|000000000000") + mAlignment + QStringLiteral("0100") +
           mSpaceBefore + mLineSpacing + QStringLiteral("0.000.00") + recordEnd;
}

QString StepMerge::scriptBreak(int position) const
{
    return QString::number(position) + QStringLiteral("|000000000000") + mAlignment + mElement +
           QStringLiteral("100") + mSpaceBefore + mLineSpacing + QStringLiteral("0.000.00") + recordEnd;
}

void StepMerge::collectKeys(const QString& characters)
{
    for (const QString& record : characters.split(characterRecordEnd)) {
        // The key is the sixth field. The piece after the last record end is empty and yields no
        // key. Keys stay in the order first met, which decides the selected character in
        // getCharacterData.
        const QString key = record.section(characterFieldSeparator, 5, 5);
        if (!key.isEmpty() && !mKeys.contains(key))
            mKeys << key;
    }
}

void StepMerge::addStep(const QStringList& cells, const QList<QStringList>& laterSteps)
{
    const auto cell = [&](int column) { return cells.value(column); };
    collectKeys(cell(10));

    const auto plainAt = [](Joined& joined) -> QString {
        return QString::number(joined.text.size()) + plainFlags;
    };

    if (!cell(1).isEmpty()) {
        joinText(mOutline, cell(1), cell(2));
        if (!cell(3).isEmpty())
            takeDigits(cell(4), false);
        // After the title "AB" alone, the plain break stands at 3 and the formatted one at 4, so
        // the content starts at 5. The text grows first because its new size is the record's
        // position.
        mOutline.text += carriageReturn;
        mOutline.style += plainAt(mOutline);
        mOutline.text += carriageReturn;
        mOutline.style += formatBreak(int(mOutline.text.size()));
    }
    if (!cell(3).isEmpty()) {
        joinText(mOutline, cell(3), cell(4));
        for (int i = 0; i < 2; ++i) {
            mOutline.text += carriageReturn;
            mOutline.style += plainAt(mOutline);
        }
    }
    // Scripts and notes: the break carries the next non-empty one's first paragraph.
    const auto nextStyle = [&](int textColumn) -> const QStringList* {
        for (const QStringList& later : laterSteps)
            if (!later.value(textColumn).isEmpty())
                return &later;
        return nullptr;
    };
    if (!cell(6).isEmpty()) {
        joinText(mScript, cell(6), cell(7));
        // Must run before scriptBreak, which writes these digits. With no later script the former
        // digits stay, on a break that ends the joined text.
        if (const QStringList* next = nextStyle(6))
            takeDigits(next->value(7), true);
        mScript.text += carriageReturn;
        mScript.style += scriptBreak(int(mScript.text.size()));
    }
    if (!cell(8).isEmpty()) {
        joinText(mNotes, cell(8), cell(9));
        if (const QStringList* next = nextStyle(8))
            takeDigits(next->value(9), false);
        mNotes.text += carriageReturn;
        mNotes.style += plainAt(mNotes);
        mNotes.text += carriageReturn;
        mNotes.style += formatBreak(int(mNotes.text.size()));
    }
}

QStringList StepMerge::mergedRow(const QString& label, const Dictionary<QString>& characters)
{
    // Trims the members themselves, so this belongs after the last addStep.
    for (Joined* joined : {&mOutline, &mScript, &mNotes})
        ExportModule::chopLastBreak(joined->text, joined->style, 0);
    return {label,
            QStringLiteral("Merged Steps"),
            mergedTitleStyle,
            mOutline.text,
            mOutline.style,
            QString(),
            mScript.text,
            mScript.style,
            mNotes.text,
            mNotes.style,
            getCharacterData(mKeys, characters),
            QStringLiteral("0:0:0:0:0:0:0:0:0:0:0:0:0")};
}

QString StepMerge::getCharacterData(const QStringList& keys, const Dictionary<QString>& characters)
{
    QString text;
    bool written = false;
    for (const QString& key : keys) {
        if (!characters.HasKey(key))
            continue;
        text += characters.Value(key);
        for (int i = 0; i < 5; ++i)
            text += characterFieldSeparator;
        // Five separators after the name leave the four answers empty. The flag is 1 for the first
        // key written, even when unknown keys were skipped before it.
        text += key + characterFieldSeparator + QLatin1Char(written ? '0' : '1') + characterRecordEnd;
        written = true;
    }
    return text;
}

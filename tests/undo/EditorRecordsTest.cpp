/*
 * Checks the editor's undo records: what their constructors store, that formats are kept as
 * snapshots, and that reversing a record twice gives it back. The fieldsOf overloads turn a record
 * into text, so whole records compare in one step and a failure shows the values. everyField makes
 * the formats handed to a record, snapshotOf says what the record must have kept of them, and
 * records and snapshots build lists of each. A field added to a record is compared only once its
 * fieldsOf includes it.
 */
#include "QStringPrinting.h"

#include "support/StoredFormat.h"
#include "undo/ChangeAction.h"
#include "undo/DragAction.h"
#include "undo/ElementAction.h"
#include "undo/FormatAction.h"
#include "undo/FormatElementsAction.h"
#include "undo/StyleAction.h"
#include "undo/UndoProvider.h"

#include <QStackedWidget>

#include <gtest/gtest.h>

#include <array>
#include <functional>

namespace {

// The records want a sender. No test here replays a record, so the methods can stay empty.
struct Field : UndoProvider
{
    void Undo(const UndoableActionPtr&) override {}
    void FireModifiedEvent(const UndoableActionPtr&, const QString&) override {}
    void EndCurrentAction() override {}
    QString ClassName() const override { return QStringLiteral("Field"); }
};

// Every one of the record's fields, so that two records compare whole.
QString fieldsOf(const charProps& r)
{
    // Alignment, element, margins and spacing are read from the stored entry, the rest from the
    // record itself.
    const CharFormats::Entry& format = storedFormat(r);
    // Each arg call fills the lowest marker still open, so the calls must keep the order of the
    // numbers. The two margins go in through one call, which fills %12 and %13 together.
    return QStringLiteral("[%1%2%3 %4 %5%6 a%7 e%8 n%9 s%10 %11 %12/%13 b%14 %15%16 '%17' %18 w%19 #%20]")
        .arg(r.bold)
        .arg(r.italic)
        .arg(r.underline)
        .arg(r.textcolor)
        .arg(r.hasStyle)
        .arg(r.isLineBreak)
        .arg(format.alignment)
        .arg(format.element)
        .arg(r.linenum)
        .arg(format.linespacing)
        .arg(r.strikeout)
        .arg(format.LM, format.RM)
        .arg(format.spacebefore)
        .arg(r.lineStart)
        .arg(r.forceBreak)
        .arg(r.ID())
        .arg(r.misSpelled)
        .arg(r.wordLength)
        .arg(r.stepNumber);
}

QString fieldsOf(const QList<charProps>& records)
{
    QString out;
    for (const charProps& r : records)
        out += fieldsOf(r);
    return out;
}

// Gives the same text as the list overload for equal records, so a snapshot can be compared
// directly with a plain list.
QString fieldsOf(const FormatSnapshot& snapshot)
{
    QString out;
    for (qsizetype k = 0; k < snapshot.size(); ++k)
        out += fieldsOf(snapshot.at(k));
    return out;
}

QString fieldsOf(const QList<ParagraphFormatChange>& changes)
{
    QString out;
    // A change at caret 4 from format 1 to format 2 reads "[4 1>2]".
    for (const ParagraphFormatChange& c : changes)
        out += QStringLiteral("[%1 %2>%3]").arg(c.caret).arg(c.before).arg(c.after);
    return out;
}

QStringList fieldsOf(const ChangeAction& a)
{
    // sender, panel, index and action are not part of this text; the constructor test looks at
    // those by name.
    return {a.oldContents.toString(),       a.newContents.toString(),       QString::number(a.pos),
            fieldsOf(a.oldStyle),           fieldsOf(a.newStyle),           QString::number(a.isSelected),
            QString::number(a.newStartPos), QString::number(a.oldStartPos), fieldsOf(a.paragraphFormats)};
}

QStringList fieldsOf(const DragAction& a)
{
    return {QString::number(a.oldpos),    QString::number(a.newpos),   a.oldContents.toString(),
            a.newContents.toString(),     fieldsOf(a.oldstyle),        fieldsOf(a.newStyle),
            QString::number(a.oldlength), QString::number(a.newlength)};
}

QStringList fieldsOf(const ElementAction& a)
{
    return {a.oldContents.toString(), a.newContents.toString(), QString::number(a.pos),
            fieldsOf(a.newStyle),     fieldsOf(a.oldStyle),     QString::number(a.newPos)};
}

QStringList fieldsOf(const FormatAction& a)
{
    return {QString::number(a.pos), QString::number(a.length), QString::number(a.firstBreak),
            fieldsOf(a.newStyle), fieldsOf(a.oldStyle)};
}

QStringList fieldsOf(const StyleAction& a)
{
    return {a.style.toString(), a.text, fieldsOf(a.oldStyle), fieldsOf(a.newStyle), QString::number(a.pos)};
}

QStringList fieldsOf(const FormatElementsAction& a)
{
    QStringList out = {a.oldStyle.join(u'/'), a.newStyle.join(u'/'), QString::number(a.pos),
                       QString::number(a.length)};
    // Old and new summaries alternate, so an inverse that swaps them changes the text at every
    // element where the two differ.
    for (int element = 0; element < 8; ++element)
        out << a.oldSummary(element) << a.newSummary(element);
    return out;
}

// A record with every field away from its default.
charProps everyField(int seed)
{
    charProps r;
    r.bold = r.italic = r.underline = r.hasStyle = r.isLineBreak = r.strikeout = true;
    // The seed shifts the numbers and margins, so records of different seeds never read alike:
    // seed 1 gives colour 0x102031 and left margin "1.51", seed 2 gives 0x102032 and "1.52". The
    // flags and the line spacing are the same for every seed.
    r.textcolor = 0x102030 + seed;
    r.setAlignment(1 + seed);
    r.setElement(2 + seed);
    r.linenum = 40 + seed;
    r.setLinespacing(1.5F);
    r.setLM(QStringLiteral("1.5%1").arg(seed));
    r.setRM(QStringLiteral("0.2%1").arg(seed));
    r.setSpacebefore(3 + seed);
    r.lineStart = r.forceBreak = r.misSpelled = true;
    r.setID(9);
    r.wordLength = 9;
    r.stepNumber = 70 + seed;
    return r;
}

// What a snapshot of everyField must be: the fourteen format fields kept, the seven others new.
charProps snapshotOf(int seed)
{
    charProps r = everyField(seed);
    // The fields reset from here on must not travel with a format copy. stepNumber is not among
    // them and keeps its seeded value.
    r.linenum = 0;
    r.lineStart = r.forceBreak = r.misSpelled = false;
    r.setID(noPageMark);
    r.wordLength = 0;
    return r;
}

QList<charProps> records(std::initializer_list<int> seeds)
{
    QList<charProps> out;
    for (int seed : seeds)
        out << everyField(seed);
    return out;
}

QList<charProps> snapshots(std::initializer_list<int> seeds)
{
    QList<charProps> out;
    for (int seed : seeds)
        out << snapshotOf(seed);
    return out;
}

} // namespace

TEST(EditorRecords, aSnapshotKeepsTheFourteenFormatFieldsOnANewRecord)
{
    const charProps source = everyField(1);
    EXPECT_EQ(fieldsOf(formatCopyOf(source)), fieldsOf(snapshotOf(1)));
    // A whole copy cleared beyond its format is the same format copy.
    QList<charProps> appended;
    // Must add exactly one record to the list, equal to what formatCopyOf returns.
    appendFormatCopy(appended, source);
    EXPECT_EQ(fieldsOf(appended), fieldsOf(QList<charProps>{formatCopyOf(source)}));

    // Every record takes snapshots of what it is given, never the caller's records themselves.
    QList<charProps> before = records({1, 2});
    const QList<charProps> after = records({3});
    Field field;
    // All four kinds of record get the same two lists, with two old formats and one new, so a
    // mix-up of the sides shows in the length as well.
    const ChangeAction change(&field, 4, QStringLiteral("ab"), QStringLiteral("c"), before, after, false, 0,
                              0);
    const StyleAction style(&field, 4, before, after);
    const FormatAction format(&field, 4, 2, before, after);
    const ElementAction element(&field, 4, QStringLiteral("ab"), QStringLiteral("c"), before, after, 0);
    // Altered only after the records exist. A record that still referred to the caller's list
    // would now show the margin "9.99" in its old style.
    before[0].bold = false;
    before[1].setLM(QStringLiteral("9.99"));
    for (const QList<charProps>* kept : {&change.oldStyle, &format.oldStyle, &element.oldStyle})
        EXPECT_EQ(fieldsOf(*kept), fieldsOf(snapshots({1, 2})));
    for (const QList<charProps>* kept : {&change.newStyle, &format.newStyle, &element.newStyle})
        EXPECT_EQ(fieldsOf(*kept), fieldsOf(snapshots({3})));
    EXPECT_EQ(fieldsOf(style.oldStyle), fieldsOf(snapshots({1, 2})));
    EXPECT_EQ(fieldsOf(style.newStyle), fieldsOf(snapshots({3})));
}

TEST(EditorRecords, theChangeConstructorsSetTheirFields)
{
    Field field;
    // Every number differs, so swapped arguments would show. Of the last two, the old start comes
    // first: 7 goes to oldStartPos and 3 to newStartPos.
    const ChangeAction full(&field, 12, QStringLiteral("old"), QStringLiteral("new"), {}, {}, true, 7, 3);
    EXPECT_EQ(full.sender, &field);
    EXPECT_EQ(full.pos, 12);
    EXPECT_EQ(full.oldContents.toString(), QStringLiteral("old"));
    EXPECT_EQ(full.newContents.toString(), QStringLiteral("new"));
    EXPECT_TRUE(full.isSelected);
    EXPECT_EQ(full.oldStartPos, 7);
    EXPECT_EQ(full.newStartPos, 3);
    EXPECT_TRUE(full.oldStyle.isEmpty() && full.newStyle.isEmpty());
    EXPECT_TRUE(full.paragraphFormats.isEmpty());
    EXPECT_EQ(full.ClassName(), QStringLiteral("ChangeAction"));

    // A widget can be created only once the test program has its QApplication.
    QStackedWidget panel;
    // This constructor keeps its number in oldContents, as a variant that reads back as an
    // integer. The position stays 0 and newContents stays unset.
    const ChangeAction popup(&field, 5, &panel, 2);
    EXPECT_EQ(popup.oldContents.toInt(), 5);
    EXPECT_EQ(popup.panel, &panel);
    EXPECT_EQ(popup.index, 2);
    EXPECT_EQ(popup.pos, 0);
    EXPECT_FALSE(popup.newContents.isValid());

    const ChangeAction contents(&field, QStringLiteral("a"), QStringLiteral("b"));
    EXPECT_EQ(contents.oldContents.toString(), QStringLiteral("a"));
    EXPECT_EQ(contents.newContents.toString(), QStringLiteral("b"));
    // This constructor also names the action; no argument supplies the name.
    EXPECT_EQ(contents.action, QStringLiteral("Contents"));
}

TEST(EditorRecords, aDragKeepsEveryRecordOfBothTexts)
{
    // The template record and three characters, before and after.
    FormatSnapshot before, after;
    // Index 0 is the template record, so a text of three characters has four formats. The offset
    // of 10 keeps the seeds of the new text apart from those of the old.
    for (int k = 0; k <= 3; ++k) {
        before.append(everyField(k));
        after.append(everyField(k + 10));
    }
    Field field;
    const DragAction drag(&field, 1, 3, QStringLiteral("abc"), QStringLiteral("bca"), before, after, 1, 1);
    // Fatal, because the checks below read index 3.
    ASSERT_EQ(drag.oldstyle.size(), 4);
    ASSERT_EQ(drag.newStyle.size(), 4);
    // The last old record and the first new one are compared, so a copy that drops the template or
    // the final character fails.
    EXPECT_EQ(fieldsOf(drag.oldstyle.at(3)), fieldsOf(snapshotOf(3)));
    EXPECT_EQ(fieldsOf(drag.newStyle.at(0)), fieldsOf(snapshotOf(10)));
}

TEST(EditorRecords, theInverseOfTheInverseIsTheRecord)
{
    Field field;
    struct Case
    {
        const char* name;
        // The record's fields, its inverse's, and its inverse's inverse's.
        std::function<std::array<QStringList, 3>()> fields;
    };
    // Serves the kinds whose inverse takes no argument. The static type of the record and of its
    // inverse picks the fieldsOf overload.
    const auto three = [](const auto& record, const auto& inverse) {
        return std::array<QStringList, 3>{fieldsOf(record), fieldsOf(*inverse),
                                          fieldsOf(*inverse->inverse())};
    };
    const Case cases[] = {
        {"text change",
         [&] {
             ChangeAction r(&field, 4, QStringLiteral("ab"), QStringLiteral("xyz"), records({1, 2}),
                            records({3, 4, 5}), true, 7, 3);
             // Two formats written in front of the text, replayed the other way in the reverse.
             r.paragraphFormats = {{4, 1, 2}, {9, 3, 3}};
             // The inverse of a text change takes an argument, so this case cannot use three. The
             // second call passes true, the value r was built with for isSelected.
             const auto inverse = r.inverse(false);
             return std::array<QStringList, 3>{fieldsOf(r), fieldsOf(*inverse),
                                               fieldsOf(*inverse->inverse(true))};
         }},
        {"drag",
         [&] {
             FormatSnapshot before, after;
             // Three formats for two characters, the template included. The old and new lengths, 1
             // and 2, differ so that an inverse has to exchange them.
             for (int k = 0; k <= 2; ++k) {
                 before.append(everyField(k));
                 after.append(everyField(k + 5));
             }
             const DragAction r(&field, 1, 2, QStringLiteral("ab"), QStringLiteral("ba"), before, after, 1,
                                2);
             return three(r, r.inverse());
         }},
        {"new paragraph",
         [&] {
             // The old side is empty in both text and formats, and must still be empty after two
             // reversals. The new text has three characters, one for each format.
             const ElementAction r(&field, 5, QString(), QStringLiteral("\r()"), {}, records({1, 2, 3}), 7);
             return three(r, r.inverse());
         }},
        {"paragraph format",
         [&] {
             FormatAction r(&field, 5, 9, records({1, 2}), records({3, 4}));
             // No constructor argument sets this, so it is assigned afterwards and must survive
             // both reversals.
             r.firstBreak = 2;
             return three(r, r.inverse());
         }},
        {"character style",
         [&] {
             const StyleAction r(&field, 5, records({1, 2}), records({3, 4}));
             return three(r, r.inverse());
         }},
        {"element formats",
         [&] {
             FormatElementsAction r(&field, 5, 2, {QStringLiteral("a"), QStringLiteral("b")},
                                    {QStringLiteral("c"), QStringLiteral("d")});
             // Sixteen different texts, so a summary that lands on the wrong element or the wrong
             // side is noticed.
             for (int element = 0; element < 8; ++element) {
                 r.oldSummary(element) = QStringLiteral("old%1").arg(element);
                 r.newSummary(element) = QStringLiteral("new%1").arg(element);
             }
             return three(r, r.inverse());
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto [record, inverse, twice] = c.fields();
        // Needed beside the check below: an inverse that merely copied the record would also give
        // the record back after two steps.
        EXPECT_NE(inverse, record);
        EXPECT_EQ(twice, record);
    }
}

TEST(EditorRecords, anElementFormatPacksAtFixedPlacesAndReadsBack)
{
    using Format = FormatElementsAction::ElementFormat;
    struct Case
    {
        Format format;
        // The order is alignment, line spacing, space before, return element, shortcut, then four
        // places for each margin. "012251.501.00" splits into 0, 1, 2, 2, 5, "1.50" and "1.00"; in
        // the second case the shortcut 12 makes the text one longer. An empty margin packs as
        // "0.00".
        QString packed;
        // The margins as they read back: the packed places, trimmed.
        QString left, right;
    };
    const Case cases[] = {
        {{.alignment = 0,
          .spaceBefore = 2,
          .lineSpacing = 1,
          .LM = "1.5",
          .RM = "1",
          .returnTo = 2,
          .shortcut = 5},
         QStringLiteral("012251.501.00"),
         "1.50",
         "1.00"},
        // A function-key shortcut takes two places; the margins still read from the end.
        {{.alignment = 1,
          .spaceBefore = 0,
          .lineSpacing = 2,
          .LM = "2.25",
          .RM = "0.75",
          .returnTo = 5,
          .shortcut = 12},
         QStringLiteral("1205122.250.75"),
         "2.25",
         "0.75"},
        {{.alignment = 3,
          .spaceBefore = 1,
          .lineSpacing = 0,
          .LM = "",
          .RM = "",
          .returnTo = 7,
          .shortcut = 21},
         QStringLiteral("3017210.000.00"),
         "0.00",
         "0.00"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.packed.toStdString());
        const QString packed = FormatElementsAction::pack(c.format);
        EXPECT_EQ(packed, c.packed);
        const Format back = FormatElementsAction::unpack(packed);
        EXPECT_EQ(back.alignment, c.format.alignment);
        EXPECT_EQ(back.lineSpacing, c.format.lineSpacing);
        EXPECT_EQ(back.spaceBefore, c.format.spaceBefore);
        EXPECT_EQ(back.returnTo, c.format.returnTo);
        EXPECT_EQ(back.shortcut, c.format.shortcut);
        // Margins are compared with their packed form, not with the input: "1.5" goes in and
        // "1.50" comes back.
        EXPECT_EQ(back.LM, c.left);
        EXPECT_EQ(back.RM, c.right);
    }
    // The other fields keep their defaults. Four single digits, two for the shortcut and four for
    // each margin make 14; a shortcut of one digit would give 13.
    FormatElementsAction::ElementFormat twoDigitShortcut;
    twoDigitShortcut.shortcut = 12;
    EXPECT_EQ(FormatElementsAction::pack(twoDigitShortcut).size(), 14);
}

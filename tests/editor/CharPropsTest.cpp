#include "EditorTestSupport.h"

#include "editor/CanvasField.h"
#include "editor/ElementTable.h"
#include "editor/RecordEdits.h"
#include "support/StoredFormat.h"

#include <gtest/gtest.h>

#include <functional>

using namespace EditorTestSupport;

namespace {

QString breaksOf(const CanvasFieldModel& field)
{
    QString pattern;
    for (int i = 1; i <= field.propsBound(); ++i)
        pattern += field.characterFields(i).isLineBreak ? QLatin1Char('1') : QLatin1Char('0');
    return pattern;
}

// Outside the classes that own edits the records are read, never written, and a record read by its index
// gives its character fields alone: a paragraph's format is read through the paragraph, and a record whole
// only by the reader that says it is for a copy.
template <typename Field>
concept readsCharacterFields = requires(const Field& field)
{
    field.characterFields(1).bold;
};
template <typename Field>
concept readsParagraphFieldsOffARecord = requires(const Field& field)
{
    field.characterFields(1).element();
};
// Not even a record copied whole reads out its paragraph's fields: the copy keeps them for the copy.
template <typename Field>
concept readsParagraphFieldsOffAWholeRecord = requires(const Field& field)
{
    field.wholeRecord(1).element();
};
template <typename Field>
concept reachesTheStore = requires(const Field& field)
{
    field.props;
};
template <typename Field>
concept writesParagraphFields = requires(Field& field)
{
    field.wholeRecord(1).setElement(1);
};
template <typename Field>
concept writesCharacterFields = requires(Field& field)
{
    field.characterFields(1).bold = true;
};
template <typename Field>
concept changesRecords = requires(Field& field)
{
    field.wholeRecords().remove(1, 1);
};
template <typename Field>
constexpr bool readsOnly =
    readsCharacterFields<Field> && !readsParagraphFieldsOffARecord<Field> &&
    !readsParagraphFieldsOffAWholeRecord<Field> && !reachesTheStore<Field> &&
    !writesParagraphFields<Field> && !writesCharacterFields<Field> && !changesRecords<Field>;
static_assert(readsOnly<CanvasFieldModel> && readsOnly<CanvasField>);

// A paragraph's format, read through the paragraph, is the table's entry: its paragraph fields alone, to
// read; no character field comes with it, and a format is given through the setter as the table keeps it,
// neither written in place nor taken off a record.
template <typename Field>
concept readsParagraphFormats = requires(const Field& field)
{
    field.paragraphFormatAt(1).element;
    field.paragraphFormatAt(1).LM;
};
template <typename Field>
concept readsCharacterFieldsOffAFormat = requires(const Field& field)
{
    field.paragraphFormatAt(1).bold;
};
template <typename Field>
concept writesAFormatInPlace = requires(Field& field)
{
    field.paragraphFormatAt(1).element = 1;
};
template <typename Field>
concept setsAFormatFromARecord = requires(Field& field, const charProps& record)
{
    field.setParagraphFormatAt(1, record);
};
template <typename Field>
constexpr bool readsFormatsOnly = readsParagraphFormats<Field> && !readsCharacterFieldsOffAFormat<Field> &&
                                  !writesAFormatInPlace<Field> && !setsAFormatFromARecord<Field>;
static_assert(readsFormatsOnly<CanvasFieldModel> && readsFormatsOnly<CanvasField>);

// The classes that own edits write a record's character fields where it stands; its paragraph fields, and
// a whole record that carries them, are not one index away from any of them.
template <typename Edits>
concept writesCharactersInPlace = requires(Edits edits)
{
    edits[1].bold = true;
    edits[1].setID(1);
};
template <typename Edits>
concept setsElementInPlace = requires(Edits edits)
{
    edits[1].setElement(1);
};
template <typename Edits>
concept setsFormatsInPlace = requires(Edits edits)
{
    edits[1].setSharedFormats(0);
};
template <typename Edits>
concept assignsInPlace = requires(Edits edits, const charProps& record)
{
    edits[1] = record;
};
static_assert(writesCharactersInPlace<RecordEdits> && !setsElementInPlace<RecordEdits> &&
              !setsFormatsInPlace<RecordEdits> && !assignsInPlace<RecordEdits>);

// One edit: the text before, how the caller changes text and caret, and what the records show after.
struct EditCase
{
    const char* name;
    bool script;
    QString before;
    std::function<void(CanvasFieldModel&)> prepare; // paragraph formats, selection, modes
    std::function<void(CanvasFieldModel&)> edit;    // writes Text and SelStart, calls buildCharProps
    QString breaks;                                 // isLineBreak of every record after the edit
    int checked;                                    // a record whose paragraph fields are checked
    int element;
    int spaceBefore;
    float lineSpacing;
    QString lm;
};

void insertAt(CanvasFieldModel& f, int position, const QString& typed)
{
    QString text = f.Text();
    text.replace(position - 1, f.TextSelected ? f.SelLength : 0, typed);
    f.setTextValue(text);
    f.SelStart = position + static_cast<int>(typed.size());
    f.buildCharProps(typed, QStringLiteral("add"));
}

void deleteAt(CanvasFieldModel& f, int position, int count)
{
    QString text = f.Text();
    text.remove(position - 1, count);
    f.setTextValue(text);
    f.SelStart = position;
    f.buildCharProps(QString(), QStringLiteral("delete"));
}

} // namespace

TEST(CharProps, emptyFieldRecord)
{
    for (const bool script : {false, true}) {
        SCOPED_TRACE(script);
        const auto field = makeModel(script);
        ASSERT_EQ(field->propsBound(), 1);
        const charProps& r = field->wholeRecord(1);
        EXPECT_TRUE(r.isLineBreak);
        EXPECT_EQ(r.linenum, 1);
        EXPECT_EQ(r.stepNumber, 1);
        EXPECT_EQ(storedFormat(r).LM, QStringLiteral("0.00"));
        EXPECT_EQ(storedFormat(r).RM, QStringLiteral("0.00"));
        EXPECT_EQ(storedFormat(r).element, script ? ElementTable::SceneHeading : ElementTable::General);
    }
}

TEST(CharProps, buildCharPropsKeepsRecordsParallel)
{
    const auto none = [](CanvasFieldModel&) {};
    const auto indentedFirstParagraph = [](CanvasFieldModel& f) {
        RecordEdits(f).paragraphRecord(1).setAlignment(2);
        RecordEdits(f).paragraphRecord(1).setLM(QStringLiteral("1.00"));
    };
    const auto actionParagraphs = [](CanvasFieldModel& f) {
        setParagraph(f, 1, ElementTable::Action);
        if (f.propsBound() >= 3 && f.Text().at(2) == QChar(13))
            setParagraph(f, 3, ElementTable::Character);
    };
    const auto selectAll = [](CanvasFieldModel& f) {
        f.TextSelected = true;
        f.SelStart = 1;
        f.SelLength = f.textLength();
    };
    const EditCase cases[] = {
        {"first character replaces the empty record", false, "", none,
         [](CanvasFieldModel& f) { insertAt(f, 1, "x"); }, "1", 1, 0, 0, 0, "0.00"},
        {"Return in an ordinary paragraph takes its format without spacing", false, "abcd",
         indentedFirstParagraph, [](CanvasFieldModel& f) { insertAt(f, 3, "\r"); }, "10100", 3, 0, 0, 0,
         "1.00"},
        {"Return inside a script paragraph takes the element's spacing", true, "abcd", actionParagraphs,
         [](CanvasFieldModel& f) { insertAt(f, 3, "\r"); }, "10100", 3, ElementTable::Action, 1, 1, "0.00"},
        {"Return at a script paragraph's end takes the next paragraph's format", true, "ab\rcd",
         actionParagraphs, [](CanvasFieldModel& f) { insertAt(f, 3, "\r"); }, "101100", 3,
         ElementTable::Character, 1, 1, "0.00"},
        {"a letter typed in front of the text becomes the paragraph holder", false, "bc", none,
         [](CanvasFieldModel& f) { insertAt(f, 1, "a"); }, "100", 1, 0, 0, 0, "0.00"},
        {"typing over the whole text cuts to one record", false, "abc", selectAll,
         [](CanvasFieldModel& f) { insertAt(f, 1, "x"); }, "1", 1, 0, 0, 0, "0.00"},
        {"deleting the whole text keeps one record", true, "abc", selectAll,
         [](CanvasFieldModel& f) { deleteAt(f, 1, 3); }, "1", 1, ElementTable::SceneHeading, 1, 1, "0.00"},
        {"deleting the only character leaves a fresh record", false, "a", none,
         [](CanvasFieldModel& f) { deleteAt(f, 1, 1); }, "1", 1, 0, 0, 0, "0.00"},
        {"overtype replaces the record at the caret", false, "abc",
         [](CanvasFieldModel& f) { f.OverType = true; },
         [](CanvasFieldModel& f) {
             f.setTextValue(QStringLiteral("axc"));
             f.SelStart = 3;
             f.buildCharProps(QStringLiteral("x"), QStringLiteral("add"));
         },
         "100", 1, 0, 0, 0, "0.00"},
    };
    for (const EditCase& c : cases) {
        SCOPED_TRACE(c.name);
        const auto field = makeModel(c.script);
        load(*field, c.before);
        field->SelStart = 1;
        c.prepare(*field);
        c.edit(*field);
        EXPECT_EQ(breaksOf(*field), c.breaks);
        EXPECT_EQ(field->propsBound(), std::max<int>(field->textLength(), 1));
        const charProps& r = field->wholeRecord(c.checked);
        EXPECT_EQ(storedFormat(r).element, c.element);
        EXPECT_EQ(storedFormat(r).spacebefore, c.spaceBefore);
        EXPECT_EQ(storedFormat(r).linespacing, c.lineSpacing);
        EXPECT_EQ(storedFormat(r).LM, c.lm);
    }
}

TEST(CharProps, typingStyleAndSideEffects)
{
    const auto field = makeModel(false);
    field->SelBold = true;
    insertAt(*field, 1, QStringLiteral("abc"));
    // With a typing style the first record still holds the paragraph, in the typing style.
    EXPECT_EQ(breaksOf(*field), QStringLiteral("100"));
    EXPECT_TRUE(field->characterFields(1).bold);
    EXPECT_TRUE(field->characterFields(1).hasStyle);
    EXPECT_TRUE(field->characterFields(3).bold);

    insertAt(*field, 4, QStringLiteral("\r"));
    EXPECT_TRUE(field->linebreak);
    EXPECT_FALSE(field->characterFields(4).bold) << "a paragraph break takes the plain style";

    field->TextSelected = true;
    field->SelStart = 1;
    field->SelLength = field->textLength();
    deleteAt(*field, 1, field->textLength());
    EXPECT_TRUE(field->saveAllSteps);
}

TEST(CharProps, scriptDeleteOfFirstCharacterKeepsFollowingElement)
{
    const auto field = makeModel(true);
    load(*field, QStringLiteral("a\rbc"));
    setParagraph(*field, 1, ElementTable::Action);
    setParagraph(*field, 2, ElementTable::Dialogue);
    RecordEdits(*field).paragraphRecord(1).setAlignment(1);
    deleteAt(*field, 1, 1);
    EXPECT_EQ(storedFormat(field->wholeRecord(1)).element, ElementTable::Dialogue);
    EXPECT_EQ(storedFormat(field->wholeRecord(1)).alignment, 1);
    EXPECT_TRUE(field->ForcesetStyle);
}

TEST(CharProps, fullScriptEditsRecordTheirStep)
{
    const auto field = makeModel(true);
    load(*field, QStringLiteral("abcd"));
    field->FullContentMode = true;
    for (int i = 1; i <= 4; ++i)
        RecordEdits(*field)[i].stepNumber = i <= 2 ? 3 : 4;
    field->TextSelected = true;
    field->SelStart = 2;
    field->SelLength = 2;
    deleteAt(*field, 2, 2);
    EXPECT_EQ(field->stepsEdited.Keys(), (QStringList{QStringLiteral("3"), QStringLiteral("4")}));
}

#include "TypingFieldHost.h"

#include "app/UnicodeStuff.h"
#include "editor/CanvasFieldGlobalsEditor.h"
#include "editor/CaseRules.h"
#include "editor/RecordEdits.h"
#include "platform/FlagGuard.h"
#include "platform/RuntimeException.h"
#include "support/StoredFormat.h"
#include "undo/FormatAction.h"
#include "undo/StyleAction.h"
#include "undo/UndoStack.h"

#include <QApplication>
#include <QRandomGenerator>
#include <QSignalSpy>

#include <gtest/gtest.h>

namespace {

constexpr ColorValue red = 0xFF0000;
constexpr ColorValue blue = 0x0000FF;

// A typing host whose field has Styled on, without which the bold toggle is refused. The helpers
// write records directly, past the undo stack, so that a test can start from a given style with no
// entries.
struct StyledHost : TypingFieldHost
{
    StyledHost() : TypingFieldHost([](CanvasField& f) { f.Styled = true; }) {}

    CanvasField& f() { return *field; }

    // Keeps the rule that a record with a visible style has hasStyle set. Only bold and colour are
    // weighed here, so a record that is to be italic as well needs its flag set by the test
    // itself.
    void bold(int position, bool on = true)
    {
        RecordEdits(f())[position].bold = on;
        RecordEdits(f())[position].hasStyle = on || f().characterFields(position).textcolor != f().TextColor;
    }

    void select(int start, int length)
    {
        f().setSelection(start, length, false);
        f().formatting().checkStyle();
    }

    // The stack's index points at the entry the next Undo takes and is -1 when there is none.
    // After an Undo this therefore names the entry before, not the last one in the list.
    QString entryText()
    {
        UndoStack& stack = uMgr();
        return stack.index >= 0 ? stack.actions[stack.index]->menuText : QString();
    }

    int entries() { return static_cast<int>(uMgr().actions.size()); }
};

// Takes copies, so the list stays as a snapshot while later commands change the field.
QList<charProps> records(const CanvasField& f)
{
    QList<charProps> all;
    for (int k = 1; k <= f.propsBound(); ++k)
        all.append(formatCopyOf(f.wholeRecord(k)));
    return all;
}

// Compares styles, paragraph formats and break flags, but no line numbers or other layout marks.
// Lists of different length are unequal at once, which also keeps the index within both.
bool sameFormats(const QList<charProps>& a, const QList<charProps>& b)
{
    if (a.size() != b.size())
        return false;
    for (qsizetype k = 0; k < a.size(); ++k) {
        const charProps& x = a[k];
        const charProps& y = b[k];
        if (!sameStoredFormat(x, y) || x.bold != y.bold || x.italic != y.italic ||
            x.underline != y.underline || x.textcolor != y.textcolor || x.strikeout != y.strikeout ||
            x.hasStyle != y.hasStyle || x.isLineBreak != y.isLineBreak || x.stepNumber != y.stepNumber)
            return false;
    }
    return true;
}

} // namespace

// --- the typing style ---

TEST(TypingStyle, followsTheCharacterBeforeTheCaretInsideALine)
{
    StyledHost host;
    host.load(QStringLiteral("abc def"), 1);
    host.bold(2);
    // A caret at 3 stands before the third character, so the typing style comes from record 2.
    host.f().updateCharPos(3, false); // after the bold "b"
    EXPECT_TRUE(host.f().SelBold);
    host.f().updateCharPos(4, false); // after the plain "c"
    EXPECT_FALSE(host.f().SelBold);
}

TEST(TypingStyle, anEmptyParagraphWalksBackToTheLastCharacterBeforeIt)
{
    StyledHost host;
    // The text is a, b, break, break, c, d. At position 4 the record before the caret is itself a
    // break, so the search goes on back to "b" at 2.
    host.load(para(QStringLiteral("ab||cd")), 1);
    host.bold(2);
    host.f().updateCharPos(4, false); // the caret on the empty paragraph's break
    EXPECT_TRUE(host.f().SelBold);
    host.bold(2, false);
    // The caret has not moved, so without this flag setStyle would put its saved copy back and
    // miss that record 2 is now plain.
    host.f().ForcesetStyle = true;
    host.f().formatting().setStyle();
    EXPECT_FALSE(host.f().SelBold);
}

TEST(TypingStyle, anUnmovedCaretPutsTheSavedCopyBackWithoutNotifying)
{
    StyledHost host;
    host.load(QStringLiteral("abc"), 2);
    host.f().SelBold = true; // a command's change without a selection, caret unmoved
    QSignalSpy changes(host.field, &CanvasField::SelChange);
    // With the caret where it was and no force flag, setStyle takes the saved style instead of
    // reading the records. The change to SelBold is lost, and no signal goes out.
    host.f().formatting().setStyle();
    EXPECT_FALSE(host.f().SelBold);
    EXPECT_EQ(changes.count(), 0);
}

TEST(TypingStyle, whileTypingTheNotificationWaitsForTheRedraw)
{
    StyledHost host;
    host.load(QStringLiteral("abc"), 2);
    QSignalSpy changes(host.field, &CanvasField::SelChange);
    // The style is worked out at once, but during typing the signal is held back and only noted in
    // selChangeUpdate, so listeners are not called for a state that is not drawn yet.
    host.f().editPass().typing = true;
    host.f().ForcesetStyle = true;
    host.f().formatting().setStyle();
    host.f().editPass().typing = false;
    EXPECT_EQ(changes.count(), 0);
    EXPECT_TRUE(host.f().editPass().selChangeUpdate);
}

TEST(TypingStyle, loadsTheCaretParagraphFormatFromItsBreak)
{
    StyledHost host;
    host.load(para(QStringLiteral("ab|cd")), 1);
    // Record 3 is the break that opens "cd". A caret at 5, inside that paragraph, must bring its
    // format into the Sel values, although the record next to the caret holds none of it.
    charProps& second = RecordEdits(host.f()).paragraphRecord(3);
    second.setAlignment(2);
    second.setSpacebefore(1);
    second.setLinespacing(2);
    second.setLM(QStringLiteral("1.25"));
    second.setRM(QStringLiteral("0.50"));
    host.f().updateCharPos(5, false);
    EXPECT_EQ(host.f().SelAlignment, 2);
    EXPECT_EQ(host.f().SelSpaceBefore, 1);
    EXPECT_EQ(host.f().SelLineSpacing, 2);
    EXPECT_EQ(host.f().SelLM, QStringLiteral("1.25"));
    EXPECT_EQ(host.f().SelRM, QStringLiteral("0.50"));
}

TEST(CheckStyle, keepsWhatEveryStyledCharacterShares)
{
    StyledHost host;
    host.load(para(QStringLiteral("abcd|e")), 1);
    CanvasField& f = host.f();
    // Record 1 is bold and italic, record 2 only bold, so bold is shared and italic is not.
    RecordEdits(f)[1].bold = RecordEdits(f)[1].italic = RecordEdits(f)[1].hasStyle = true;
    host.bold(2);
    host.select(1, 2);
    EXPECT_TRUE(f.SelBold);
    EXPECT_FALSE(f.SelItalic);

    RecordEdits(f)[3].textcolor = red;
    RecordEdits(f)[3].hasStyle = true;
    RecordEdits(f)[4].textcolor = blue;
    RecordEdits(f)[4].hasStyle = true;
    host.select(3, 2);
    // Red and blue have no colour in common, so the selection falls back to the field's own text
    // colour.
    EXPECT_EQ(f.SelColor, f.TextColor);

    // A plain styled record at 1 does not count; the next styled one decides.
    RecordEdits(f).replace(1, f.wholeRecord(2));
    // The copy from record 2 brought its hasStyle along, so record 1 now claims a style but shows
    // none. It also brought a cleared break flag, which must be set again because the first record
    // always opens a paragraph.
    RecordEdits(f)[1].bold = false;
    RecordEdits(f)[1].isLineBreak = true;
    RecordEdits(f)[2].italic = true;
    host.select(1, 2);
    EXPECT_TRUE(f.SelBold);
    EXPECT_TRUE(f.SelItalic);
}

TEST(CheckStyle, anUnstyledLetterMakesItPlainAndBreaksAloneChangeNothing)
{
    StyledHost host;
    host.load(para(QStringLiteral("ab||c")), 1);
    CanvasField& f = host.f();
    // Once an unstyled letter is met, the selection takes the field's own settings: bold goes off,
    // while strikeout comes on because the field has it on.
    f.StrikeOut = true;
    host.bold(1);
    host.select(1, 2);
    EXPECT_FALSE(f.SelBold);
    EXPECT_TRUE(f.SelStrikeOut);

    f.SelBold = true;
    f.setSelection(3, 2, false);
    f.formatting().checkStyle();
    EXPECT_TRUE(f.SelBold);
}

// --- the style frame ---

TEST(StyleFrame, setsOneValueOverTheSelectionAndUndoesByName)
{
    StyledHost host;
    host.load(QStringLiteral("abc"), 1);
    host.bold(2);
    host.select(1, 3);
    QSignalSpy modified(host.field, &CanvasField::FieldModified);
    // Only the middle letter is bold, so SelBold is false and the first toggle turns bold on for
    // the whole range. The second finds it on and clears it.
    host.f().ToggleSelectionBold();
    for (int k = 1; k <= 3; ++k)
        EXPECT_TRUE(host.f().characterFields(k).bold) << k;
    EXPECT_TRUE(host.f().SelBold);
    EXPECT_EQ(host.entryText(), QStringLiteral("Bold"));
    EXPECT_EQ(modified.count(), 1);

    host.f().ToggleSelectionBold();
    for (int k = 1; k <= 3; ++k)
        EXPECT_FALSE(host.f().characterFields(k).bold) << k;

    // The first Undo takes back the second toggle, and the entry now on top is again named "Bold".
    // The next one restores the mixed state, so the entry must hold a style for each character and
    // not one value for the range.
    host.uMgr().Undo();
    for (int k = 1; k <= 3; ++k)
        EXPECT_TRUE(host.f().characterFields(k).bold) << k;
    EXPECT_EQ(host.f().SelStart, 1);
    EXPECT_EQ(host.f().SelLength, 3);
    EXPECT_EQ(host.entryText(), QStringLiteral("Bold"));
    host.uMgr().Undo();
    EXPECT_FALSE(host.f().characterFields(1).bold);
    EXPECT_TRUE(host.f().characterFields(2).bold);
}

TEST(StyleFrame, membersLeaveBreaksAfterOneAloneAndKeepTheStyleRule)
{
    struct Member
    {
        const char* name;
        std::function<void(CanvasField&)> run;
        std::function<bool(const charProps&)> changed;
    };
    // Each row pairs a command with a test for the value it writes; the name must match the menu
    // text of the undo entry.
    const QList<Member> members = {
        {"Italic", [](CanvasField& f) { f.ToggleSelectionItalic(); },
         [](const charProps& r) { return r.italic; }},
        {"Underline", [](CanvasField& f) { f.ToggleSelectionUnderline(); },
         [](const charProps& r) { return r.underline; }},
        {"Strikeout", [](CanvasField& f) { f.ToggleSelectionStrikeOut(); },
         [](const charProps& r) { return r.strikeout; }},
        {"Text Color", [](CanvasField& f) { f.SetSelColor(red); },
         [](const charProps& r) { return r.textcolor == red; }},
    };
    for (const Member& m : members) {
        StyledHost host;
        host.load(para(QStringLiteral("ab|cd")), 1);
        host.select(1, 5);
        m.run(host.f());
        EXPECT_EQ(host.entryText(), QLatin1String(m.name));
        // The break at 3 stays plain. Position 1 also opens a paragraph but holds a letter, so it
        // is styled like the others.
        for (int k : {1, 2, 4, 5}) {
            EXPECT_TRUE(m.changed(host.f().wholeRecord(k))) << m.name << k;
            EXPECT_TRUE(host.f().characterFields(k).hasStyle) << m.name << k;
        }
        EXPECT_FALSE(m.changed(host.f().wholeRecord(3))) << m.name;
        EXPECT_FALSE(host.f().characterFields(3).hasStyle) << m.name;
        auto style = std::dynamic_pointer_cast<StyleAction>(host.uMgr().actions.back());
        ASSERT_TRUE(style);
        // The entry keeps five old styles, the untouched break's too, so its list lines up with
        // the selected range position by position.
        EXPECT_EQ(style->oldStyle.size(), 5);
    }
}

TEST(StyleFrame, aBoldRedCharacterUnboldedKeepsItsStyle)
{
    StyledHost host;
    host.load(QStringLiteral("ab"), 1);
    RecordEdits(host.f())[1].textcolor = red;
    host.bold(1);
    host.bold(2);
    host.select(1, 2);
    // Clearing bold must look at what else the record shows. The first letter is still red and
    // keeps hasStyle; the second has nothing left and loses it.
    host.f().ToggleSelectionBold();
    EXPECT_TRUE(host.f().characterFields(1).hasStyle);
    EXPECT_FALSE(host.f().characterFields(2).hasStyle);
}

TEST(StyleFrame, withoutASelectionOnlyTheTypingStyleChanges)
{
    StyledHost host;
    host.load(QStringLiteral("abc"), 2);
    QSignalSpy modified(host.field, &CanvasField::FieldModified);
    // With nothing selected the command changes only what will be typed next. FieldModified is
    // still sent, but there is no entry to undo.
    host.f().ToggleSelectionItalic();
    EXPECT_TRUE(host.f().SelItalic);
    EXPECT_EQ(host.entries(), 0);
    EXPECT_EQ(modified.count(), 1);
    EXPECT_FALSE(host.f().characterFields(1).italic);
}

TEST(StyleFrame, anEmptyFieldKeepsTheNewValueInTheSavedStyle)
{
    StyledHost host;
    host.load(QString(), 1);
    QSignalSpy modified(host.field, &CanvasField::FieldModified);
    host.f().ToggleSelectionUnderline();
    host.f().SetSelColor(blue);
    // In an empty field the new values go into the saved copy as well. setStyle puts that copy
    // back when the caret has not moved, so they would be lost at the next click if only the Sel
    // values changed.
    EXPECT_TRUE(host.f().lastunderline);
    EXPECT_EQ(host.f().lastcolor, blue);
    EXPECT_EQ(modified.count(), 0);
    host.f().formatting().setStyle(); // a click into the empty field keeps them
    EXPECT_TRUE(host.f().SelUnderline);
}

TEST(StyleFrame, refusedCommandsChangeNothing)
{
    StyledHost host;
    host.load(QStringLiteral("abc"), 1);
    host.select(1, 3);
    // ReadOnly stops the toggle, the colour and PlainText alike. Styled off stops only the toggle
    // of these two commands, which the colour change at the end shows.
    host.f().ReadOnly = true;
    host.f().ToggleSelectionBold();
    host.f().SetSelColor(red);
    host.f().formatting().PlainText();
    host.f().ReadOnly = false;
    host.f().Styled = false;
    host.f().ToggleSelectionBold();
    EXPECT_FALSE(host.f().characterFields(1).bold);
    EXPECT_FALSE(host.f().SelBold);
    EXPECT_EQ(host.entries(), 0);
    host.f().SetSelColor(red); // colour needs no Styled
    EXPECT_EQ(host.f().characterFields(1).textcolor, red);
}

TEST(PlainText, clearsEveryRecordAndRecordsEvenWithoutASelection)
{
    StyledHost host;
    host.load(para(QStringLiteral("ab|c")), 1);
    for (int k = 1; k <= 4; ++k)
        host.bold(k);
    host.select(1, 4);
    host.f().formatting().PlainText();
    // The break at 3 was made bold too and must come out plain, unlike under the single style
    // toggles, which pass over it.
    for (int k = 1; k <= 4; ++k)
        EXPECT_FALSE(host.f().characterFields(k).hasStyle || host.f().characterFields(k).bold) << k;
    EXPECT_EQ(host.entryText(), QStringLiteral("Plain Text"));

    host.f().DeselectText();
    host.f().updateCharPos(2, false);
    QSignalSpy changes(host.field, &CanvasField::SelChange);
    // Without a selection there are no records to clear, yet an entry with an empty list of old
    // styles is added and SelChange is sent once.
    host.f().formatting().PlainText();
    auto style = std::dynamic_pointer_cast<StyleAction>(host.uMgr().actions.back());
    ASSERT_TRUE(style);
    EXPECT_TRUE(style->oldStyle.isEmpty());
    EXPECT_EQ(host.entries(), 2);
    EXPECT_EQ(changes.count(), 1);
}

TEST(StyleFrame, failuresCarryTheirTrailsAndLeaveNoFlagSet)
{
    StyledHost host;
    host.load(QStringLiteral("abc"), 1);
    // Slots in the same thread run inside the emit, so this exception surfaces in the middle of
    // the command that sent the signal.
    const auto fail = [] { throw RuntimeException(QStringLiteral("owner failed")); };
    QObject::connect(host.field, &CanvasField::FieldModified, host.field, fail);
    QObject::connect(host.field, &CanvasField::TextChange, host.field, fail);
    const QList<std::pair<std::function<void()>, const char*>> rows = {
        {[&] { host.f().SetSelColor(red); }, "CanvasField.setSelColor"},
        {[&] { host.f().ToggleSelectionStrikeOut(); }, "CanvasField.ToggleSelectionStrikeout"},
        {[&] { host.f().formatting().TitleCase(); }, "CanvasField.TitleCase"},
        {[&] { host.f().setSpaceBefore(host.f().SelSpaceBefore + 1); }, "CanvasField.setSpaceBefore"},
    };
    for (const auto& [run, trail] : rows) {
        host.select(1, 3);
        try {
            run();
            ADD_FAILURE() << trail;
        } catch (const RuntimeException& e) {
            EXPECT_TRUE(e.Message.endsWith(QLatin1String(trail))) << e.Message.toStdString();
        }
        // A flag left set after a failure would still be in force for the next command, so all
        // three have to be down again even though the command did not finish.
        EXPECT_FALSE(host.f().editPass().dataChange) << trail;
        EXPECT_FALSE(host.f().editPass().noRenderAction) << trail;
        EXPECT_FALSE(host.f().undo().formatCall) << trail;
    }
}

// --- the case commands ---

TEST(CaseRules, titleCaseRows)
{
    // The outcome depends on the surroundings and not only on the letter before. The letter after
    // an apostrophe is raised in "john's" but not in "NASA's", and of two long dashes only the
    // first raises its successor. An exclamation mark starts no word. Any change to the rule has
    // to keep these rows as they stand.
    const QList<std::pair<QString, QString>> rows = {
        {QStringLiteral("the lord of the rings"), QStringLiteral("The Lord Of The Rings")},
        {QStringLiteral("NASA's LAUNCH pad"), QStringLiteral("Nasa's Launch Pad")},
        {QStringLiteral("john's"), QStringLiteral("John'S")},
        {QStringLiteral("the 'S curve"), QStringLiteral("The 's Curve")},
        {QStringLiteral("mary-jane, e.g. this"), QStringLiteral("Mary-Jane, E.G. This")},
        {QStringLiteral("a(b)c [x]y"), QStringLiteral("A(B)c [X]y")},
        {QStringLiteral("hello world!again"), QStringLiteral("Hello World!again")},
        {QStringLiteral("he said \u201Chi there\u201D twice"),
         QStringLiteral("He Said \u201CHi There\u201D Twice")},
        {QStringLiteral("he said\u201Chi\u201Dthere"), QStringLiteral("He Said\u201CHi\u201Dthere")},
        {QStringLiteral("don\u2019t say \u201Chi\u201Dthere"),
         QStringLiteral("Don\u2019T Say \u201CHi\u201DThere")},
        {QStringLiteral("don't say \u201Chi\u201Dthere"), QStringLiteral("Don'T Say \u201CHi\u201Dthere")},
        {QStringLiteral("ab\u2014cd\u2014ef"), QStringLiteral("Ab\u2014Cd\u2014ef")},
        {QStringLiteral("3rd street"), QStringLiteral("3rd Street")},
        {QStringLiteral("mcDONALD"), QStringLiteral("Mcdonald")},
        {QStringLiteral("\u00E9lan vital"), QStringLiteral("\u00C9lan Vital")},
    };
    for (const auto& [from, to] : rows)
        EXPECT_EQ(CaseRules::title(from).text, to) << from.toStdString();
}

TEST(CaseRules, toggleCase)
{
    // A letter takes its capital form if that differs, and otherwise its small form; digits stay.
    // The sharp s is kept as it is.
    const QList<std::pair<QString, QString>> rows = {
        {QStringLiteral("Hello World 42"), QStringLiteral("hELLO wORLD 42")},
        {QStringLiteral("O'Neil-Smith"), QStringLiteral("o'nEIL-sMITH")},
        {QStringLiteral("\u00DF"), QStringLiteral("\u00DF")},
        {QStringLiteral("\u00E9\u00C9"), QStringLiteral("\u00C9\u00E9")},
        {QStringLiteral("\u0131"), QStringLiteral("I")},
    };
    for (const auto& [from, to] : rows)
        EXPECT_EQ(CaseRules::toggle(from).text, to) << from.toStdString();
    // The ligature turns into two letters, so the result is longer than the source. pieceLengths
    // tells how many characters each source character became, here 1 and 2, which is what lets the
    // field match records to text. Plain upper keeps the ligature, since it takes no longer forms.
    const CaseMapping ligature = CaseRules::toggle(QStringLiteral("a\uFB01"));
    EXPECT_EQ(ligature.text, QStringLiteral("AFI"));
    EXPECT_EQ(ligature.pieceLengths, QList<int>({1, 2}));
    EXPECT_EQ(CaseRules::upper(QStringLiteral("\u00DF\uFB01")).text, QStringLiteral("\u00DF\uFB01"));
}

// Every ASCII character, met more than once among characters beyond ASCII, re-cased as the case tables
// map it alone.
TEST(CaseRules, everyAsciiCharacterMapsAsTheTablesMapIt)
{
    QString ascii;
    // Starts at 1 to leave out the null character.
    for (char16_t unit = 1; unit < 128; ++unit)
        ascii += QChar(unit);
    const QString text = ascii + QStringLiteral("\u00E9\u00DF\uFB01") + ascii + QStringLiteral("\u0131");
    QString upper, lower;
    for (const QChar c : text) {
        const QString character(c);
        const QString upperForm = UnicodeStuff::Upper(character);
        const QString lowerForm = UnicodeStuff::Lower(character);
        // A form of more than one character is not taken and the source character stands, so upper
        // and lower keep the text's length.
        upper += upperForm.size() == 1 ? upperForm : character;
        lower += lowerForm.size() == 1 ? lowerForm : character;
    }
    EXPECT_EQ(CaseRules::upper(text).text, upper);
    EXPECT_EQ(CaseRules::lower(text).text, lower);
    const QString twice = ascii + ascii;
    const CaseMapping toggled = CaseRules::toggle(twice);
    for (qsizetype k = 0; k < twice.size(); ++k) {
        const QString character = twice.mid(k, 1);
        const QString upperForm = UnicodeStuff::Upper(character);
        // A character whose capital form equals itself is already a capital or has no case, so its
        // small form is expected.
        EXPECT_EQ(toggled.text.mid(k, 1),
                  upperForm == character ? UnicodeStuff::Lower(character) : upperForm);
    }
    EXPECT_EQ(toggled.pieceLengths, QList<int>(toggled.text.size(), 1));
}

TEST(CaseFrame, keepsEachCharactersStyleAndSelectsTheRangeAgain)
{
    StyledHost host;
    host.load(QStringLiteral("xaBcx"), 1);
    CanvasField& f = host.f();
    // Three neighbouring letters get three different styles, so a record shifted by one place
    // would show up in the comparison.
    host.bold(2);
    RecordEdits(f)[3].italic = RecordEdits(f)[3].hasStyle = true;
    RecordEdits(f)[4].textcolor = red;
    RecordEdits(f)[4].hasStyle = true;
    const QList<charProps> before = records(f);
    host.select(2, 3);
    QSignalSpy changes(host.field, &CanvasField::TextChange);
    f.formatting().Uppercase();
    EXPECT_EQ(f.Text(), QStringLiteral("xABCx"));
    EXPECT_TRUE(sameFormats(records(f), before));
    EXPECT_EQ(f.SelStart, 2);
    EXPECT_EQ(f.SelLength, 3);
    EXPECT_TRUE(f.TextSelected);
    // The range is replaced in one go: one TextChange, and the flags that hold back drawing during
    // the change are down again afterwards.
    EXPECT_EQ(changes.count(), 1);
    EXPECT_EQ(host.entryText(), QStringLiteral("Uppercase"));
    EXPECT_FALSE(f.editPass().dataChange);
    EXPECT_FALSE(f.editPass().noRenderAction);

    host.uMgr().Undo();
    EXPECT_EQ(f.Text(), QStringLiteral("xaBcx"));
    EXPECT_TRUE(sameFormats(records(f), before));
}

TEST(CaseFrame, selectAllThenUppercaseLeavesTheCaretColumnAtTheStart)
{
    StyledHost host;
    host.load(para(QStringLiteral("one|two|three")), 1);
    host.bold(1);
    // SelectAll takes the caret to the end, while the case change selects the range again from its
    // start. Column and typing style must follow to position 1. Both breaks, at 4 and 8, have to
    // keep their flags.
    host.f().caret().SelectAll();
    host.f().formatting().Uppercase();
    EXPECT_EQ(host.f().Text(), para(QStringLiteral("ONE|TWO|THREE")));
    EXPECT_EQ(host.f().charPos, 1);
    EXPECT_TRUE(host.f().characterFields(4).isLineBreak);
    EXPECT_TRUE(host.f().characterFields(8).isLineBreak);
    EXPECT_TRUE(host.f().SelBold); // from the record at 1, where the range starts again
}

TEST(CaseFrame, titleOfAPartOfAWord)
{
    StyledHost host;
    host.load(QStringLiteral("hello world"), 1);
    // The rule sees only the selected "llo wor" and takes its first letter for the start of a
    // word. That gives "Llo Wor", and with the untouched letters around it "heLlo World".
    host.select(3, 7);
    host.f().formatting().TitleCase();
    EXPECT_EQ(host.f().Text(), QStringLiteral("heLlo World"));
    EXPECT_EQ(host.entryText(), QStringLiteral("Titlecase"));
}

TEST(CaseFrame, aLongerFormTakesItsSourcesFormatAndUndoesExactly)
{
    StyledHost host;
    host.load(QStringLiteral("\uFB01x"), 1);
    host.bold(1);
    const QList<charProps> before = records(host.f());
    host.select(1, 1);
    host.f().ToggleCase();
    EXPECT_EQ(host.f().Text(), QStringLiteral("FIx"));
    // Both new letters take the ligature's bold, but the break flag stays with the first alone; a
    // second one would open a paragraph in the middle of the text. The selection grows to 2 to
    // cover the whole result.
    EXPECT_TRUE(host.f().characterFields(1).bold && host.f().characterFields(2).bold);
    EXPECT_TRUE(host.f().characterFields(1).isLineBreak);
    EXPECT_FALSE(host.f().characterFields(2).isLineBreak);
    EXPECT_EQ(host.f().SelLength, 2);
    const QList<charProps> after = records(host.f());
    // Undo has to remove two records and put back one, and Redo the reverse, so the entry must
    // know both lengths.
    host.uMgr().Undo();
    EXPECT_EQ(host.f().Text(), QStringLiteral("\uFB01x"));
    EXPECT_TRUE(sameFormats(records(host.f()), before));
    host.uMgr().Redo();
    EXPECT_EQ(host.f().Text(), QStringLiteral("FIx"));
    EXPECT_TRUE(sameFormats(records(host.f()), after));
}

// --- the paragraph commands ---

TEST(ParagraphFrame, aSelectionEndingOnABreakSkipsItForAlignmentAndIndents)
{
    StyledHost host;
    host.load(para(QStringLiteral("aa|bb|cc")), 1);
    CanvasField& f = host.f();
    // The breaks are at 3 and 6, and 6 opens the third paragraph. Alignment and indents pass over
    // a break that merely ends the selection, so "cc" keeps its own; line spacing includes it.
    host.select(1, 6); // through the second break
    f.setAlignment(1);
    EXPECT_EQ(storedFormat(f.wholeRecord(1)).alignment, 1);
    EXPECT_EQ(storedFormat(f.wholeRecord(3)).alignment, 1);
    EXPECT_EQ(storedFormat(f.wholeRecord(6)).alignment, 0);
    EXPECT_EQ(host.entryText(), QStringLiteral("Alignment Change"));
    f.setLineSpacing(2);
    EXPECT_EQ(storedFormat(f.wholeRecord(6)).linespacing, 2.0F);
    EXPECT_EQ(host.entryText(), QStringLiteral("Line Spacing"));
    // 100 / 72 is 1.3888..., which is stored rounded as "1.39".
    f.setLM(100.0F / 72.0F);
    EXPECT_EQ(storedFormat(f.wholeRecord(3)).LM, QStringLiteral("1.39"));
    EXPECT_TRUE(storedFormat(f.wholeRecord(6)).LM.isEmpty() ||
                storedFormat(f.wholeRecord(6)).LM == QStringLiteral("0.00"));
    EXPECT_EQ(f.SelStart, 1);
    EXPECT_EQ(f.SelLength, 6);

    // The entries go back in reverse order: the margin first, then the line spacing.
    host.uMgr().Undo();
    EXPECT_NE(storedFormat(f.wholeRecord(3)).LM, QStringLiteral("1.39"));
    host.uMgr().Undo();
    EXPECT_EQ(storedFormat(f.wholeRecord(6)).linespacing, 0.0F);
}

TEST(ParagraphFrame, theCaretsParagraphAloneAndEqualValuesDoNothing)
{
    StyledHost host;
    host.load(para(QStringLiteral("aa|bb|cc")), 5);
    CanvasField& f = host.f();
    QSignalSpy modified(host.field, &CanvasField::FieldModified);
    // The caret at 5 is inside "bb", whose format sits in record 3, so records 1 and 6 must stay
    // untouched.
    f.setSpaceBefore(1);
    EXPECT_EQ(storedFormat(f.wholeRecord(3)).spacebefore, 1);
    EXPECT_EQ(storedFormat(f.wholeRecord(1)).spacebefore, 0);
    EXPECT_EQ(storedFormat(f.wholeRecord(6)).spacebefore, 0);
    EXPECT_EQ(f.SelSpaceBefore, 1);
    EXPECT_EQ(modified.count(), 1);
    const int count = host.entries();
    f.setSpaceBefore(1);
    // (612 - 540) / 72 is 1.0, so the second setRM asks for the value already stored and adds no
    // entry, like the repeated setSpaceBefore. Equality is decided on the stored value, and the
    // two setLM calls likewise add one entry between them.
    f.setRM((612.0F - 540.0F) / 72.0F);
    EXPECT_EQ(storedFormat(f.wholeRecord(3)).RM, QStringLiteral("1.00"));
    f.setRM(1.0F);
    EXPECT_EQ(host.entries(), count + 1);
    f.setLM(1.5F);
    f.setLM(1.5F);
    EXPECT_EQ(host.entries(), count + 2);
}

TEST(ParagraphFrame, indentValuesAreClampedAndRounded)
{
    // Margins are stored as one digit, a point and two decimals. Larger values stop at 9.99, as
    // another digit would not fit the four places, and negative ones at 0.00.
    const QList<std::pair<float, QString>> rows = {
        {12.5F, QStringLiteral("9.99")}, {-0.2F, QStringLiteral("0.00")}, {0.001F, QStringLiteral("0.00")}};
    for (const auto& [value, text] : rows) {
        StyledHost host;
        host.load(QStringLiteral("ab"), 1);
        host.f().setLM(value);
        EXPECT_EQ(storedFormat(host.f().wholeRecord(1)).LM, text) << value;
    }
}

TEST(ParagraphFrame, anEmptyFieldsIndentUndoesToo)
{
    StyledHost host;
    host.load(QString(), 1);
    // An empty text still has its record at 1, which carries the paragraph format, so the indent
    // can be stored there and undone.
    host.f().setLM(1.0F);
    EXPECT_EQ(storedFormat(host.f().wholeRecord(1)).LM, QStringLiteral("1.00"));
    EXPECT_EQ(host.entryText(), QStringLiteral("Paragraph Indent"));
    host.uMgr().Undo();
    EXPECT_NE(storedFormat(host.f().wholeRecord(1)).LM, QStringLiteral("1.00"));
}

TEST(ParagraphFrame, aSingleLineFieldRefuses)
{
    StyledHost host;
    host.load(QStringLiteral("ab"), 1);
    // Paragraph formats need Multiline; without it the commands return with neither a changed
    // record nor an entry.
    host.f().Multiline = false;
    host.f().setAlignment(2);
    host.f().setLineSpacing(1);
    EXPECT_EQ(storedFormat(host.f().wholeRecord(1)).alignment, 0);
    EXPECT_EQ(host.entries(), 0);
}

// --- random commands, undone and redone whole ---

TEST(FormattingProperty, undoingEverythingRestoresEveryRecord)
{
    StyledHost host;
    host.load(para(QStringLiteral("The quick brown|fox jumps||over the lazy dog|end")), 1);
    CanvasField& f = host.f();
    // The fixed seed gives the same commands and ranges on every run, so a failing round can be
    // repeated.
    QRandomGenerator random(2718);
    for (int k = 1; k <= f.propsBound(); k += 3)
        host.bold(k);
    const QString text0 = f.Text();
    const QList<charProps> records0 = records(f);
    const QList<std::function<void()>> commands = {
        [&] { f.ToggleSelectionBold(); },    [&] { f.ToggleSelectionItalic(); },
        [&] { f.SetSelColor(red); },         [&] { f.formatting().PlainText(); },
        [&] { f.formatting().Uppercase(); }, [&] { f.formatting().Lowercase(); },
        [&] { f.formatting().TitleCase(); }, [&] { f.ToggleCase(); },
        [&] { f.setAlignment(2); },          [&] { f.setLineSpacing(1); },
        [&] { f.setSpaceBefore(1); },        [&] { f.setLM(0.75F); },
    };
    for (int round = 0; round < 40; ++round) {
        const int length = f.textLength();
        const int start = 1 + static_cast<int>(random.bounded(length));
        // bounded(n) gives 0 to n - 1, so start lies within the text and the range ends at its
        // last character at the latest. With length 10 and start 8, the count is 1 to 3.
        host.select(start, 1 + static_cast<int>(random.bounded(length - start + 1)));
        commands[static_cast<int>(random.bounded(commands.size()))]();
        // Checked after each command because later ones build on it: one record per character, and
        // break flags exactly at 1 and at each character 13. Records count from 1 and the text
        // from 0, hence i - 1.
        ASSERT_EQ(f.propsBound(), f.textLength());
        ASSERT_TRUE(f.characterFields(1).isLineBreak);
        for (int i = 2; i <= f.textLength(); ++i)
            ASSERT_EQ(f.characterFields(i).isLineBreak, f.Text().at(i - 1) == QChar(13)) << round << " " << i;
    }
    const QString textN = f.Text();
    const QList<charProps> recordsN = records(f);
    // An index of -1 means that nothing is left to undo. In the Redo loop further down, the entry
    // after the index is the next to be applied, until the list ends.
    while (host.uMgr().index >= 0)
        host.uMgr().Undo();
    EXPECT_EQ(f.Text(), text0);
    EXPECT_TRUE(sameFormats(records(f), records0));
    while (host.uMgr().index + 1 < std::ssize(host.uMgr().actions))
        host.uMgr().Redo();
    EXPECT_EQ(f.Text(), textN);
    EXPECT_TRUE(sameFormats(records(f), recordsN));
}

// The case change as it was made before it wrote over the range in place: the range re-typed
// through addText, each record given back its format, then laid out from the range on.
void recaseThroughAddText(CanvasField& f, const std::function<CaseMapping(const QString&)>& rule)
{
    const int start = f.SelStart;
    const int length = f.SelLength;
    // The formats are copied before addText, which replaces the records of the range.
    QList<charProps> sources;
    for (int i = start; i < start + length; ++i)
        sources.append(formatCopyOf(f.wholeRecord(i)));
    {
        // The guards hold both flags up only within this block, so the formats are put back and
        // the text laid out with the flags as they were before.
        const FlagGuard keepPicture(f.editPass().dataChange, true);
        const FlagGuard quietInsert(f.editPass().noRenderAction, true);
        f.addText(rule(f.Text().mid(start - 1, length)).text);
    }
    // Pairs record start + k with source k, which holds only while the rule keeps the text's
    // length. The calling test uses plain ASCII words, where no letter grows.
    for (int k = 0; k < length; ++k)
        FieldUndo::applyFormat(RecordEdits(f).restoredRecord(start + k), sources.at(k));
    // The layout starts at the line holding the range's first character, so the current line has
    // to be set before wrapText. It runs to the break after the last one, since the rest of that
    // paragraph may move as well.
    f.currentline = f.getLine(start);
    f.wrapText(QString(), false, f.getBreakAfter(start + length - 1));
    f.setSelection(start, length, false);
}

// Unlike sameFormats, this also compares line numbers, page marks, spelling marks and the field's
// line and page tables. The ASSERT checks end only this helper, so the calling loop goes on after
// a mismatch; the round number tells where it began.
void expectSameRecordsAndLayout(const CanvasField& a, const CanvasField& b, int round)
{
    ASSERT_EQ(a.Text(), b.Text()) << round;
    ASSERT_EQ(a.propsBound(), b.propsBound()) << round;
    for (int k = 1; k <= a.propsBound(); ++k) {
        const charProps& x = a.wholeRecord(k);
        const charProps& y = b.wholeRecord(k);
        ASSERT_TRUE(x.bold == y.bold && x.italic == y.italic && x.underline == y.underline &&
                    x.textcolor == y.textcolor && x.hasStyle == y.hasStyle &&
                    x.isLineBreak == y.isLineBreak && sameStoredFormat(x, y) && x.linenum == y.linenum &&
                    x.strikeout == y.strikeout && x.lineStart == y.lineStart &&
                    x.forceBreak == y.forceBreak && x.ID() == y.ID() && x.misSpelled == y.misSpelled &&
                    x.wordLength == y.wordLength && x.stepNumber == y.stepNumber)
            << round << " record " << k;
    }
    EXPECT_EQ(a.lines, b.lines) << round;
    EXPECT_EQ(a.Pages, b.Pages) << round;
    EXPECT_EQ(a.nLines, b.nLines) << round;
    EXPECT_EQ(a.PageAtLine, b.PageAtLine) << round;
    EXPECT_EQ(a.SelStart, b.SelStart) << round;
    EXPECT_EQ(a.SelLength, b.SelLength) << round;
    EXPECT_EQ(a.linebreak, b.linebreak) << round;
    EXPECT_EQ(a.saveAllSteps, b.saveAllSteps) << round;
}

// Over random ranges of a wrapped, styled text carrying spelling marks and forced breaks, a case change
// leaves every record, line and page as re-typing the range did, and its Undo puts every record back.
TEST(CaseProperty, writingInPlaceMatchesRetypingTheRange)
{
    // Full stops, an apostrophe, brackets and a lone hyphen are mixed in so that the title rule
    // meets its special cases.
    const QStringList words{"The",     "door",      "opens", "slowly;", "Mr.",
                            "o'brien", "(quietly)", "waits", "-",       "rain"};
    QRandomGenerator random(5309);
    QStringList paragraphs;
    for (int p = 0; p < 30; ++p) {
        QStringList chosen;
        const int count = 1 + static_cast<int>(random.bounded(30));
        for (int w = 0; w < count; ++w)
            chosen << words.at(static_cast<int>(random.bounded(words.size())));
        paragraphs << chosen.join(QLatin1Char(' '));
    }
    const QString text = paragraphs.join(QChar(13));
    // Both lists must keep the same order, since one index picks the rule for the re-typed field
    // and the command for the other.
    const QList<std::function<CaseMapping(const QString&)>> rules = {CaseRules::upper, CaseRules::lower,
                                                                     CaseRules::title, CaseRules::toggle};
    const QList<std::function<void(CanvasField&)>> commands = {
        [](CanvasField& f) { f.formatting().Uppercase(); },
        [](CanvasField& f) { f.formatting().Lowercase(); },
        [](CanvasField& f) { f.formatting().TitleCase(); }, [](CanvasField& f) { f.ToggleCase(); }};
    StyledHost inPlace;
    StyledHost retyped;
    for (StyledHost* host : {&inPlace, &retyped}) {
        host->load(text, 1);
        // Seeded inside the loop, so both fields get the same marks. About one record in twenty
        // each gets a spelling mark, a forced break or a page mark. The loop starts at 2 and
        // leaves the record that opens the text without any.
        QRandomGenerator marks(77);
        for (int k = 2; k <= host->f().propsBound(); ++k) {
            if (k % 3 == 0)
                host->bold(k);
            CharacterFields& record = RecordEdits(host->f())[k];
            const int mark = static_cast<int>(marks.bounded(20));
            record.misSpelled = mark == 1;
            record.wordLength = mark == 1 ? 4 : 0;
            record.forceBreak = mark == 3;
            record.setID(mark == 4 ? 9 : noPageMark);
        }
        // Wraps again after the forced breaks are set, so both fields enter the rounds with a
        // layout that reflects them.
        host->f().updateWrap();
    }
    for (int round = 0; round < 40; ++round) {
        const int length = inPlace.f().textLength();
        // The first round takes the whole text; the later ones draw a random range within it.
        const int start = round == 0 ? 1 : 1 + static_cast<int>(random.bounded(length));
        const int count = round == 0 ? length : 1 + static_cast<int>(random.bounded(length - start + 1));
        const int rule = static_cast<int>(random.bounded(rules.size()));
        inPlace.select(start, count);
        retyped.select(start, count);
        // Cleared before each round, so the comparison shows what this change sets and nothing
        // left from an earlier one.
        inPlace.f().linebreak = retyped.f().linebreak = false;
        inPlace.f().saveAllSteps = retyped.f().saveAllSteps = false;
        const QString textBefore = inPlace.f().Text();
        const QList<charProps> recordsBefore = records(inPlace.f());
        commands.at(rule)(inPlace.f());
        recaseThroughAddText(retyped.f(), rules.at(rule));
        expectSameRecordsAndLayout(inPlace.f(), retyped.f(), round);
        // Only the field changed in place goes back and forth. Redo must bring it level with the
        // re-typed one again, or the following rounds would compare different texts.
        if (round % 5 == 0) {
            inPlace.uMgr().Undo();
            EXPECT_EQ(inPlace.f().Text(), textBefore) << round;
            EXPECT_TRUE(sameFormats(records(inPlace.f()), recordsBefore)) << round;
            inPlace.uMgr().Redo();
            expectSameRecordsAndLayout(inPlace.f(), retyped.f(), round);
        }
    }
}

// Every paragraph of a three-paragraph selection is laid out anew, not only the caret's.
TEST(ParagraphFrame, aSelectionOfThreeParagraphsWrapsAsAFullWrapDoes)
{
    const QList<std::pair<const char*, std::function<void(CanvasField&)>>> commands = {
        {"setLM", [](CanvasField& f) { f.setLM(2.5F); }},
        {"setRM", [](CanvasField& f) { f.setRM(2.0F); }},
        {"setLineSpacing", [](CanvasField& f) { f.setLineSpacing(2); }},
        {"setSpaceBefore", [](CanvasField& f) { f.setSpaceBefore(2); }},
    };
    const QString words = QStringLiteral("word ").repeated(60);
    for (const auto& [name, run] : commands) {
        StyledHost host;
        host.f().setView(QStringLiteral("PageView"));
        host.load(words + QChar(13) + words + QChar(13) + words + QChar(13) + words, 1);
        // One paragraph is 300 characters, so the breaks are at 301, 602 and 903. Starting at 10
        // with a length of 610, the selection ends at 619, inside the third paragraph, and leaves
        // the fourth outside.
        host.select(10, 2 * static_cast<int>(words.size()) + 10);
        run(host.f());
        // The line table is copied before the full wrap below overwrites it. Entry 0 is left out,
        // as lines count from 1.
        const QList<int> afterCommand = host.f().nLines.mid(1, host.f().lines);
        host.f().Pages = 0;
        host.f().wrapText(QString(), false, host.f().textLength());
        EXPECT_EQ(afterCommand, host.f().nLines.mid(1, host.f().lines)) << name;
    }
}

TEST(FieldFont, sceneHeadingFormatKeepsTheTextAndTakesTheFocus)
{
    TypingFieldHost host([](CanvasField& f) { f.Multiline = false; });
    host.load(QStringLiteral("int. house"), 1);
    // Focus can be observed only in an active window, so the test waits for that. It then clears
    // the focus, so that finding it on the field later proves that setFormat took it.
    host.window.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&host.window));
    host.field->clearFocus();
    host.field->setFormat(true);
    EXPECT_TRUE(host.field->SlugFormat);
    EXPECT_EQ(host.field->Text(), QStringLiteral("int. house"));
    // The capitals are a matter of drawing alone: Text still returns the small letters.
    EXPECT_TRUE(host.field->renderer().showsCapitals(1));
    EXPECT_EQ(QApplication::focusWidget(), host.field);

    host.field->setSelection(1, 3, false);
    host.field->clearFocus();
    // Setting the font again must neither drop the selection nor draw the focus back to the field.
    host.field->updateFont(host.field->TextFont);
    EXPECT_EQ(host.field->SelStart, 1);
    EXPECT_EQ(host.field->SelLength, 3);
    EXPECT_NE(QApplication::focusWidget(), host.field);
}

TEST(StyleFrame, controlBReachesTheFieldFromTheKeyboard)
{
    StyledHost host;
    host.load(QStringLiteral("abc"), 1, 3);
    QSignalSpy changes(host.field, &CanvasField::SelChange);
    // Sent as a key event and not as a direct call, so the shortcut's way to the command is tested
    // too. The whole word is selected beforehand, and the middle letter stands for it.
    host.key(Qt::Key_B, Qt::ControlModifier);
    EXPECT_TRUE(host.f().characterFields(2).bold);
    EXPECT_EQ(host.entryText(), QStringLiteral("Bold"));
    EXPECT_GE(changes.count(), 1);
}

TEST(StyleFrame, aMenuPoppingUpLeavesTheFieldWorking)
{
    StyledHost host;
    host.load(QStringLiteral("abc"), 1, 3);
    host.window.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&host.window));
    host.field->setFocus();
    // Lets pending focus events arrive, since the global naming the working field is checked right
    // after.
    QCoreApplication::processEvents();
    ASSERT_EQ(CanvasFieldGlobals::WorkingCanvasField, host.field);
    // The events are sent by hand, so the real focus does not move and only their reason differs.
    // A popup's reason keeps the field as the working one, so that a menu command still has its
    // target; another reason clears the pointer.
    QFocusEvent popup(QEvent::FocusOut, Qt::PopupFocusReason);
    QCoreApplication::sendEvent(host.field, &popup);
    EXPECT_EQ(CanvasFieldGlobals::WorkingCanvasField, host.field);
    QFocusEvent away(QEvent::FocusOut, Qt::OtherFocusReason);
    QCoreApplication::sendEvent(host.field, &away);
    EXPECT_EQ(CanvasFieldGlobals::WorkingCanvasField, nullptr);
}

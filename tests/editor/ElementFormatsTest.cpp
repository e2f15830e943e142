/*
 * Checks how a field reads its element formats and how a change of those formats is carried into
 * stored style records. The first tests ask a field or its viewport for single values, with codes
 * and positions outside the range among them. The later ones run updateElements, which compares
 * the old formats in the preferences with the new ones in the field's dictionary, rewrites the
 * main window's step rows and leaves one undo entry. FormatsFixture sets up that difference and
 * puts the preferences back, because they are shared with other tests.
 */
#include "EditorTestSupport.h"
#include "ScriptFieldHost.h"

#include "app/FakeMainWindow.h"
#include "editor/RecordEdits.h"
#include "undo/FormatElementsAction.h"

#include <QSignalSpy>

#include <gtest/gtest.h>

#include <limits>

using namespace ElementTable;

TEST(ElementFormats, plainFieldsAndUnknownCodesGiveNeutralAnswers)
{
    auto plain = EditorTestSupport::makeModel(false);
    plain->elementDict.Clear(); // a plain field never looks
    EXPECT_EQ(plain->getSpaceBefore(Character), 0);
    EXPECT_EQ(plain->getAlignment(Character), 0);
    EXPECT_EQ(plain->getLineSpacing(Character), 0);
    EXPECT_EQ(plain->getElementLM(Character), QStringLiteral("0.00"));
    EXPECT_EQ(plain->getElementRM(Character), QStringLiteral("0.00"));

    // Codes 8 and -1 lie just outside the element codes 0 to 7. A script field answers them with 0
    // for numbers but with an empty text for margins, where a plain field gives "0.00".
    auto script = EditorTestSupport::makeModel(true);
    EXPECT_EQ(script->getSpaceBefore(8), 0);
    EXPECT_EQ(script->getAlignment(-1), 0);
    EXPECT_EQ(script->getElementLM(8), QString());
    EXPECT_EQ(script->getElementRM(-1), QString());
    script->elementDict.setValue(QStringLiteral("ParentheticalRM"), QStringLiteral("0.00"));
    EXPECT_EQ(script->getElementRM(Parenthetical), QStringLiteral("0.00"));
}

TEST(ElementFormats, numbersReadAsTextOrNumberAndAMissingKeyFails)
{
    auto script = EditorTestSupport::makeModel(true);
    // The dictionary holds variants, so a format may arrive as text, integer or floating point;
    // all three must read as 1.
    for (const QVariant& stored : {QVariant(QStringLiteral("1")), QVariant(1), QVariant(1.0)}) {
        script->elementDict.setValue(QStringLiteral("DialogueSB"), stored);
        EXPECT_EQ(script->getSpaceBefore(Dialogue), 1);
    }
    // Scene headings are stored under keys that begin with "Slug". Removing one key must make its
    // reader throw instead of answering 0, while the same reader still works for another element.
    script->elementDict.Remove(QStringLiteral("SlugLS"));
    try {
        script->getLineSpacing(SceneHeading);
        FAIL() << "a missing key must fail";
    } catch (const RuntimeException& failure) {
        // The failure's message ends in a carriage return and the reader's name, so only this tail
        // is compared.
        EXPECT_TRUE(failure.Message.endsWith(QStringLiteral("\rCanvasField.getLineSpacing")))
            << failure.Message.toStdString();
    }
    EXPECT_NO_THROW(script->getLineSpacing(Action));
}

// One row of the indent test: own is the paragraph's own left margin in inches, as stored text,
// and expected is the indent in pixels at the given zoom.
struct IndentCase
{
    const char* name;
    bool script;
    int element;
    QString own;
    float zoom;
    int expected;
};

// The lowest integer stands for "ask the field", as no real indent comes near it; the loop swaps
// it for getLeftMargin once the host exists.
constexpr int fieldMargin = std::numeric_limits<int>::min(); // the field's own left margin

TEST(ElementFormats, indentsInPixels)
{
    // At 72 pixels to the inch, 1.25 gives 90, and zoomed by 1.25 it gives 112.5, cut to 112.
    // Cutting goes towards zero, so -0.3 gives -21.6 and then -21. The text "0.00" defers to the
    // element's margin in a script, here 2.50 * 72 = 180, or to the field's margin in a plain
    // field. The texts "0", "0.0" and the empty one count as a margin of zero instead.
    const IndentCase cases[] = {
        {"element margin", true, Dialogue, "0.00", 1.0F, 180},
        {"own margin", true, Dialogue, "1.25", 1.0F, 90},
        {"own margin zoomed", true, Dialogue, "1.25", 1.25F, 112},
        {"negative", true, Action, "-0.3", 1.0F, -21},
        {"zero", true, Action, "0", 1.0F, 0},
        {"zero point zero", true, Action, "0.0", 1.0F, 0},
        {"empty", true, Action, "", 1.0F, 0},
        {"unknown element", true, 9, "0.00", 1.0F, 0},
        {"plain own", false, General, "0.50", 1.0F, 36},
        {"plain deferred", false, General, "0.00", 1.0F, fieldMargin},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ScriptFieldHost host([&](CanvasField& f) { f.ScriptFormat = c.script; });
        host.field->elementDict.setValue(QStringLiteral("DialogueLM"), QStringLiteral("2.50"));
        host.script(QStringLiteral("Some words"), {c.element}, 1);
        RecordEdits(*host.field).paragraphRecord(1).setLM(c.own);
        host.field->viewport().zoomratio = c.zoom;
        const int expected = c.expected == fieldMargin ? host.field->getLeftMargin() : c.expected;
        EXPECT_EQ(host.field->viewport().getLM(1), expected);
    }
    // The right margin takes the same route: 3.25 * 72 = 234. Positions before the first record or
    // past the last one give 0 instead of failing.
    ScriptFieldHost host;
    host.field->elementDict.setValue(QStringLiteral("ParentheticalRM"), QStringLiteral("3.25"));
    host.script(QStringLiteral("(beat)"), {Parenthetical}, 1);
    EXPECT_EQ(host.field->viewport().getRM(1), 234);
    for (int outside : {0, -1, host.field->propsBound() + 1})
        EXPECT_EQ(host.field->viewport().getLM(outside), 0) << outside;
}

namespace {

// A style record: position, then the 27 flag places.
QString record(int position, const QString& flags)
{
    // A bar divides the position from the flags and the character 0xAC closes the record, so
    // records can stand one after another in a cell.
    return QString::number(position) + QLatin1Char('|') + flags + QChar(0xAC);
}

// Flag places for a paragraph record: alignment, element, break flag, space before, spacing, margins.
QString flags(int alignment, int element, int isBreak, int spaceBefore, int spacing, const QString& lm,
              const QString& rm)
{
    // The places add up to 27: twelve fixed ones, alignment, element, break flag, two zeros, space
    // before, spacing, and four for each margin. A margin text must therefore be exactly four
    // characters long, which is why a test pads "1.5" with a space. The numbers must have one
    // digit each.
    return QStringLiteral("100000000000") + QString::number(alignment) + QString::number(element) +
           QString::number(isBreak) + QStringLiteral("00") + QString::number(spaceBefore) +
           QString::number(spacing) + lm + rm;
}

// The main window's step rows and the old formats in the preferences, for one test; the store's element
// formats come back afterwards.
struct FormatsFixture
{
    FormatsFixture()
    {
        // The stored values are read before anything is written below, since the destructor can
        // give back only what was saved here.
        for (int e = 0; e < elementCount; ++e)
            for (const char* suffix : {"Alignment", "SB", "LS", "Return", "SK", "LM", "RM"})
                saved.append({keyName(e) + QLatin1String(suffix),
                              prefs.GetString(keyName(e) + QLatin1String(suffix))});
        // The preferences play the old formats and the dictionary the new ones. Only Dialogue's
        // alignment (0 to 1) and the left margins of Dialogue (1.50 to 1.75) and Action (1.5 to
        // 1.25) differ.
        prefs.PutInteger(QStringLiteral("DialogueAlignment"), 0);
        prefs.PutString(QStringLiteral("DialogueLM"), QStringLiteral("1.50"));
        prefs.PutString(QStringLiteral("ActionLM"), QStringLiteral("1.5"));
        host.field->elementDict.setValue(QStringLiteral("DialogueAlignment"), 1);
        host.field->elementDict.setValue(QStringLiteral("DialogueLM"), QStringLiteral("1.75"));
        host.field->elementDict.setValue(QStringLiteral("ActionLM"), QStringLiteral("1.25"));
        // The remaining formats are copied from the field into the preferences, so that they count
        // as unchanged and a rewritten row can be traced to the three differences above. The
        // conditions leave out the keys just set.
        for (int e = 0; e < elementCount; ++e) {
            for (const char* suffix : {"SB", "LS", "Return", "SK"})
                prefs.PutInteger(keyName(e) + QLatin1String(suffix),
                                 host.field->elementDict.Value(keyName(e) + QLatin1String(suffix)).toInt());
            if (e != Dialogue)
                prefs.PutInteger(
                    keyName(e) + QLatin1String("Alignment"),
                    host.field->elementDict.Value(keyName(e) + QLatin1String("Alignment")).toInt());
            for (const char* suffix : {"LM", "RM"})
                if (!(e == Dialogue || e == Action) || QLatin1String(suffix) == QLatin1String("RM"))
                    prefs.PutString(
                        keyName(e) + QLatin1String(suffix),
                        host.field->elementDict.Value(keyName(e) + QLatin1String(suffix)).toString());
        }
    }

    ~FormatsFixture()
    {
        for (const auto& [name, value] : saved)
            prefs.PutString(name, value);
    }

    // Members are built in this order and destroyed in reverse, so the fake main window is there
    // before the host and outlives it. The destructor's body runs before that, while prefs and
    // saved are still usable.
    PrefContainer& prefs = App::instance().prefs();
    QList<std::pair<QString, QString>> saved;
    InstalledFakeMainWindow window;
    FakeMainWindow& fake = *window.operator->();
    ScriptFieldHost host;
};

} // namespace

TEST(ElementFormats, updateElementsRewritesStepRowsFieldByField)
{
    struct RowCase
    {
        const char* name;
        QString before;
        QString after;
    };
    const QString right = QStringLiteral("2.25");
    // A value is replaced only where the row holds the old one, and each value is judged by
    // itself: a Dialogue paragraph with margin "0.00" keeps it but still goes from alignment 0 to
    // 1. Records that are no break, or whose element is 8, stay as they are. Rewriting also tidies
    // the text: "007" becomes 7, the surplus "xyz" goes, and a malformed record is kept but gains
    // its closing mark.
    const RowCase cases[] = {
        {"empty", QString(), QString()},
        {"old margin and alignment", record(1, flags(0, Dialogue, 1, 0, 0, "1.50", right)),
         record(1, flags(1, Dialogue, 1, 0, 0, "1.75", right))},
        {"own margin kept", record(1, flags(0, Dialogue, 1, 0, 0, "0.00", right)),
         record(1, flags(1, Dialogue, 1, 0, 0, "0.00", right))},
        {"padded old margin", record(1, flags(0, Action, 1, 1, 0, "1.5 ", "1.13")),
         record(1, flags(0, Action, 1, 1, 0, "1.25", "1.13"))},
        {"not a break", record(5, flags(0, Dialogue, 0, 0, 0, "1.50", right)),
         record(5, flags(0, Dialogue, 0, 0, 0, "1.50", right))},
        {"element 8", record(1, flags(0, 8, 1, 0, 0, "1.50", right)),
         record(1, flags(0, 8, 1, 0, 0, "1.50", right))},
        {"normalised",
         QStringLiteral("007|") + flags(0, Dialogue, 1, 0, 0, "1.50", right) + QStringLiteral("xyz"),
         record(7, flags(1, Dialogue, 1, 0, 0, "1.75", right))},
        {"malformed kept", QStringLiteral("3|10000"), QStringLiteral("3|10000") + QChar(0xAC)},
    };
    FormatsFixture f;
    // The eighth cell, column 7, is where a step row carries its style records.
    for (const auto& c : cases)
        f.fake.outline->AddRow(
            {QString(), QString(), QString(), QString(), QString(), QString(), QString(), c.before});
    QStringList oldRows;
    for (const auto& c : cases)
        oldRows << c.before;
    // Positions count from 1, so a caret at 3 with four characters selected covers "llo ". The
    // update must leave this selection standing.
    f.host.script(QStringLiteral("Hello there"), {Dialogue}, 3, 4);
    QSignalSpy modified(f.host.field, &CanvasField::FieldModified);

    f.host.field->updateElements();

    for (int row = 0; row < static_cast<int>(std::size(cases)); ++row) {
        SCOPED_TRACE(cases[row].name);
        EXPECT_EQ(f.fake.outline->Cell(row, 7), cases[row].after);
    }
    EXPECT_EQ(f.host.undoText(), QStringLiteral("Format Elements"));
    EXPECT_TRUE(f.host.field->TextSelected);
    EXPECT_EQ(f.host.field->SelStart, 3);
    EXPECT_EQ(f.host.field->SelText, QStringLiteral("llo "));
    EXPECT_GE(modified.count(), 1);

    // Undo gives back the rows, the old formats in the field and in the store, and the selection.
    f.host.uMgr().Undo();
    // Undo brings back the rows exactly as they were, untidy ones included, so it cannot work by
    // reversing the formats in the rewritten text.
    for (int row = 0; row < static_cast<int>(std::size(cases)); ++row)
        EXPECT_EQ(f.fake.outline->Cell(row, 7), oldRows[row]) << cases[row].name;
    EXPECT_EQ(f.host.field->elementDict.Value(QStringLiteral("DialogueLM")).toString(),
              QStringLiteral("1.50"));
    EXPECT_EQ(f.host.field->elementDict.Value(QStringLiteral("DialogueAlignment")).toInt(), 0);
    // The preference was "1.5" before the update and comes back as "1.50", the four-character form
    // in which the undo entry keeps margins.
    EXPECT_EQ(f.prefs.GetString(QStringLiteral("ActionLM")), QStringLiteral("1.50"));
    EXPECT_EQ(f.host.field->SelStart, 3);
    EXPECT_EQ(f.host.field->SelLength, 4);
    f.host.uMgr().Redo();
    EXPECT_EQ(f.fake.outline->Cell(1, 7), cases[1].after);
    EXPECT_EQ(f.host.field->elementDict.Value(QStringLiteral("DialogueLM")).toString(),
              QStringLiteral("1.75"));
}

TEST(ElementFormats, summariesPackEveryFormatAndATwoDigitShortcutRoundTrips)
{
    FormatsFixture f;
    // A shortcut of two digits makes the summary longer: 4 single digits + 2 + 4 + 4 = 14
    // characters, against 13 for Action. The margins then start one place later, and reading them
    // at fixed places would garble both shortcut and margin.
    f.host.field->elementDict.setValue(QStringLiteral("CharacterSK"), 12);
    f.host.script(QStringLiteral("Hello"), {Action}, 1);
    f.host.field->updateElements();
    const auto action = std::dynamic_pointer_cast<FormatElementsAction>(f.host.uMgr().actions.back());
    ASSERT_TRUE(action);
    // Alignment, spacing, space before, Return, shortcut, then the two margins of four characters each.
    EXPECT_EQ(action->oldAction, QStringLiteral("01122") + QStringLiteral("1.50") + QStringLiteral("1.13"));
    EXPECT_EQ(action->newAction, QStringLiteral("01122") + QStringLiteral("1.25") + QStringLiteral("1.13"));
    EXPECT_EQ(action->newCharacter.size(), 14);
    EXPECT_EQ(action->newCharacter.mid(4, 2), QStringLiteral("12"));
    // Undo followed by Redo makes the action read its own summary back, which is where a wrong
    // split would show.
    f.host.uMgr().Undo();
    f.host.uMgr().Redo();
    EXPECT_EQ(f.host.field->elementDict.Value(QStringLiteral("CharacterSK")).toInt(), 12);
    EXPECT_EQ(f.host.field->elementDict.Value(QStringLiteral("CharacterLM")).toString(),
              f.host.field->getElementLM(Character));
}

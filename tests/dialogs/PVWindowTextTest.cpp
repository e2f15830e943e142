/*
 * Checks the PowerView structure as text: how the editor writes and reads it, and how template
 * files carry it. The first tests pass text through setStructure and getStructure and look at the
 * list cells in between. The Templates tests write files, some damaged on purpose, and read them
 * back with loadTemplate, which answers "!INVALID!" for those it refuses. The save and load
 * choosers are replaced by functions, so the menu commands run without a dialog. The last test
 * bounds a huge section length.
 */
#include "StructureFixture.h"

#include "editor/CanvasField.h"
#include "mainwindow/powerview/PowerViewStructure.h"
#include "platform/TextEncoding.h"
#include "support/FileSizeLimit.h"

#include <QFile>
#include <QtEndian>

using StructureText = StructureFixture;

TEST_F(StructureText, oneSectionWithoutPointsIsWrittenWhole)
{
    PVWindow& editor = openEditor(false);
    choose(*editor.AddButton(), QStringLiteral("Add Section"));
    editor.LabelField()->setText(QStringLiteral("Opening"), false);
    editor.InfoField()->setText(QStringLiteral("How it starts"), false);
    // The points marker and its separator are written even for a section without points, and the
    // last section is closed like any other.
    EXPECT_EQ(editor.getStructure(),
              QStringLiteral("Opening\t000000000\t1\tHow it starts\t<#>\t<#><|>\t<|>"));
}

TEST_F(StructureText, theReaderIsTolerant)
{
    PVWindow& editor = openEditor(false);
    // A has no points marker, the empty section after it is skipped, B has nothing but a name, C
    // has a marker without points, and D ends without its section separator.
    editor.setStructure(
        QStringLiteral("A\t001002003\t4\tdesc<|>\t<|><|>\t<|>B<|>\t<|>C\t255255255\t2\tc\t<#>\t<#>"
                       "<|>\t<|>D\t000000000\t3\td\t<#>\t<#>p\t255198140\t2\t3\tx<||>\t<||>"));
    const Listbox& sections = *editor.StructureListbox();
    EXPECT_EQ(rows(sections, 0), QStringList({"A", "B", "C", "D"}));
    // Fields that B lacks stay empty cells; they are not filled with 0 or a default colour.
    EXPECT_EQ(rows(sections, 2), QStringList({"4", "", "2", "3"}));
    EXPECT_EQ(rows(sections, 3), QStringList({"desc", "", "c", "d"}));
    EXPECT_EQ(rows(sections, 4), QStringList({"001002003", "", "255255255", "000000000"}));
    EXPECT_EQ(rows(sections, 5), QStringList({"", "", "", "p\t255198140\t2\t3\tx<||>\t<||>"}));
    // Loading selects the first section and leaves the points without a selection.
    EXPECT_EQ(sections.ListIndex(), 0);
    EXPECT_EQ(editor.SubListbox()->ListIndex(), -1);
}

TEST_F(StructureText, anEmptyTextIsTheDefaultAndAnInvalidOneChangesNothing)
{
    PVWindow& editor = openEditor(false);
    editor.setStructure(QString());
    EXPECT_EQ(rows(*editor.StructureListbox(), 2), QStringList({"1", "12", "21", "10", "1"}));
    // Moved off the first row so that the refused text below can be seen to leave the selection
    // alone as well as the rows.
    editor.StructureListbox()->setListIndex(2);
    EXPECT_EQ(rows(*editor.SubListbox(), 2), QStringList({"9", "15"}));
    editor.setStructure(QStringLiteral("!invalid!"));
    EXPECT_EQ(messages, QStringList({"Invalid Template File.|Please select another file."}));
    EXPECT_EQ(editor.StructureListbox()->ListCount(), 5);
    EXPECT_EQ(editor.StructureListbox()->ListIndex(), 2);
}

TEST_F(StructureText, pointsUnpackAndPackAgain)
{
    PVWindow& editor = openEditor(false);
    // A is complete, the point after it is empty and must be dropped, and B has only a name.
    editor.setStructure(QStringLiteral("S\t000000000\t9\ts\t<#>\t<#>A\t255198140\t2\t3\td<||>\t<||><||>\t<||>"
                                       "B<||>\t<||>"));
    const Listbox& points = *editor.SubListbox();
    ASSERT_EQ(points.ListCount(), 2);
    // The list order differs from the text order: colour is second in the text but sits in column
    // 5, and column 1 is the computed start, which the text does not hold.
    EXPECT_EQ(QStringList({points.Cell(0, 0), points.Cell(0, 2), points.Cell(0, 3), points.Cell(0, 4),
                           points.Cell(0, 5)}),
              QStringList({"A", "2", "3", "d", "255198140"}));
    EXPECT_EQ(QStringList({points.Cell(1, 0), points.Cell(1, 2), points.Cell(1, 5)}),
              QStringList({"B", "", ""}));
    // Packing writes each field, so B comes back with the Tabs it lacked. The result is the full
    // form, not a copy of the input.
    editor.savePoints();
    EXPECT_EQ(editor.StructureListbox()->Cell(0, 5),
              QStringLiteral("A\t255198140\t2\t3\td<||>\t<||>B\t\t\t\t<||>\t<||>"));
}

// Names and descriptions hold no Tab: one would split the structure text's fields.
TEST_F(StructureText, aTabTypedOrPastedIsStoredAsASpace)
{
    PVWindow& editor = openEditor();
    editor.LabelField()->setText(QStringLiteral("Pro\tlogue"), false);
    editor.InfoField()->setText(QStringLiteral("a\tb"), false);
    EXPECT_EQ(editor.StructureListbox()->Cell(0, 0), "Pro logue");
    EXPECT_EQ(editor.StructureListbox()->Cell(0, 3), "a b");
}

// Typing stops at each field's limit: 100 characters for a name, 5000 for a description.
TEST_F(StructureText, typingStopsAtEachFieldsLimit)
{
    PVWindow& editor = openEditor();
    const std::pair<CanvasField*, int> fields[] = {{editor.LabelField(), 100}, {editor.InfoField(), 5000}};
    for (const auto& [field, limit] : fields) {
        SCOPED_TRACE(field->objectName().toStdString());
        ASSERT_FALSE(field->ReadOnly);
        // The field starts one character short of its limit, so of the two keys typed "b" still
        // fits and "c" is refused: a name ends as 99 times "a" and one "b".
        field->setText(QString(limit - 1, QLatin1Char('a')), false);
        field->updateCharPos(limit, false);
        QTest::keyClicks(field, QStringLiteral("bc"));
        EXPECT_EQ(field->Text().size(), limit);
        EXPECT_TRUE(field->Text().endsWith(QStringLiteral("ab")));
    }
}

TEST_F(StructureText, getStructureThenSetStructureIsStable)
{
    PVWindow& editor = openEditor();
    editor.StructureListbox()->setListIndex(2);
    editor.SubListbox()->setListIndex(1);
    // A point is selected, so this renames the point and not its section. The new name has to
    // reach getStructure without a call to savePoints.
    editor.LabelField()->setText(QStringLiteral("Zweiter Wendepunkt — ü"), false);
    const QString text = editor.getStructure();
    EXPECT_TRUE(text.contains(QStringLiteral("Zweiter Wendepunkt — ü")));
    editor.setStructure(text);
    EXPECT_EQ(editor.getStructure(), text);
}

// Adds helpers for building template files byte by byte, so that damage can be placed exactly.
class Templates : public StructureFixture
{
protected:
    QString path(const QString& name) const { return root + '/' + name; }

    // The file is closed when it goes out of scope, so the bytes are on hand for the load that
    // follows. A failed ASSERT here ends only this helper.
    void writeBytes(const QString& name, const QByteArray& bytes) const
    {
        QFile file(path(name));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }

    // A chunk is a signed 32-bit length, high byte first, followed by that many bytes: ten bytes
    // are preceded by 00 00 00 0A.
    static QByteArray chunk(const QByteArray& bytes)
    {
        QByteArray length(4, Qt::Uninitialized);
        qToBigEndian<qint32>(static_cast<qint32>(bytes.size()), length.data());
        return length + bytes;
    }
};

TEST_F(Templates, aSavedTemplateLoadsBackTheSameText)
{
    // The added section has no closing separator and holds letters outside ASCII; both must come
    // back unchanged.
    const QString structure =
        Methods::defaultStructureText() + QStringLiteral("Épilogue\t000000000\t2\tß → ∞");
    Methods::writeTemplate(path("round.slt"), structure);
    EXPECT_EQ(Methods::loadTemplate(path("round.slt")), structure);
    Methods::writeTemplate(path("empty.slt"), QString());
    // Empty text is a valid template and must not be confused with the answer for a refused one.
    EXPECT_EQ(Methods::loadTemplate(path("empty.slt")), QString());
}

TEST_F(Templates, chunksJoinAndDamageIsRefused)
{
    // The decoded text is a marker, a separator, the structure, and another separator whose
    // remainder is ignored.
    const QByteArray base64 = QByteArray("[%]<<\t>>A\t000000000\t1\td<<\t>>rest").toBase64();
    // Ten is not a multiple of four, the size of a Base64 group, so the chunks must be joined
    // before decoding.
    const QByteArray head = base64.first(10);
    const QByteArray tail = base64.sliced(10);
    struct Case
    {
        const char* what;
        QByteArray bytes;
        QString expected;
    };
    QByteArray negative(4, Qt::Uninitialized);
    qToBigEndian<qint32>(-4, negative.data());
    // 0x8E is é in Mac Roman but cannot stand alone in UTF-8, which forces the reader to fall
    // back. The second separator is missing too, and that is accepted.
    const QByteArray macRoman = "[%]<<\t>>Caf\x8e";
    // Line breaks inside the Base64 are tolerated. The marker has to be the very first characters,
    // and two stray bytes after a good chunk are enough to refuse the whole file.
    const Case cases[] = {
        {"two chunks", chunk(head) + chunk(tail), "A\t000000000\t1\td"},
        {"lines broken by CR LF", chunk(base64.first(8) + "\r\n" + base64.sliced(8)), "A\t000000000\t1\td"},
        {"a leading space", chunk(QByteArray(" [%]<<\t>>A").toBase64()), "!INVALID!"},
        {"no marker", chunk(QByteArray("A\t000000000\t1\td").toBase64()), "!INVALID!"},
        {"a cut chunk", chunk(base64).chopped(3), "!INVALID!"},
        {"a negative length", negative + base64, "!INVALID!"},
        {"a partial length word", chunk(base64) + QByteArray(2, '\0'), "!INVALID!"},
        {"not Base64", chunk("!!!!"), "!INVALID!"},
        {"empty", QByteArray(), "!INVALID!"},
        {"not UTF-8", chunk(macRoman.toBase64()), QStringLiteral("Café")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Opening for writing empties the file first, so nothing of a longer earlier case remains.
        writeBytes(QStringLiteral("t.slt"), c.bytes);
        EXPECT_EQ(Methods::loadTemplate(path("t.slt")), c.expected);
    }
    EXPECT_EQ(Methods::loadTemplate(path("missing.slt")), "!INVALID!");
}

TEST_F(Templates, savingAddsTheExtensionFirstAndAFailedWriteKeepsTheOldFile)
{
    QString suggested;
    Methods::setTemplateSaveChooser([&](const QString&, const QString& name) {
        suggested = name;
        // The chosen name has no extension; the file must appear as Mine.slt and none as Mine.
        return path("Mine");
    });
    Methods::saveTemplate(QStringLiteral("A\t000000000\t1\td"));
    EXPECT_EQ(suggested, "Untitled Template.slt");
    EXPECT_FALSE(QFile::exists(path("Mine")));
    EXPECT_EQ(Methods::loadTemplate(path("Mine.slt")), "A\t000000000\t1\td");

    Methods::setTemplateSaveChooser([&](const QString&, const QString&) { return path("Mine.SLT"); });
    try {
        const FileSizeLimit limit(0);
        Methods::saveTemplate(QStringLiteral("B\t000000000\t1\td"));
        // Reached only if the save returned normally; the expected way out is the exception.
        ADD_FAILURE() << "a full disk must fail the save";
    } catch (const RuntimeException& failure) {
        EXPECT_TRUE(failure.Message.contains(QStringLiteral("Methods.saveTemplate")));
    }
    EXPECT_EQ(Methods::loadTemplate(path("Mine.slt")), "A\t000000000\t1\td");
}

TEST_F(Templates, theOptionsMenuLoadsSavesAndRestores)
{
    PVWindow& editor = openEditor(false);
    EXPECT_EQ(
        menuTexts(*editor.OptionsButton()),
        QStringList({"New Template", "Load Template", "Save Template", "-", "Restore Default Structure"}));
    choose(*editor.OptionsButton(), QStringLiteral("Restore Default Structure"));
    EXPECT_EQ(editor.StructureListbox()->ListCount(), 5);

    Methods::setTemplateSaveChooser([&](const QString&, const QString&) { return path("saved.slt"); });
    // The text is kept before New Template empties the list. The later load can then match it only
    // through the file.
    const QString saved = editor.getStructure();
    choose(*editor.OptionsButton(), QStringLiteral("Save Template"));
    QCoreApplication::processEvents();
    choose(*editor.OptionsButton(), QStringLiteral("New Template"));
    EXPECT_EQ(editor.StructureListbox()->ListCount(), 0);
    EXPECT_FALSE(editor.DeleteButton()->isEnabled());

    PVWindow::setTemplateChooser([&](QWidget*, const QString& title, const QString&) {
        EXPECT_EQ(title, "Select a PowerView Template");
        // An empty path stands for a cancelled choice, which must leave the emptied editor as it
        // is.
        return QString();
    });
    choose(*editor.OptionsButton(), QStringLiteral("Load Template"));
    QCoreApplication::processEvents();
    EXPECT_EQ(editor.StructureListbox()->ListCount(), 0);

    PVWindow::setTemplateChooser([&](QWidget*, const QString&, const QString&) { return path("saved.slt"); });
    choose(*editor.OptionsButton(), QStringLiteral("Load Template"));
    QCoreApplication::processEvents();
    EXPECT_EQ(editor.getStructure(), saved);
}

// A template may hold any number as a length or an offset. None reaches past the largest outline, so the
// section after a huge one starts where that one ends instead of at a wrapped-around negative step.
TEST_F(Templates, aSectionLongerThanAnyOutlineIsBounded)
{
    const QString text =
        Methods::loadTemplate(QStringLiteral(STORYLOOM_TEST_DATA "/powerview-long-section.slt"));
    const int largest = Methods::largestStructureStep;
    // The first section is held to the largest step, so the second starts at 1 + largest.
    const QStringList starts{QStringLiteral("1"), QString::number(largest + 1)};
    // This reads straight into the store; the editor below takes its own path through setStructure
    // and updateValues and must reach the same starts.
    Methods::readPVStructure(store(), text);
    EXPECT_EQ(rows(store(), 1), starts);
    // getPVColor counts rows from 0, so largest - 1 is the last step of the first section and
    // largest the first step of the second.
    EXPECT_EQ(Methods::getPVColor(store(), largest - 1), QColor(255, 198, 140));
    EXPECT_EQ(Methods::getPVColor(store(), largest), QColor(189, 225, 255));

    PVWindow& editor = openEditor(false);
    editor.setStructure(text);
    editor.updateValues();
    EXPECT_EQ(rows(*editor.StructureListbox(), 1), starts);
}

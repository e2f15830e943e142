/*
 * Checks the user guide at both ends: how its marked-up source is read into chapters and blocks,
 * and whether the built PDF holds what that source says. GuideMenus supplies a real menu bar, so
 * menu names and shortcuts are filled in from the program's own table. BuiltGuide reads the source
 * with those same menus, opens the PDF, and lets its tests compare the two. The paths to the
 * source, the PDF and the README are compile-time macros, so the guide has to be built before
 * these tests run.
 */
#include "app/MenuBar1.h"
#include "platform/RuntimeException.h"
#include "support/PdfText.h"
#include "tools/MenuShortcuts.h"
#include "tools/UserGuideSource.h"

#include <QFile>
#include <QRegularExpression>

#include <algorithm>

#include <gtest/gtest.h>

namespace {

using Kind = UserGuideSource::Kind;

// The program's own menu table, as the build's guide maker reads it.
class GuideMenus : public ::testing::Test
{
protected:
    // Must stay ahead of menus: members are initialised in the order they are declared, and menus
    // is built from bar.
    MenuBar1 bar;
    MenuShortcuts menus{bar};
};

TEST_F(GuideMenus, markUpReadsIntoChaptersOfBlocksWithMenuNamesFilledIn)
{
    const QString text = QStringLiteral("# Saving\n"
                                        "Choose {menu:FileSave}\n"
                                        "  ({key:FileSave}).\n"
                                        "\n"
                                        "## {menu:EditFind}\n"
                                        "- one item\n"
                                        "  runs on\n"
                                        "- another\n"
                                        "\n"
                                        "[shortcuts]\n"
                                        "After the table.\n"
                                        "# Empty\n");
    const QList<UserGuideSource::Chapter> chapters = UserGuideSource::read(text, menus);
    ASSERT_EQ(chapters.size(), 2);
    EXPECT_EQ(chapters[0].title, QStringLiteral("Saving"));
    // Lines of one paragraph or list item are joined by a single blank and lose their indent. The
    // shortcut table is a block without text, and it ends whatever came before, so the next line
    // opens a new paragraph.
    const QList<UserGuideSource::Block> expected = {
        {Kind::Paragraph, QStringLiteral("Choose File > Save (Ctrl+S).")},
        {Kind::Heading, QStringLiteral("Edit > Find & Replace")},
        {Kind::ListItem, QStringLiteral("one item runs on")},
        {Kind::ListItem, QStringLiteral("another")},
        {Kind::ShortcutTable, QString()},
        {Kind::Paragraph, QStringLiteral("After the table.")},
    };
    EXPECT_EQ(chapters[0].blocks, expected);
    // A chapter title with nothing under it still makes a chapter.
    EXPECT_EQ(chapters[1].title, QStringLiteral("Empty"));
    EXPECT_TRUE(chapters[1].blocks.isEmpty());
}

TEST_F(GuideMenus, markUpThatNamesNoRealCommandStopsTheBuildAtItsLine)
{
    struct Case
    {
        const char* text;
        const char* line;
    };
    const Case cases[] = {
        {"Before any chapter\n# Chapter\n", "Line 1"},
        {"# Chapter\n\nSee {menu:FileNoSuchItem}.\n", "Line 3"},
        {"# Chapter\nImport with {key:FileImport}.\n", "Line 2"}, // the item has no shortcut
        {"# Chapter\nSave with {keys:FileSave}.\n", "Line 2"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        try {
            UserGuideSource::read(QString::fromUtf8(c.text), menus);
            // Records the failure without leaving the loop, so the remaining cases still run.
            ADD_FAILURE() << "read without a failure";
        } catch (const RuntimeException& failure) {
            EXPECT_TRUE(failure.Message.startsWith(QLatin1String(c.line))) << failure.Message.toStdString();
        }
    }
}

// The guide the build wrote, read as a PDF reader reads it, against the text it was made from.
class BuiltGuide : public GuideMenus
{
protected:
    // A fatal failure here makes the test framework skip the test body, so the tests may rely on
    // chapters and pdf.
    void SetUp() override
    {
        QFile source(QStringLiteral(STORYLOOM_USER_GUIDE_SOURCE));
        ASSERT_TRUE(source.open(QIODevice::ReadOnly));
        chapters = UserGuideSource::read(QString::fromUtf8(source.readAll()), menus);
        ASSERT_TRUE(pdf.isValid());
    }

    QString wholeText() const
    {
        QString text;
        // Pages count from 1. The line feed keeps the last word of one page from running into the
        // first of the next.
        for (int page = 1; page <= pdf.pageCount(); ++page)
            text += pdf.pageText(page) + QLatin1Char('\n');
        return text;
    }

    QList<UserGuideSource::Chapter> chapters;
    PdfText pdf{QStringLiteral(STORYLOOM_USER_GUIDE)};
};

TEST_F(BuiltGuide, hasOneBookmarkPerChapterOnThePageTheChapterOpens)
{
    const QList<PdfText::OutlineEntry> outline = pdf.outline();
    // Has to be fatal, because the loop uses the outline's index on chapters as well.
    ASSERT_EQ(outline.size(), chapters.size());
    // Starting from page 1 forces the first chapter onto page 2 or later. The strict comparison
    // below then keeps two chapters from opening on the same page.
    int lastPage = 1; // the cover
    for (qsizetype i = 0; i < outline.size(); ++i) {
        SCOPED_TRACE(chapters[i].title.toStdString());
        EXPECT_EQ(outline[i].title, chapters[i].title);
        EXPECT_EQ(outline[i].depth, 0);
        EXPECT_GT(outline[i].page, lastPage);
        lastPage = outline[i].page;
        const QStringList lines = pdf.pageLines(outline[i].page);
        ASSERT_FALSE(lines.isEmpty());
        EXPECT_EQ(lines.first(), chapters[i].title);
    }
}

TEST_F(BuiltGuide, everyReaderTakesItWithoutAComplaint)
{
    // Comparing the joined text makes a failure print the complaints themselves.
    EXPECT_EQ(pdf.readerComplaints().join(u'\n').toStdString(), "");
}

// Every key combination anywhere in the guide is the shortcut of a menu command, and the shortcut
// table pairs every menu command that has one with its own.
TEST_F(BuiltGuide, namesOnlyTheMenusShortcutsAndListsThemAll)
{
    const QList<MenuShortcuts::Entry> entries = menus.withShortcuts();
    ASSERT_FALSE(entries.isEmpty());
    const QString text = wholeText();
    // The lookbehind finds only the first modifier of a combination: in "Ctrl+Shift+S" the match
    // is at "Ctrl", since "Shift" follows a plus sign.
    static const QRegularExpression combination(QStringLiteral("(?<![\\w+])(Ctrl|Shift|Alt|Meta)\\+"));
    for (const QRegularExpressionMatch& found : combination.globalMatch(text)) {
        const QString from = text.mid(found.capturedStart());
        const bool known =
            std::any_of(entries.begin(), entries.end(), [&](const MenuShortcuts::Entry& entry) {
                // The character after the shortcut must not carry it on, or "Ctrl+F1" would be
                // accepted for "Ctrl+F12". At the end of the text a null character takes its place
                // and passes both tests.
                const qsizetype end = entry.shortcut.size();
                const QChar after = end < from.size() ? from.at(end) : QChar();
                return from.startsWith(entry.shortcut) && !after.isLetterOrNumber() &&
                       after != QLatin1Char('+');
            });
        EXPECT_TRUE(known) << "not a menu shortcut: " << from.left(20).toStdString();
    }

    QStringList lines;
    for (int page = 1; page <= pdf.pageCount(); ++page)
        lines << pdf.pageLines(page);
    for (const MenuShortcuts::Entry& entry : entries) {
        SCOPED_TRACE(entry.path.toStdString());
        // The blank before the shortcut matters: without it a row ending in "Ctrl+Shift+F" would
        // also count as listing "Shift+F".
        const bool listed = std::any_of(lines.begin(), lines.end(), [&](const QString& line) {
            return line.startsWith(entry.path) && line.endsWith(QLatin1Char(' ') + entry.shortcut);
        });
        EXPECT_TRUE(listed);
    }
}

// Wrapping and page breaks may move words, never drop one: the source's words appear in the book in
// their order, with only the bullets, page numbers and table columns in between.
TEST_F(BuiltGuide, keepsEveryWordOfItsTextInOrder)
{
    QStringList sourceWords;
    const auto add = [&](const QString& text) {
        sourceWords << text.split(QLatin1Char(' '), Qt::SkipEmptyParts);
    };
    for (const UserGuideSource::Chapter& chapter : chapters) {
        add(chapter.title);
        for (const UserGuideSource::Block& block : chapter.blocks) {
            add(block.text);
            // The table block has no text of its own, so its words are taken from the menus, in
            // the order withShortcuts gives them.
            if (block.kind == Kind::ShortcutTable)
                for (const MenuShortcuts::Entry& entry : menus.withShortcuts())
                    add(entry.path + QLatin1Char(' ') + entry.shortcut);
        }
    }
    static const QRegularExpression space(QStringLiteral("\\s+"));
    const QStringList bookWords = wholeText().split(space, Qt::SkipEmptyParts);
    // One pass through the book: words that do not match are skipped, and a match is used up. For
    // source "a b a" and book "a 1 b a" the "1" is passed over and each "a" needs its own copy. A
    // lost word runs the index to the end, where the assertion names it.
    qsizetype next = 0;
    for (const QString& word : sourceWords) {
        while (next < bookWords.size() && bookWords[next] != word)
            ++next;
        ASSERT_LT(next, bookWords.size()) << "missing or out of order: " << word.toStdString();
        ++next;
    }
}

} // namespace

// The README sends its reader to the guide for what the program does.
TEST(UserGuideReadme, pointsToTheGuide)
{
    QFile readme(QStringLiteral(STORYLOOM_README));
    ASSERT_TRUE(readme.open(QIODevice::ReadOnly));
    EXPECT_TRUE(readme.readAll().contains("`docs/user-guide/guide.txt`"));
}

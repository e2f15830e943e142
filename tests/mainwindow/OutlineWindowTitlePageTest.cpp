/*
 * Checks the title page's text field: the built-in cover page, a stored section read back with its
 * font, margins and caret, the window state tied to its tab, its signals, and retyping the title
 * with mouse and keys. Most tests fill the field through setTitlePage, where an empty string asks
 * for the default and anything else is taken as a tab-separated section. Text positions in the
 * field count from 1, while the QString calls here count from 0.
 */
#include "ScriptViewFixture.h"

#include "app/MsgWindow.h"
#include "editor/Ruler.h"
#include "mainwindow/powerview/SmartSearch.h"
#include "support/StoredFormat.h"

namespace {

class TitlePage : public ScriptViewFixture
{
protected:
    void SetUp() override
    {
        ScriptViewFixture::SetUp();
        CanvasFieldGlobals::screenDPI = 72;
        page = window->titlePagePanel().TPField;
        // Opened by hand only if showing the window has not done it yet.
        if (!page->isOpen())
            page->Event_Open();
    }

    CanvasField* page = nullptr;
};

} // namespace

TEST_F(TitlePage, theDefaultIsThePlaceholderCoverPage)
{
    prefs().PutBoolean(QStringLiteral("PageView"), true);
    prefs().PutBoolean(QStringLiteral("ShowPageBreak"), false);
    // Turned on first, so the false expected at the end shows that the default page clears it.
    Methods::ProjectModified = true;
    page->TextSize = 14;
    window->titlePagePanel().setTitlePage(QString());

    const QString text = page->Text();
    EXPECT_EQ(text.size(), 112);
    // Index 6 is position 7, just after six breaks, which is also where the caret is expected.
    EXPECT_EQ(text.mid(6, 13), "Project Title");
    EXPECT_EQ(text.mid(101, 5), "Phone");
    EXPECT_EQ(text.at(69), QChar(0xA9));
    QList<int> breaks;
    for (int k = 1; k <= page->textLength(); ++k)
        if (page->characterFields(k).isLineBreak) {
            breaks << k;
            // The centred part ends at position 87; breaks after that are left-aligned.
            EXPECT_EQ(storedFormat(page->wholeRecord(k)).alignment, k <= 87 ? 1 : 0) << "break " << k;
        }
    // The title fills 7 to 19, so its line ends at 20. Break 21 is the empty paragraph before "by"
    // at 22 and 23.
    QList<int> expected{1, 2, 3, 4, 5, 6, 20, 21, 24, 25};
    for (int k = 40; k <= 61; ++k)
        expected << k;
    expected << 69;
    for (int k = 82; k <= 88; ++k)
        expected << k;
    expected << 93 << 101 << 107;
    EXPECT_EQ(breaks, expected);
    EXPECT_EQ(page->SelStart, 7);
    EXPECT_EQ(std::vector<int>({page->LeftMargin, page->RightMargin, page->TopMargin, page->BottomMargin}),
              std::vector<int>({54, 54, 63, 63}));
    EXPECT_TRUE(page->PageView);
    EXPECT_FALSE(page->options().ShowPageBreak);
    EXPECT_EQ(page->TextSize, 14);
    EXPECT_FALSE(Methods::ProjectModified);
}

TEST_F(TitlePage, aStoredSectionComesBackWithItsCaretClamped)
{
    // The caret is held between 1 and the length plus 1: 30 becomes 12, and 0, -3, an empty field
    // and "abc" become 1.
    struct Case
    {
        const char* caret;
        int expected;
    };
    // "Title\rBy me" is 11 characters long.
    for (const Case& c : {Case{"4", 4}, Case{"0", 1}, Case{"-3", 1}, Case{"", 1}, Case{"abc", 1},
                          Case{"12", 12}, Case{"30", 12}}) {
        Methods::ProjectModified = true;
        page->PageView = false;
        // The fields are the text, an empty one, font name, size, the left, right, top and bottom
        // margins, and the caret.
        const QString section = QStringLiteral("Title\rBy me\t\tCourier\t13\t40\t41\t42\t43\t") +
                                QLatin1String(c.caret) + QLatin1Char('\t');
        window->titlePagePanel().setTitlePage(section);
        EXPECT_EQ(page->Text(), "Title\rBy me");
        EXPECT_EQ(page->SelStart, c.expected) << c.caret;
        EXPECT_EQ(
            std::vector<int>({page->LeftMargin, page->RightMargin, page->TopMargin, page->BottomMargin}),
            std::vector<int>({40, 41, 42, 43}));
        EXPECT_EQ(page->TextSize, 13);
        // Loading a stored section leaves the flag as it was, unlike the default page.
        EXPECT_TRUE(Methods::ProjectModified);
        EXPECT_FALSE(page->PageView);
    }
}

TEST_F(TitlePage, aDamagedSectionKeepsTheFieldsFont)
{
    page->TextFont = QStringLiteral("Courier");
    page->TextSize = 12;
    // Without tabs the whole string is the text, and the missing font and size must not overwrite
    // those of the field.
    window->titlePagePanel().setTitlePage(QStringLiteral("Just text"));
    EXPECT_EQ(page->Text(), "Just text");
    EXPECT_EQ(page->TextFont, "Courier");
    EXPECT_EQ(page->TextSize, 12);
    EXPECT_EQ(page->SelStart, 1);
}

TEST_F(TitlePage, theTitlePageStateComesAndGoesWithThePage)
{
    Methods::CurrentProject = QStringLiteral("My Story");
    window->TabsPanel->setCurrentIndex(10);
    EXPECT_TRUE(window->titlePagePanel().TitlePage);
    EXPECT_TRUE(window->windowTitle().startsWith("My Story - Title Page"));
    EXPECT_FALSE(window->WindowSplitter1->isEnabled());
    window->TabsPanel->setCurrentIndex(1);
    EXPECT_FALSE(window->titlePagePanel().TitlePage);
    EXPECT_TRUE(window->WindowSplitter1->isEnabled());
    // Static, so the name would otherwise reach later tests.
    Methods::CurrentProject.clear();
}

TEST_F(TitlePage, editsMarkTheProjectAndStatusReachesItsSection)
{
    window->TabsPanel->setCurrentIndex(10);
    Methods::ProjectModified = false;
    Q_EMIT page->TextChange();
    EXPECT_TRUE(Methods::ProjectModified);
    // The page's SmartSearch searches the outline for its selection, and tells that it found nothing.
    QStringList said;
    // Collects the message box's text in place of showing it. The runner refers to a local list
    // and is removed before the test ends.
    MsgWindow::setModalRunner([&said](MsgWindow& box) { said << box.ExplanationText->text(); });
    page->setText(QStringLiteral("Heist"), false);
    page->setSelection(1, 5, false);
    // Serves as the sign that a search was started: Cut leaves it off, SmartSearch turns it on.
    window->powerViewPanel().noPVExecute = false;
    Q_EMIT page->MenuAction(QStringLiteral("Cut"));
    EXPECT_FALSE(window->powerViewPanel().noPVExecute);
    EXPECT_TRUE(said.isEmpty());
    Q_EMIT page->MenuAction(QStringLiteral("SmartSearch"));
    EXPECT_TRUE(window->powerViewPanel().noPVExecute);
    EXPECT_EQ(said, QStringList{QStringLiteral("No instances of \"Heist\" found in Outline.")});
    MsgWindow::setModalRunner({});
    SmartSearch::resetSmartSearch(*window);
}

// The writer's way of retyping the title: a click on its line, Home, Shift+End and the new text. The
// empty paragraph between the title and "by" stays where it was.
TEST_F(TitlePage, typingOverTheTitleSelectedToItsLineEndKeepsTheLinesBelow)
{
    window->titlePagePanel().setTitlePage(QString());
    ASSERT_TRUE(window->commandSurface().runMenuHandler(QStringLiteral("OptionsTitlePage")));
    window->show();
    window->activateWindow();
    // Key events depend on focus, so the window must be active before the click.
    ASSERT_TRUE(QTest::qWaitForWindowActive(window));
    QCoreApplication::processEvents();

    const int titleLine = page->getLine(7);
    // The entry for a shown line has three parts separated by colons; the second and third bound
    // it vertically. Bounds of 100 and 120 would put the click at 110.
    const QStringList band = page->renderer().yOffset.value(titleLine).split(QLatin1Char(':'));
    ASSERT_EQ(band.size(), 3) << "the title's line is shown";
    const QPoint onTitle(page->width() / 2, (band[1].toInt() + band[2].toInt()) / 2);
    QTest::mouseClick(page, Qt::LeftButton, {}, onTitle);
    ASSERT_EQ(page->currentline, titleLine);
    QTest::keyClick(page, Qt::Key_Home);
    QTest::keyClick(page, Qt::Key_End, Qt::ShiftModifier);
    EXPECT_EQ(page->SelText.toStdString(), "Project Title");
    QTest::keyClick(page, Qt::Key_H, Qt::NoModifier);

    // Typing capitalises the paragraph's first letter or not, as the preference says.
    const QString typed = page->Text().mid(6, 1);
    EXPECT_EQ(typed.toLower().toStdString(), "h");
    const auto shown = [](QString text) { return text.replace(QChar(13), QLatin1Char('|')).toStdString(); };
    // Six breaks, the typed letter, two breaks, "by" and two more breaks make the 13 characters.
    EXPECT_EQ(shown(page->Text().left(13)), "||||||" + typed.toStdString() + "||by||");
}

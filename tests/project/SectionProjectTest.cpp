/*
 * Checks the project sections that hold project data, the title page, settings and fonts. Each
 * test puts known values into the globals or the window's fields, calls the builder and compares
 * the tab-separated text by position, so a value that moves breaks the test. The project data is
 * also read back with setProjectData, from a full body and from a short one. The last test makes a
 * builder fail and looks at the trail in its message.
 */
#include "SectionsFixture.h"

#include "app/MethodsState.h"
#include "controls/DragCanvas.h"
#include "controls/ListCanvas.h"
#include "project/MethodsSections.h"
#include "support/FailureMessage.h"

namespace {

const QString tab(QChar(9));
const QString separator = QStringLiteral("<<") + tab + QStringLiteral(">>");

QStringList projectValues()
{
    return {Methods::ProjectTitle, Methods::Author, Methods::CreationDate, Methods::Copyright,
            Methods::Genre,        Methods::Theme,  Methods::Logline};
}

void setProjectValues(const QStringList& values)
{
    // The order here must match projectValues, since the tests compare the two lists place by
    // place.
    QString* globals[] = {&Methods::ProjectTitle, &Methods::Author, &Methods::CreationDate,
                          &Methods::Copyright,    &Methods::Genre,  &Methods::Theme,
                          &Methods::Logline};
    // QStringList::value gives an empty string past the end, so a short list clears the remaining
    // globals.
    for (int i = 0; i < 7; ++i)
        *globals[i] = values.value(i);
}

using SectionProject = SectionsFixture;

TEST_F(SectionProject, theProjectDataOpensTheBodyAndComesBackFromItsFirstSevenFields)
{
    // Seven empty values still give seven tabs, so each keeps its place.
    setProjectValues(QStringList(7, QString()));
    EXPECT_EQ(Methods::getProjectData(), QString(7, QChar(9)));

    // The tab inside the title would push the later values one field on, so it comes back as a
    // space. The last value ends in the first half of a separator, right before a real one.
    setProjectValues({"Night\tTrain", "Ann", "12/17/26", "(c) Ann", "Thriller", "Trust", "It ends <<"});
    const QString body = Methods::getProjectData() + separator + QStringLiteral(">>steps\t1.\tTitle") + tab;
    // Overwrites the globals, so the values compared below can come from the body alone.
    setProjectValues({"x", "x", "x", "x", "x", "x", "x"});
    Methods::setProjectData(body);
    EXPECT_EQ(projectValues(),
              (QStringList{"Night Train", "Ann", "12/17/26", "(c) Ann", "Thriller", "Trust", "It ends <<"}));
}

TEST_F(SectionProject, aShortBodyLeavesTheMissingProjectValuesEmpty)
{
    setProjectValues({"x", "x", "x", "x", "x", "x", "x"});
    Methods::setProjectData(QStringLiteral("Title\tAuthor"));
    EXPECT_EQ(projectValues(), (QStringList{"Title", "Author", "", "", "", "", ""}));
}

TEST_F(SectionProject, theTitlePageSectionHoldsNineValuesEvenForAnEmptyPage)
{
    CanvasField& page = *window->titlePagePanel().TPField;
    page.setTextAndStyle(QString(), QString());
    page.TextFont = QStringLiteral("Courier");
    page.TextSize = 12;
    page.LeftMargin = 54;
    page.RightMargin = 55;
    page.TopMargin = 63;
    page.BottomMargin = 64;
    page.SelStart = 1;
    // Nine values, each closed by a tab, split into ten pieces, the last one empty.
    const QStringList values = Methods::getTPData().split(tab);
    ASSERT_EQ(values.size(), 10);
    EXPECT_EQ(values.mid(2), (QStringList{"Courier", "12", "54", "55", "63", "64", "1", ""}));
    EXPECT_EQ(values[0], QString());
    // The style is compared with what the page itself reports, so the test does not fix the style
    // text of an empty page.
    EXPECT_EQ(values[1], page.getStyle());
}

TEST_F(SectionProject, settingsWithTheirDefaultsAndSceneNumberMarginsInInches)
{
    // Margins are kept in pixels and written in inches. At the fixture's 72 pixels to the inch, 54
    // gives 0.75 and 90 gives 1.25.
    script().pageSettings().sceneNumberLM = 54;
    script().pageSettings().sceneNumberRM = 90;
    script().PageView = true;
    window->stepCardsPanel().CardCanvas->cardsAcross = 4;
    window->stepCardsPanel().CardCanvas->showPVColor = false;
    window->stepFields().TitleField->SlugFormat = true;
    const QStringList values = Methods::getSettingsData().split(tab);
    // Fourteen values and the empty piece after the closing tab.
    ASSERT_EQ(values.size(), 15);
    EXPECT_EQ(values[0], QStringLiteral("100%"));
    EXPECT_EQ(values[1], QStringLiteral("1"));
    EXPECT_EQ(values[2], QStringLiteral("1"));
    EXPECT_EQ(values[3], QStringLiteral("253227192"));
    EXPECT_EQ(values[4], QStringLiteral("4"));
    EXPECT_EQ(values[5], QStringLiteral("0"));
    EXPECT_EQ(values[7], QStringLiteral("1"));
    EXPECT_EQ(values[12], QStringLiteral("0.75"));
    EXPECT_EQ(values[13], QStringLiteral("1.25"));
    EXPECT_EQ(values[14], QString());
}

TEST_F(SectionProject, theFontsSectionEndsTheBodyWithThePowerViewSize)
{
    window->stepFields().TitleField->TextFont = QStringLiteral("Arial");
    window->scriptPage().ScriptField->TextFont = QStringLiteral("Courier");
    window->stepFields().NotesField->TextFont = QStringLiteral("Times\tNew");
    window->storyTaskPanel().STTitleField->TextFont = QStringLiteral("Geneva");
    window->stepFields().TitleField->TextSize = 12;
    window->scriptPage().ScriptField->TextSize = 13;
    window->stepFields().NotesField->TextSize = 14;
    window->storyTaskPanel().STTitleField->TextSize = 15;
    window->powerViewPanel().PVCanvas->TextSize = 11;
    // Nothing follows the last size, not even a tab, because this section ends the body. The tab
    // in the font name has become a space.
    EXPECT_EQ(Methods::getFontData(),
              QStringLiteral("Arial\tCourier\tTimes New\tGeneva\t12\t13\t14\t15\t11"));
}

TEST_F(SectionProject, theTitlePageBuilderNamesItselfByItsOwnTrail)
{
    // Without its field the builder fails. The pointer is put back before the check, so the window
    // is whole again when the fixture releases it.
    CanvasField* const page = std::exchange(window->titlePagePanel().TPField, nullptr);
    const QString trail = failureMessage([] { Methods::getTPData(); });
    window->titlePagePanel().TPField = page;
    EXPECT_TRUE(trail.endsWith(QStringLiteral("\rMethods.TPData"))) << trail.toStdString();
}

} // namespace

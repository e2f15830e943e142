/*
 * Checks the page layout section: top, bottom, left and right margin in inches, then a paper flag,
 * each followed by a Tab. setLayout stores the values and passes them to the editor fields, and
 * getLayoutData builds the section again. The paper size reaches all three fields, but the margins
 * reach only the script and title page fields.
 */
#include "SectionsFixture.h"

#include "project/MethodsSections.h"

namespace {

using SectionLayout = SectionsFixture;

TEST_F(SectionLayout, firstRunDefaultsGiveTheDefaultSectionAndComeBackUnchanged)
{
    const QString defaults = QStringLiteral("0.88\t0.88\t0.75\t0.75\t1\t");
    EXPECT_EQ(Methods::getLayoutData(), defaults);
    // Margins come back as they were written: "1.0" and "0.750" are not brought to two decimals.
    Methods::setLayout(QStringLiteral("1.0\t0.5\t0.750\t1.25\t1\t"));
    EXPECT_EQ(Methods::getLayoutData(), QStringLiteral("1.0\t0.5\t0.750\t1.25\t1\t"));
    Methods::setLayout(defaults);
    EXPECT_EQ(Methods::getLayoutData(), defaults);
}

struct PaperCase
{
    const char* flag;
    bool letter;
};

TEST_F(SectionLayout, thePaperFlagSelectsLetterWhenItsIntegerIsNotZero)
{
    // The flag is read by its leading integer, so "0.5" counts as 0 and selects A4, while "2" and
    // "-1" select Letter.
    const PaperCase cases[] = {{"0", false}, {"", false}, {"abc", false}, {"0.5", false},
                               {"1", true},  {"2", true}, {"-1", true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.flag);
        Methods::setLayout(QStringLiteral("0.88\t0.88\t0.75\t0.75\t") + QLatin1String(c.flag) +
                           QStringLiteral("\t"));
        EXPECT_EQ(prefs().GetBoolean(QStringLiteral("USLetter")), c.letter);
        const QSize page = c.letter ? QSize(612, 792) : QSize(595, 841);
        for (const CanvasField* field :
             {window->scriptPage().ScriptField, window->referencePanel().RefSceneField,
              window->titlePagePanel().TPField}) {
            EXPECT_EQ(field->PageWidth, page.width());
            EXPECT_EQ(field->PageHeight, page.height());
        }
    }
}

TEST_F(SectionLayout, marginsReachTheScriptAndTitlePageFieldsLeftRightTopBottom)
{
    CanvasField& reference = *window->referencePanel().RefSceneField;
    // The margins are noted beforehand, since the reference field has to keep them whatever the
    // section says.
    const QList<int> referenceMargins{reference.LeftMargin, reference.RightMargin, reference.TopMargin,
                                      reference.BottomMargin};
    Methods::setLayout(QStringLiteral("1.00\t0.50\t0.75\t1.25\t1\t"));
    for (const CanvasField* field : {window->scriptPage().ScriptField, window->titlePagePanel().TPField}) {
        // At 72 pixels to the inch, 1.00 gives 72, 0.50 gives 36, 0.75 gives 54 and 1.25 gives 90.
        // Four different values would expose two swapped sides.
        EXPECT_EQ(field->TopMargin, 72);
        EXPECT_EQ(field->BottomMargin, 36);
        EXPECT_EQ(field->LeftMargin, 54);
        EXPECT_EQ(field->RightMargin, 90);
    }
    EXPECT_EQ((QList<int>{reference.LeftMargin, reference.RightMargin, reference.TopMargin,
                          reference.BottomMargin}),
              referenceMargins);
}

TEST_F(SectionLayout, anEmptySectionStoresEmptyMarginsAndSelectsA4)
{
    Methods::setLayout(QString());
    for (const char* key : {"TM", "BM", "LM", "RM"})
        EXPECT_EQ(prefs().GetString(QLatin1String(key)), QString());
    EXPECT_FALSE(prefs().GetBoolean(QStringLiteral("USLetter")));
    // Four empty margins and then the flag, which is written as 0 although the section had none.
    EXPECT_EQ(Methods::getLayoutData(), QStringLiteral("\t\t\t\t0\t"));
    // Asked for 0 pixels, the fields keep their least margin of a quarter inch.
    EXPECT_EQ(script().LeftMargin, 18);
    EXPECT_EQ(script().TopMargin, 18);
    EXPECT_EQ(window->titlePagePanel().TPField->BottomMargin, 18);
}

} // namespace

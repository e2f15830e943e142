/*
 * Checks how stored preferences become the page size, margins, headers, scene numbers and view
 * modes of the editor fields. Each test writes preferences, calls setScriptField and reads the
 * fields, sometimes together with the preferences that the call rewrote. Three reset preferences
 * decide whether stored values or defaults win, so a test that wants its own margins or headers
 * turns them off first.
 */
#include "ProjectFixture.h"

#include "controls/DragCanvas.h"
#include "editor/CanvasField.h"
#include "editor/Ruler.h"
#include "project/ScriptFieldSettings.h"
#include "support/StoredFormat.h"

namespace {

class ScriptFieldSettingsTest : public ProjectFixture
{
protected:
    void setScriptField() { window->upperLayers().projectFile().setScriptField(); }
};

TEST_F(ScriptFieldSettingsTest, aFirstRunGivesALetterPageWithItsMarginsAndNoSceneNumbers)
{
    // These values differ from the defaults on purpose: the first two must be overwritten by the
    // call, while the third must survive in the store without reaching the field.
    prefs().PutString(QStringLiteral("TM"), QStringLiteral("2.00"));
    prefs().PutColor(QStringLiteral("ACColor"), QColor(10, 20, 30));
    prefs().PutBoolean(QStringLiteral("sceneNumberLeft"), true);
    setScriptField();
    const CanvasField& script = *window->scriptPage().ScriptField;
    EXPECT_EQ(prefs().GetString(QStringLiteral("TM")), QStringLiteral("0.88"));
    // Letter paper at 72 units to the inch: 8.5 x 72 = 612 and 11 x 72 = 792.
    EXPECT_EQ(script.PageWidth, 612);
    EXPECT_EQ(script.PageHeight, 792);
    EXPECT_EQ(script.LeftMargin, 54);
    EXPECT_EQ(script.RightMargin, 54);
    // The default of 0.88 inch gives 0.88 x 72 = 63.36, kept as the whole number 63.
    EXPECT_EQ(script.TopMargin, 63);
    EXPECT_EQ(script.BottomMargin, 63);
    const FieldPageSettings& page = script.pageSettings();
    for (const int margin : {page.HLM, page.HRM, page.FLM, page.FRM})
        EXPECT_EQ(margin, 54);
    EXPECT_FALSE(script.sceneNumberLeft);
    EXPECT_FLOAT_EQ(page.sceneNumberLM, 54.0F);
    EXPECT_FLOAT_EQ(page.sceneNumberRM, 54.0F);
    // The stored choice stays on although the field has left scene numbers off.
    EXPECT_TRUE(prefs().GetBoolean(QStringLiteral("sceneNumberLeft")));
    EXPECT_EQ(CanvasFieldGlobals::ACColor, QColor(128, 128, 128));
    EXPECT_EQ(prefs().GetColor(QStringLiteral("ACColor")), QColor(128, 128, 128));
    EXPECT_EQ(page.HFontSize, 12);
    EXPECT_EQ(page.HFirstPage, 1);
    EXPECT_TRUE(page.ShowHeader);
    EXPECT_EQ(window->referencePanel().RefSceneField->PageWidth, 612);
    EXPECT_EQ(window->titlePagePanel().TPField->PageHeight, 792);
    EXPECT_EQ(script.elementDict.Value(QStringLiteral("ShotSK")).toInt(), 7);
    EXPECT_EQ(storedFormat(script.wholeRecord(1)).element, 1)
        << "an empty screenplay starts with a scene heading";
}

TEST_F(ScriptFieldSettingsTest, anA4PageOnAllThreeFields)
{
    prefs().PutBoolean(QStringLiteral("USLetter"), false);
    setScriptField();
    for (const CanvasField* field : {window->scriptPage().ScriptField, window->referencePanel().RefSceneField,
                                     window->titlePagePanel().TPField}) {
        // A4 is about 595.28 by 841.89 units at 72 to the inch. Both fractions are dropped, so the
        // height is 841 and not 842.
        EXPECT_EQ(field->PageWidth, 595);
        EXPECT_EQ(field->PageHeight, 841);
    }
}

TEST_F(ScriptFieldSettingsTest, withTheGatesOffTheStoredSettingsReachTheField)
{
    // With a reset preference left on, the call would put defaults over the values stored below,
    // as the first-run test shows for the top margin.
    for (const char* gate : {"ResetMargins", "ResetHeaders", "ResetPageBreaks"})
        prefs().PutBoolean(QLatin1String(gate), false);
    prefs().PutString(QStringLiteral("TM"), QStringLiteral("1.00"));
    prefs().PutString(QStringLiteral("DBottomLabel"), QStringLiteral("(more to come)"));
    prefs().PutString(QStringLiteral("ScriptHeader"), QStringLiteral("Page <Page>"));
    prefs().PutBoolean(QStringLiteral("ScriptShowFooter"), true);
    prefs().PutBoolean(QStringLiteral("PageView"), true);
    prefs().PutBoolean(QStringLiteral("ScriptMode"), false);
    // Scene numbering for new projects is turned on along with the right-hand numbers, and the
    // field then shows them.
    prefs().PutBoolean(QStringLiteral("NewProjectSceneNumbering"), true);
    prefs().PutBoolean(QStringLiteral("sceneNumberRight"), true);
    prefs().PutString(QStringLiteral("sceneNumberRM"), QStringLiteral("1.10"));
    // Set by hand to the opposite of what turning page view off would give, so a write to it would
    // show.
    window->titlePagePanel().TPField->PrintWrap = false;
    setScriptField();
    const CanvasField& script = *window->scriptPage().ScriptField;
    EXPECT_EQ(prefs().GetString(QStringLiteral("TM")), QStringLiteral("1.00"));
    EXPECT_EQ(script.TopMargin, 72);
    const FieldPageSettings& scriptPage = script.pageSettings();
    EXPECT_EQ(scriptPage.DBottomLabel, QStringLiteral("(more to come)"));
    EXPECT_EQ(scriptPage.Header, QStringLiteral("Page <Page>"));
    EXPECT_TRUE(scriptPage.ShowFooter);
    EXPECT_FALSE(window->titlePagePanel().TPField->PrintWrap) << "page view on changes nothing";
    EXPECT_TRUE(script.sceneNumberRight);
    // 1.10 x 72 = 79.2. Scene number margins keep their fraction, whereas page margins are whole
    // numbers.
    EXPECT_FLOAT_EQ(scriptPage.sceneNumberRM, 79.2F);
    EXPECT_EQ(storedFormat(script.wholeRecord(1)).element, 0)
        << "without screenplay formatting the paragraph is General";
}

TEST_F(ScriptFieldSettingsTest, viewPreferencesHideTheRulersAndStartTheFullScript)
{
    // A first pass with the rulers shown and both full-script modes off gives a starting point, so
    // the second pass proves that the preferences caused the change.
    setScriptField();
    EXPECT_GT(window->scriptPage().ScriptRuler->height(), 0);
    EXPECT_FALSE(window->scriptPage().ScriptField->FullContentMode);
    EXPECT_FALSE(window->stepCardsPanel().CardCanvas->SceneMode);

    prefs().PutBoolean(QStringLiteral("ShowRuler"), false);
    prefs().PutBoolean(QStringLiteral("FullScriptMode"), true);
    prefs().PutBoolean(QStringLiteral("PageView"), false);
    setScriptField();
    EXPECT_EQ(window->scriptPage().ScriptRuler->height(), 0);
    EXPECT_EQ(window->titlePagePanel().TPRuler->height(), 0);
    EXPECT_TRUE(window->scriptPage().ScriptField->FullContentMode);
    EXPECT_TRUE(window->stepCardsPanel().CardCanvas->SceneMode);
    // Turning page view off also turns print wrap on, in the script field and the title page field
    // alike.
    for (const CanvasField* field : {window->scriptPage().ScriptField, window->titlePagePanel().TPField}) {
        EXPECT_TRUE(field->PrintWrap);
        EXPECT_FALSE(field->PageView);
    }
}

} // namespace

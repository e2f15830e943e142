#include "PrintJobFixture.h"

#include "app/App.h"
#include "app/PrefContainer.h"
#include "platform/Graphics.h"
#include "platform/Listbox.h"

namespace {

Dictionary<QVariant> options(const QStringList& keys)
{
    Dictionary<QVariant> chosen;
    for (const QString& key : keys)
        chosen.setValue(key, true);
    return chosen;
}

// The size whose line, measured at the zoom, is the given number of whole pixels high in Courier.
int sizeWithLineOf(int pixels, double zoom)
{
    Picture picture(1, 1);
    Graphics& graphics = picture.graphics();
    graphics.TextFont = QStringLiteral("Courier");
    for (int size = 4; size < 40; ++size) {
        graphics.TextSize = size * zoom;
        if (static_cast<int>(graphics.TextHeight()) == pixels)
            return size;
    }
    return 0;
}

class PrintJobState : public PrintJobFixture
{
protected:
    void reset(const QString& action, const QStringList& keys)
    {
        PrintModule::printAction = action;
        PrintModule::printDictionary = options(keys);
        PrintModule::resetPrint(run);
    }
};

TEST_F(PrintJobState, resetClearsThePreviousJob)
{
    PrintModule::gathered.setProps(QStringLiteral("left over"), {});
    PrintModule::gathered.addStepEnd(4);
    PrintModule::zoomRatio = PrintModule::widthZoomRatio = 1.5;
    PrintModule::keyPageCount = 2;
    reset(QStringLiteral("Outline"), {});
    EXPECT_EQ(PrintModule::printProps.size(), 1);
    EXPECT_TRUE(PrintModule::printText.isEmpty());
    EXPECT_TRUE(PrintModule::gathered.stepEndPos.isEmpty());
    EXPECT_EQ(PrintModule::zoomRatio, 1.0);
    EXPECT_EQ(PrintModule::widthZoomRatio, 1.0);
    EXPECT_EQ(PrintModule::keyPageCount, 0);
    EXPECT_EQ(PrintModule::printFont, QStringLiteral("Courier"));
    EXPECT_EQ(run.pageHeight, 792);
}

TEST_F(PrintJobState, theKeyNeedsRowsAColourOptionAndTitles)
{
    struct Case
    {
        const char* action;
        QStringList keys;
        int rows;
        bool addKey;
        bool block;
    };
    const Case cases[] = {
        {"Outline", {"key", "powerview", "title"}, 1, true, false},
        {"Outline", {"key", "powerview", "title"}, 0, false, false},
        {"Outline", {"key", "powerview", "content"}, 1, false, false},
        {"Outline", {"powerview", "title"}, 1, false, false},
        {"Outline", {"key", "title"}, 1, false, false},
        {"Outline", {"key", "powerviewblock", "titlecontent"}, 1, true, true},
        {"Outline", {"powerviewblock", "content"}, 1, false, false},
        {"Arc", {"key", "powerviewblock"}, 1, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(QStringLiteral("%1 %2 rows %3")
                         .arg(c.action, c.keys.join(u','), QString::number(c.rows))
                         .toStdString());
        window->structure->DeleteAllRows();
        for (int row = 0; row < c.rows; ++row)
            window->structure->AddRow(QStringLiteral("Act One"));
        reset(QLatin1String(c.action), c.keys);
        EXPECT_EQ(PrintModule::addKey, c.addKey);
        EXPECT_EQ(PrintModule::showPVBlock, c.block);
    }
}

TEST_F(PrintJobState, scriptSwitchesFollowTheScriptFieldAndPreferences)
{
    PrefContainer& prefs = App::instance().prefs();
    const int stored = prefs.GetInteger(QStringLiteral("ScriptHFirstPage"));
    window->script.SmartBreaks = true;
    window->script.ScriptFormat = false;
    prefs.PutInteger(QStringLiteral("ScriptHFirstPage"), 5);
    reset(QStringLiteral("Script"), {"scenenumbering"});
    EXPECT_FALSE(PrintModule::scriptMode);
    EXPECT_FALSE(PrintModule::smartBreaks);
    EXPECT_EQ(PrintModule::firstPage, 5);
    EXPECT_TRUE(PrintModule::printSceneNumbers);

    window->script.ScriptFormat = true;
    prefs.Delete(QStringLiteral("ScriptHFirstPage"));
    reset(QStringLiteral("Script"), {});
    EXPECT_TRUE(PrintModule::scriptMode);
    EXPECT_TRUE(PrintModule::smartBreaks);
    EXPECT_EQ(PrintModule::firstPage, 0);

    reset(QStringLiteral("Notes"), {"scenenumbering"});
    EXPECT_FALSE(PrintModule::scriptMode);
    EXPECT_EQ(PrintModule::firstPage, 1);
    EXPECT_FALSE(PrintModule::printSceneNumbers);
    prefs.PutInteger(QStringLiteral("ScriptHFirstPage"), stored);
}

TEST_F(PrintJobState, sceneNumbersStandAtThreeQuartersOfAnInchUnlessTheScriptPlacesThem)
{
    window->script.sceneNumberLeft = window->script.sceneNumberRight = false;
    reset(QStringLiteral("Script"), {"scenenumbering"});
    EXPECT_TRUE(PrintModule::printSceneNumberLeft);
    EXPECT_TRUE(PrintModule::printSceneNumberRight);
    EXPECT_EQ(PrintModule::printSceneNumberLM, 54);
    EXPECT_EQ(PrintModule::printSceneNumberRM, 54);
    EXPECT_FALSE(PrintModule::printSceneNumberBold);

    window->script.sceneNumberRight = true;
    window->script.sceneNumberRM = 40;
    window->script.sceneNumberBold = true;
    reset(QStringLiteral("Script"), {"scenenumbering"});
    EXPECT_FALSE(PrintModule::printSceneNumberLeft);
    EXPECT_TRUE(PrintModule::printSceneNumberRight);
    EXPECT_EQ(PrintModule::printSceneNumberRM, 40);
    EXPECT_TRUE(PrintModule::printSceneNumberBold);

    reset(QStringLiteral("Script"), {});
    EXPECT_FALSE(PrintModule::printSceneNumberRight);
    EXPECT_EQ(PrintModule::printSceneNumberLM, 54);
}

TEST_F(PrintJobState, bandsMeasureTheirGapAndOneLineAtTheZoom)
{
    const int fifteen = sizeWithLineOf(15, 1.0);
    const int twentyTwo = sizeWithLineOf(22, 1.5);
    ASSERT_GT(fifteen, 0);
    ASSERT_GT(twentyTwo, 0);
    reset(QStringLiteral("Outline"), {"header", "footer"});
    PrintModule::printFont = QStringLiteral("Courier");
    PrintModule::printHText = PrintModule::printFText = QStringLiteral("<Page>");
    PrintModule::hSize = PrintModule::fSize = fifteen;
    PrintModule::resetHF();
    EXPECT_EQ(PrintModule::hOffset, 35);
    EXPECT_EQ(PrintModule::fOffset, 40);

    PrintModule::zoomRatio = 1.5;
    PrintModule::hSize = twentyTwo;
    PrintModule::resetHF();
    EXPECT_EQ(PrintModule::hOffset, 52);

    PrintModule::printFText.clear();
    PrintModule::resetHF();
    EXPECT_FALSE(PrintModule::showFooter);
    EXPECT_EQ(PrintModule::fOffset, 0);
}

TEST_F(PrintJobState, spotlightShowsItsHeaderWithoutTheOption)
{
    reset(QStringLiteral("Spotlight"), {});
    PrintModule::printHText = QStringLiteral("JOHN");
    PrintModule::resetHF();
    EXPECT_TRUE(PrintModule::showHeader);
    reset(QStringLiteral("Outline"), {});
    PrintModule::resetHF();
    EXPECT_FALSE(PrintModule::showHeader);
    EXPECT_EQ(PrintModule::hOffset, 0);
}

} // namespace

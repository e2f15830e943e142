/*
 * Checks what PrintModule::resetPrint and resetHF work out before a page is drawn: zoom, font and
 * page, the colour key, the script switches, the places of scene numbers and the height of the
 * header and footer bands. Both work from the run's action and options, and resetPrint also from
 * the script field, the PowerView rows and the preferences, so a test sets those first. resetPrint
 * puts the zoom back to 1, so a test sets zoom, band texts and sizes after it and before resetHF.
 */
#include "PrintJobFixture.h"

#include "app/App.h"
#include "app/PrefContainer.h"
#include "platform/Graphics.h"
#include "platform/Listbox.h"

namespace {

// An option is on when its key holds true; keys not listed stay absent and count as off.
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
    // The first size from 4 to 39 that fits is taken. A result of 0 means that none did, so
    // callers must check for it before using the size.
    for (int size = 4; size < 40; ++size) {
        graphics.TextSize = size * zoom;
        // The height is cut, not rounded: a line of 15.9 counts as 15.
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
        // Action and options must be in place first, because resetPrint decides from them.
        run.gathered.action = action;
        run.gathered.options = options(keys);
        PrintModule::resetPrint(run);
    }
};

TEST_F(PrintJobState, resetClearsThePreviousJob)
{
    run.gathered.setProps(QStringLiteral("left over"), {});
    run.gathered.addStepEnd(4);
    run.zoomRatio = run.widthZoomRatio = 1.5;
    run.keyPageCount = 2;
    reset(QStringLiteral("Outline"), {});
    // The one record left is props[0], which belongs to no character.
    EXPECT_EQ(run.gathered.props.size(), 1);
    EXPECT_TRUE(run.gathered.text.isEmpty());
    EXPECT_TRUE(run.gathered.stepEndPos.isEmpty());
    EXPECT_EQ(run.zoomRatio, 1.0);
    EXPECT_EQ(run.widthZoomRatio, 1.0);
    EXPECT_EQ(run.keyPageCount, 0);
    EXPECT_EQ(run.printFont, QStringLiteral("Courier"));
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
    // The first case meets every condition, and the next four each lack one: a row in the list, a
    // title option, the key, a colour option. The block shows only together with the key, so
    // powerviewblock with content alone gives neither. Arc needs no title option.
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
        // The window is the same for all cases, so rows of the case before would count in this
        // one.
        window->structure->DeleteAllRows();
        for (int row = 0; row < c.rows; ++row)
            window->structure->AddRow(QStringLiteral("Act One"));
        reset(QLatin1String(c.action), c.keys);
        EXPECT_EQ(run.addKey, c.addKey);
        EXPECT_EQ(run.showPVBlock, c.block);
    }
}

TEST_F(PrintJobState, scriptSwitchesFollowTheScriptFieldAndPreferences)
{
    PrefContainer& prefs = App::instance().prefs();
    // The value is read here and written back at the end. The checks between are EXPECT, which go
    // on after a failure, so the last line is still reached.
    const int stored = prefs.GetInteger(QStringLiteral("ScriptHFirstPage"));
    window->script.SmartBreaks = true;
    window->script.ScriptFormat = false;
    prefs.PutInteger(QStringLiteral("ScriptHFirstPage"), 5);
    reset(QStringLiteral("Script"), {"scenenumbering"});
    EXPECT_FALSE(run.scriptMode);
    // SmartBreaks is on in the field but has no effect while ScriptFormat is off.
    EXPECT_FALSE(run.smartBreaks);
    EXPECT_EQ(run.firstPage, 5);
    EXPECT_TRUE(run.printSceneNumbers);

    window->script.ScriptFormat = true;
    prefs.Delete(QStringLiteral("ScriptHFirstPage"));
    reset(QStringLiteral("Script"), {});
    EXPECT_TRUE(run.scriptMode);
    EXPECT_TRUE(run.smartBreaks);
    EXPECT_EQ(run.firstPage, 0);

    reset(QStringLiteral("Notes"), {"scenenumbering"});
    EXPECT_FALSE(run.scriptMode);
    // Notes start at page 1 without the preference, which reads as 0 for a script once it is
    // deleted.
    EXPECT_EQ(run.firstPage, 1);
    EXPECT_FALSE(run.printSceneNumbers);
    prefs.PutInteger(QStringLiteral("ScriptHFirstPage"), stored);
}

TEST_F(PrintJobState, sceneNumbersStandAtThreeQuartersOfAnInchUnlessTheScriptPlacesThem)
{
    window->script.sceneNumberLeft = window->script.sceneNumberRight = false;
    reset(QStringLiteral("Script"), {"scenenumbering"});
    EXPECT_TRUE(run.printSceneNumberLeft);
    EXPECT_TRUE(run.printSceneNumberRight);
    // Three quarters of an inch is 0.75 * 72 = 54 points. Both sides get it because the script
    // switches on neither.
    EXPECT_EQ(run.printSceneNumberLM, 54);
    EXPECT_EQ(run.printSceneNumberRM, 54);
    EXPECT_FALSE(run.printSceneNumberBold);

    window->script.sceneNumberRight = true;
    window->script.pageSettings().sceneNumberRM = 40;
    window->script.pageSettings().sceneNumberBold = true;
    reset(QStringLiteral("Script"), {"scenenumbering"});
    // Once the script places one side itself, the other is no longer added.
    EXPECT_FALSE(run.printSceneNumberLeft);
    EXPECT_TRUE(run.printSceneNumberRight);
    EXPECT_EQ(run.printSceneNumberRM, 40);
    EXPECT_TRUE(run.printSceneNumberBold);

    // The field still has its right side on, so it is the missing option that turns the number
    // off.
    reset(QStringLiteral("Script"), {});
    EXPECT_FALSE(run.printSceneNumberRight);
    EXPECT_EQ(run.printSceneNumberLM, 54);
}

TEST_F(PrintJobState, bandsMeasureTheirGapAndOneLineAtTheZoom)
{
    // Line heights depend on the installed font, so the sizes are searched for by height instead
    // of being fixed.
    const int fifteen = sizeWithLineOf(15, 1.0);
    const int twentyTwo = sizeWithLineOf(22, 1.5);
    ASSERT_GT(fifteen, 0);
    ASSERT_GT(twentyTwo, 0);
    reset(QStringLiteral("Outline"), {"header", "footer"});
    run.printFont = QStringLiteral("Courier");
    run.gathered.headerText = run.gathered.footerText = QStringLiteral("<Page>");
    run.hSize = run.fSize = fifteen;
    PrintModule::resetHF(run);
    // The header band is a gap of 20 and the line of 15, the footer band a gap of 25 and the same
    // line.
    EXPECT_EQ(run.hOffset, 35);
    EXPECT_EQ(run.fOffset, 40);

    run.zoomRatio = 1.5;
    run.hSize = twentyTwo;
    PrintModule::resetHF(run);
    // The gap grows with the zoom to 20 * 1.5 = 30; the line, measured at the zoom, adds 22.
    EXPECT_EQ(run.hOffset, 52);

    // The footer option is still on, but without a text there is no band and its height falls to
    // 0.
    run.gathered.footerText.clear();
    PrintModule::resetHF(run);
    EXPECT_FALSE(run.showFooter);
    EXPECT_EQ(run.fOffset, 0);
}

TEST_F(PrintJobState, spotlightShowsItsHeaderWithoutTheOption)
{
    // No option is given, so the action alone brings the header; an Outline with the same empty
    // options shows none.
    reset(QStringLiteral("Spotlight"), {});
    run.gathered.headerText = QStringLiteral("JOHN");
    PrintModule::resetHF(run);
    EXPECT_TRUE(run.showHeader);
    reset(QStringLiteral("Outline"), {});
    PrintModule::resetHF(run);
    EXPECT_FALSE(run.showHeader);
    EXPECT_EQ(run.hOffset, 0);
}

} // namespace

/*
 * Checks how stored preferences and a project's fonts section reach the live fields, timer and
 * ruler of the main window. A test first calls MakePreferences, writes the keys it cares about,
 * calls one of the window's setters, and then reads the result from the fields themselves. The
 * application and window are single instances shared by the tests, so a field keeps what an
 * earlier call gave it, and the later steps of the fonts test depend on that.
 */
#include "app/App.h"
#include "app/PrefContainer.h"
#include "editor/CanvasField.h"
#include "editor/Ruler.h"
#include "mainwindow/OutlineWindow.h"
#include "support/StoredFormat.h"

#include <gtest/gtest.h>

namespace {

// Hands out a reference, so what a test puts here lands in the same container the window's setters
// read.
PrefContainer& prefs()
{
    return App::instance().prefs();
}

struct AutoSaveCase
{
    std::int32_t index;
    bool on;
    // Milliseconds, as QTimer::interval() reports them: 300000 is five minutes.
    int period;
};

TEST(OutlineWindowSettings, autoSaveTimerFollowsIndexAndSwitch)
{
    App::instance().MakePreferences();
    QTimer* timer = OutlineWindow::instance().AutoSaveTimer;
    // The indexes 7 and -1 lie outside the list and must give the same hour as index 6. The row
    // after them goes back to a valid index, so the timer has to leave that fallback again.
    const AutoSaveCase cases[] = {
        {0, true, 300000},  {1, true, 600000},   {4, true, 1800000}, {6, false, 3600000},
        {7, true, 3600000}, {-1, true, 3600000}, {2, true, 900000},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.index);
        prefs().PutInteger(QStringLiteral("AutoSaveIndex"), c.index);
        prefs().PutBoolean(QStringLiteral("AutoSave"), c.on);
        OutlineWindow::instance().setAutoSave();
        // The interval is checked with the switch off too: the row for index 6 expects an hour on
        // a stopped timer.
        EXPECT_EQ(timer->interval(), c.period);
        EXPECT_EQ(timer->isActive(), c.on);
        EXPECT_FALSE(timer->isSingleShot());
    }
}

TEST(OutlineWindowSettings, fieldPrefsReachTheEditingFields)
{
    App::instance().MakePreferences();
    prefs().PutBoolean(QStringLiteral("SmartReplace"), false);
    prefs().PutBoolean(QStringLiteral("Overtype"), true);
    prefs().PutBoolean(QStringLiteral("liveSpell"), false);
    prefs().PutBoolean(QStringLiteral("ShowPageBreak"), true);
    OutlineWindow& window = OutlineWindow::instance();
    window.setFieldPrefs();
    for (const CanvasField* field :
         {window.stepFields().TitleField, window.stepFields().SceneField, window.scriptPage().ScriptField,
          window.stepFields().NotesField, window.titlePagePanel().TPField,
          window.storyTaskPanel().STTitleField, window.storyTaskPanel().STInfoField}) {
        EXPECT_FALSE(field->SmartReplace);
        EXPECT_TRUE(field->AllowOverType);
        EXPECT_FALSE(field->spelling().liveSpell);
    }
    // Page breaks are for the script and the title page only; the reference panel's scene field
    // must stay without them although the preference is on.
    EXPECT_TRUE(window.scriptPage().ScriptField->options().ShowPageBreak);
    EXPECT_TRUE(window.titlePagePanel().TPField->options().ShowPageBreak);
    EXPECT_FALSE(window.referencePanel().RefSceneField->options().ShowPageBreak);
}

TEST(OutlineWindowSettings, fontsOfThePreferencesGoToTheirFields)
{
    App::instance().MakePreferences();
    prefs().PutString(QStringLiteral("NotesFont"), QStringLiteral("DejaVu Serif"));
    prefs().PutInteger(QStringLiteral("NotesFontSize"), 14);
    prefs().PutInteger(QStringLiteral("PVFontSize"), 9);
    OutlineWindow& window = OutlineWindow::instance();
    // With no section given the fonts come from the preferences: those written above for the notes
    // and the power view, the defaults for the rest.
    window.setFonts(QString());
    EXPECT_EQ(window.stepFields().TitleField->TextFont, QStringLiteral("Arial"));
    EXPECT_EQ(window.titlePagePanel().TPField->TextFont, QStringLiteral("Courier"));
    EXPECT_EQ(window.stepFields().NotesField->TextFont, QStringLiteral("DejaVu Serif"));
    EXPECT_EQ(window.stepFields().NotesField->TextSize, 14);
    EXPECT_EQ(window.storyTaskPanel().STInfoField->TextSize, 12);
    EXPECT_EQ(window.powerViewPanel().PVCanvas->TextSize, 9);
}

TEST(OutlineWindowSettings, aProjectsFontsSectionLeavesTheTitlePageAndThePreferences)
{
    App::instance().MakePreferences();
    OutlineWindow& window = OutlineWindow::instance();
    window.setFonts(QString());
    // Tab-separated: four font names (outline, script, notes, story tasks), then five sizes in the
    // same order with the power view's last. So 13 goes to the scene field, 11 to the script, 15
    // to the notes, 16 to the story tasks and 14 to the power view, which has no name of its own
    // here.
    const QString section = QStringLiteral("DejaVu Sans\tDejaVu Sans Mono\tDejaVu Serif\tLiberation Serif\t"
                                           "13\t11\t15\t16\t14");
    window.setFonts(section);
    EXPECT_EQ(window.stepFields().TitleField->TextFont, QStringLiteral("DejaVu Sans"));
    EXPECT_EQ(window.stepFields().SceneField->TextSize, 13);
    EXPECT_EQ(window.scriptPage().ScriptField->TextFont, QStringLiteral("DejaVu Sans Mono"));
    EXPECT_EQ(window.scriptPage().ScriptField->TextSize, 11);
    EXPECT_EQ(window.stepFields().NotesField->TextSize, 15);
    for (const CanvasField* field :
         {window.storyTaskPanel().STTitleField, window.storyTaskPanel().STInfoField}) {
        EXPECT_EQ(field->TextFont, QStringLiteral("Liberation Serif"));
        EXPECT_EQ(field->TextSize, 16);
        // Taking over a font must not count as an edit of the text.
        EXPECT_FALSE(field->editPass().dataChange);
    }
    EXPECT_EQ(window.powerViewPanel().PVCanvas->TextSize, 14);
    EXPECT_EQ(window.titlePagePanel().TPField->TextFont, QStringLiteral("Courier"));
    EXPECT_EQ(window.titlePagePanel().TPField->TextSize, 12);
    // The section changes the fields alone; the stored outline font is still the default.
    EXPECT_EQ(prefs().GetString(QStringLiteral("OutlineFont")), QStringLiteral("Arial"));

    // A damaged section: what is missing or no size keeps the field's own.
    window.setFonts(QStringLiteral("\tCourier\t\t\tx\t0"));
    // The section splits into an empty name, Courier, two empty names, x and 0. Only Courier is
    // usable, so the title keeps its name and its 13, the script keeps 11, and the power view,
    // whose entry is absent, keeps 14.
    EXPECT_EQ(window.stepFields().TitleField->TextFont, QStringLiteral("DejaVu Sans"));
    EXPECT_EQ(window.stepFields().TitleField->TextSize, 13);
    EXPECT_EQ(window.scriptPage().ScriptField->TextFont, QStringLiteral("Courier"));
    EXPECT_EQ(window.scriptPage().ScriptField->TextSize, 11);
    EXPECT_EQ(window.powerViewPanel().PVCanvas->TextSize, 14);

    // So does a size no menu offers: every picture of a field grows with its size.
    window.setFonts(QStringLiteral("\t\t\t\t25\t253227\t-4\t\t2000"));
    // Four empty names come first, so 25 is meant for the outline, 253227 for the script, -4 for
    // the notes and 2000 for the power view. Even the modest 25 is refused.
    EXPECT_EQ(window.stepFields().TitleField->TextSize, 13);
    EXPECT_EQ(window.scriptPage().ScriptField->TextSize, 11);
    EXPECT_EQ(window.stepFields().NotesField->TextSize, 15);
    EXPECT_EQ(window.powerViewPanel().PVCanvas->TextSize, 14);
}

} // namespace

TEST(OutlineWindowSettings, theScriptPageShowsItsRulerAndThePreferenceBands)
{
    App::instance().MakePreferences();
    OutlineWindow& window = OutlineWindow::instance();
    CanvasField& script = *window.scriptPage().ScriptField;
    // The window is shared, so the field may have been opened already; it is opened here only if
    // it was not.
    if (!script.isOpen())
        script.Event_Open();
    ASSERT_NE(script.myRuler(), nullptr);
    EXPECT_EQ(script.myRuler()->maximumHeight(), Ruler::designedHeight);
    // The ruler must point back at the field that owns it, not at another canvas.
    EXPECT_EQ(script.myRuler()->myCanvas, &script);
    FieldPageSettings& page = script.pageSettings();
    EXPECT_TRUE(page.ShowHeader);
    EXPECT_EQ(page.Header, QStringLiteral("<Page>."));
    // Asserted, because the next line indexes the first entry.
    ASSERT_EQ(page.HeaderProps.size(), 7);
    EXPECT_EQ(storedFormat(page.HeaderProps[0]).alignment, 2);
}

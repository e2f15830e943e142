/*
 * Tests the menu rules as a pure function, with no window: a State goes into decide, and a list of
 * Items comes out. An Item carries an optional enabled state, mark and caption, and an unset one
 * means that the menu keeps what it has. The helpers turn these into short strings, so tests can
 * tell "off" from "left alone". Ordinary items are found by name, PowerView entries by position.
 * Tests mostly start from a plain page state and change a few fields at a time.
 */
#include "mainwindow/commands/OutlineWindowMenuRules.h"

#include <gtest/gtest.h>

using namespace OutlineWindowMenuRules;

namespace {

// Gives the first match, or null when the rules did not mention the item. The pointer goes into
// the vector, so the vector must outlive it.
const Item* find(const std::vector<Item>& items, const char* name)
{
    for (const Item& item : items)
        if (item.name == QLatin1String(name))
            return &item;
    return nullptr;
}

// PowerView entries are identified by their position in that menu instead of a name.
const Item* findPowerView(const std::vector<Item>& items, int position)
{
    for (const Item& item : items)
        if (item.powerViewPosition == position)
            return &item;
    return nullptr;
}

// "-" for left unchanged, else "on" or "off".
std::string enabled(const std::vector<Item>& items, const char* name)
{
    // An item absent from the list and one present without an enabled value both read as "-",
    // because neither changes the menu.
    const Item* item = find(items, name);
    return item && item->enabled ? (*item->enabled ? "on" : "off") : "-";
}

// Works like enabled, but for the mark. An item can have one value set and not the other, so the
// two are read separately.
std::string checked(const std::vector<Item>& items, const char* name)
{
    const Item* item = find(items, name);
    return item && item->checked ? (*item->checked ? "on" : "off") : "-";
}

// Here "-" stands for no new caption, so a rule that really set the text "-" could not be told
// apart.
QString caption(const std::vector<Item>& items, const char* name)
{
    const Item* item = find(items, name);
    return item && item->caption ? *item->caption : QStringLiteral("-");
}

// Selects the first of three steps, so a command that comes out off is not off merely for want of
// a step.
State stepsPage(int page)
{
    State s;
    s.page = page;
    s.stepRow = 0;
    s.stepCount = 3;
    return s;
}

// The flags keep their defaults, under which the field is writable, multiline and selectable but
// not in script format. Tests switch single flags from there.
WorkingField field(int length, int selected)
{
    WorkingField f;
    f.textLength = length;
    f.selLength = selected;
    return f;
}

} // namespace

// On page 9 the commands act on tasks, elsewhere in this table on steps, and the captions change
// with them. Copy needs a selected row; Paste also needs something in the matching buffer.
TEST(MenuRules, copyAndPasteFollowThePageTheSelectionAndTheBuffers)
{
    // The two buffers are filled crosswise on purpose: a copied step does not enable Paste Task in
    // the second row, and a copied task alone is enough in the third. Full script turns both
    // commands off on page 1 but not on page 8.
    const struct
    {
        const char* name;
        int page;
        int stepRow, taskRow;
        bool fullContent, stepCopied, taskCopied;
        std::string copy, paste;
        const char *copyCaption, *pasteCaption;
    } cases[] = {
        {"tasks, none selected", 9, 0, -1, false, true, true, "off", "off", "Copy Task", "Paste Task"},
        {"tasks, selected, nothing copied", 9, 0, 1, false, true, false, "on", "off", "Copy Task",
         "Paste Task"},
        {"tasks, selected, copied", 9, 0, 1, false, false, true, "on", "on", "Copy Task", "Paste Task"},
        {"script, full script", 1, 0, -1, true, true, false, "off", "off", "Copy Step", "Paste Step"},
        {"script, step view", 1, 0, -1, false, true, false, "on", "on", "Copy Step", "Paste Step"},
        {"cards, full script", 8, 0, -1, true, true, false, "on", "on", "Copy Step", "Paste Step"},
        {"outline, no step selected", 0, -1, -1, false, true, false, "off", "off", "Copy Step", "Paste Step"},
    };
    // The whole state is built anew for each row, so no value is carried over from the one before.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        State s = stepsPage(c.page);
        s.stepRow = c.stepRow;
        s.taskRow = c.taskRow;
        s.fullContent = c.fullContent;
        s.stepCopied = c.stepCopied;
        s.taskCopied = c.taskCopied;
        const auto items = decide(s);
        EXPECT_EQ(enabled(items, "EditCopyStep"), c.copy);
        EXPECT_EQ(enabled(items, "EditPasteStep"), c.paste);
        EXPECT_EQ(caption(items, "EditCopyStep"), QLatin1String(c.copyCaption));
        EXPECT_EQ(caption(items, "EditPasteStep"), QLatin1String(c.pasteCaption));
    }
}

// Tries the counts on both sides of the limit: 1 is off, 2 is on. The same two steps are then
// refused on page 1 with the full script shown.
TEST(MenuRules, mergeStepsNeedsTwoStepsOutsideTheFullScript)
{
    State s = stepsPage(0);
    s.stepCount = 1;
    EXPECT_EQ(enabled(decide(s), "EditMergeSteps"), "off");
    s.stepCount = 2;
    EXPECT_EQ(enabled(decide(s), "EditMergeSteps"), "on");
    s.page = 1;
    s.fullContent = true;
    EXPECT_EQ(enabled(decide(s), "EditMergeSteps"), "off");
}

TEST(MenuRules, theWorkingFieldDecidesSelectAllTheFormatsAndInsertSymbol)
{
    State s = stepsPage(0);
    // Unset and "off" differ here: without a working field the rules stay silent on Select All,
    // yet they turn the formats and Insert Symbol off outright.
    EXPECT_EQ(enabled(decide(s), "EditSelectAll"), "-") << "no field: left to the field's own update";
    EXPECT_EQ(enabled(decide(s), "LineSpacing1"), "off");
    EXPECT_EQ(enabled(decide(s), "EditInsertSymbol"), "off");

    s.working = field(10, 10);
    EXPECT_EQ(enabled(decide(s), "EditSelectAll"), "off") << "all of it selected";
    // One character short of the full length is enough to offer Select All again, so it is the
    // comparison of 9 with 10 that counts, not whether a selection exists.
    s.working = field(10, 9);
    EXPECT_EQ(enabled(decide(s), "EditSelectAll"), "on");
    s.working = field(0, 0);
    EXPECT_EQ(enabled(decide(s), "EditSelectAll"), "off") << "empty";
    s.working = field(10, 0);
    s.working->allowSelection = false;
    EXPECT_EQ(enabled(decide(s), "EditSelectAll"), "off");

    s.working = field(10, 0);
    // The line spacing value counts from 0 while the item names count from 1, so 2 marks
    // LineSpacing3. The SpaceBefore names start at 0, and 7, being outside their range, falls to
    // SpaceBefore2.
    s.working->lineSpacing = 2;
    s.working->spaceBefore = 7;
    auto items = decide(s);
    EXPECT_EQ(enabled(items, "LineSpacing2"), "on");
    EXPECT_EQ(checked(items, "LineSpacing1"), "off");
    EXPECT_EQ(checked(items, "LineSpacing2"), "off");
    EXPECT_EQ(checked(items, "LineSpacing3"), "on");
    EXPECT_EQ(checked(items, "SpaceBefore2"), "on") << "any other value marks the last";
    EXPECT_EQ(enabled(items, "EditInsertSymbol"), "on");

    // Read-only disables the items and also leaves their marks unset, so the menu goes on showing
    // the previous ones.
    s.working->readOnly = true;
    items = decide(s);
    EXPECT_EQ(enabled(items, "LineSpacing1"), "off");
    EXPECT_EQ(enabled(items, "SpaceBefore0"), "off");
    EXPECT_EQ(enabled(items, "EditInsertSymbol"), "off");
    EXPECT_EQ(checked(items, "LineSpacing3"), "-") << "disabled marks keep what they showed";

    // A single-line field loses the paragraph formats but still accepts a symbol, so multiline
    // must not be tested for both.
    s.working->readOnly = false;
    s.working->multiline = false;
    EXPECT_EQ(enabled(decide(s), "SpaceBefore1"), "off");
    EXPECT_EQ(enabled(decide(s), "EditInsertSymbol"), "on");
}

// Adds the conditions one by one: clipboard text, then a field, then script format. Only with all
// of them is the item on, and taking the text away again turns it off.
TEST(MenuRules, pasteAsScriptNeedsTextAndAScriptField)
{
    State s = stepsPage(1);
    s.clipboardText = true;
    EXPECT_EQ(enabled(decide(s), "EditPasteAsScript"), "off");
    s.working = field(5, 0);
    EXPECT_EQ(enabled(decide(s), "EditPasteAsScript"), "off");
    s.working->scriptFormat = true;
    EXPECT_EQ(enabled(decide(s), "EditPasteAsScript"), "on");
    s.clipboardText = false;
    EXPECT_EQ(enabled(decide(s), "EditPasteAsScript"), "off");
}

TEST(MenuRules, viewRulerAndSceneNumberingByPage)
{
    // The three result columns follow different conditions. On page 5 the script view decides
    // views and numbering but never script mode; on page 8 the full script brings numbering alone;
    // the title page has views without numbering.
    const struct
    {
        const char* name;
        int page;
        bool refScriptView, fullContent;
        std::string views, scriptMode, numbering;
    } cases[] = {
        {"script", 1, false, false, "on", "on", "on"},
        {"title page", 10, false, false, "on", "off", "off"},
        {"reference with its script", 5, true, false, "on", "off", "on"},
        {"reference with its content", 5, false, false, "off", "off", "off"},
        {"cards in full script", 8, false, true, "off", "off", "on"},
        {"cards by step", 8, false, false, "off", "off", "off"},
        {"outline", 0, false, false, "off", "off", "off"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        State s = stepsPage(c.page);
        s.refScriptView = c.refScriptView;
        s.fullContent = c.fullContent;
        const auto items = decide(s);
        EXPECT_EQ(enabled(items, "ScriptViewPageView"), c.views);
        EXPECT_EQ(enabled(items, "ScriptViewNormalView"), c.views);
        EXPECT_EQ(enabled(items, "FormatShowRuler"), c.views);
        EXPECT_EQ(enabled(items, "FormatScriptMode"), c.scriptMode);
        EXPECT_EQ(enabled(items, "SceneNumberingLeft"), c.numbering);
        EXPECT_EQ(enabled(items, "SceneNumberingRight"), c.numbering);
    }
}

// Page 0 has these view items disabled, yet their marks are still decided from the state. Unlike
// the paragraph formats, they need neither an enabled item nor a working field.
TEST(MenuRules, marksFollowTheScriptField)
{
    State s = stepsPage(0);
    s.pageView = true;
    s.scriptFormat = true;
    s.fullContent = true;
    s.sceneNumberRight = true;
    s.showRuler = true;
    const auto items = decide(s);
    EXPECT_EQ(checked(items, "ScriptViewPageView"), "on");
    // The view items work as opposite pairs, so one flag has to write both marks: setting only the
    // new one would leave two marked.
    EXPECT_EQ(checked(items, "ScriptViewNormalView"), "off");
    EXPECT_EQ(checked(items, "FormatShowRuler"), "on");
    EXPECT_EQ(checked(items, "FormatScriptMode"), "on");
    EXPECT_EQ(checked(items, "SceneNumberingLeft"), "off");
    EXPECT_EQ(checked(items, "SceneNumberingRight"), "on");
    EXPECT_EQ(checked(items, "ScriptViewFullScript"), "on");
    EXPECT_EQ(checked(items, "ScriptViewStepByStep"), "off");
    // The rules give this item a mark but no enabled state, so whatever the menu has stays.
    EXPECT_EQ(enabled(items, "ScriptViewFullScript"), "-");
}

TEST(MenuRules, referencePageTakesCutAndClearAway)
{
    State s = stepsPage(5);
    // Four of ten characters are selected, so the "off" below comes from the page and not from an
    // empty selection.
    s.working = field(10, 4);
    auto items = decide(s);
    EXPECT_EQ(enabled(items, "EditCut"), "off");
    EXPECT_EQ(enabled(items, "EditClear"), "off");
    EXPECT_EQ(enabled(items, "EditCopy"), "-");
    // Back on page 0 the rules say nothing about Cut. They only take it away and never switch it
    // on here, which leaves that to the field.
    s.page = 0;
    items = decide(s);
    EXPECT_EQ(enabled(items, "EditCut"), "-");
}

TEST(MenuRules, listItemsAndTheirCaptions)
{
    // The caption names the list a click would bring up: list page 0 offers the reference list, 1
    // the user list, and 4 keeps the old text. In the rows where the item is off the caption is
    // also left alone. An empty library disables the reference list but not the icons.
    const struct
    {
        const char* name;
        int page, listPage;
        bool refAvailable;
        std::string referenceList, icons;
        const char* referenceCaption;
    } cases[] = {
        {"step list", 0, 0, true, "on", "on", "Show Reference List"},
        {"reference list", 2, 1, true, "on", "on", "Show User List"},
        {"scene list keeps the caption", 1, 4, true, "on", "on", "-"},
        {"PowerView page", 7, 0, true, "off", "off", "-"},
        {"story tasks page", 9, 3, true, "off", "off", "-"},
        {"title page", 10, 0, true, "off", "off", "-"},
        {"empty library", 0, 0, false, "off", "on", "-"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        State s = stepsPage(c.page);
        s.listPage = c.listPage;
        s.refAvailable = c.refAvailable;
        const auto items = decide(s);
        EXPECT_EQ(enabled(items, "OptionsShowReferenceList"), c.referenceList);
        EXPECT_EQ(enabled(items, "OptionsShowContentIcons"), c.icons);
        EXPECT_EQ(caption(items, "OptionsShowReferenceList"), QLatin1String(c.referenceCaption));
    }
    // These captions name what the next click does, so a visible panel or icon set reads "Hide".
    // Both flags are tried each way because the old text would otherwise stay.
    State s = stepsPage(0);
    s.iconsVisible = true;
    s.helpOpen = true;
    auto items = decide(s);
    EXPECT_EQ(caption(items, "OptionsShowContentIcons"), QStringLiteral("Hide Content Icons"));
    EXPECT_EQ(caption(items, "HelpZuzodIvud"), QStringLiteral("Hide ZuzodIvud"));
    s.iconsVisible = false;
    s.helpOpen = false;
    items = decide(s);
    EXPECT_EQ(caption(items, "OptionsShowContentIcons"), QStringLiteral("Show Content Icons"));
    EXPECT_EQ(caption(items, "HelpZuzodIvud"), QStringLiteral("Show ZuzodIvud"));
}

TEST(MenuRules, savePrintAndFindAreAlwaysOffered)
{
    // A default State has no working field, and these items are still switched on explicitly
    // instead of being left unset.
    const auto items = decide(State{});
    for (const char* name : {"FileSave", "FileSaveAs", "FilePrint", "EditFind"})
        EXPECT_EQ(enabled(items, name), "on") << name;
}

TEST(MenuRules, powerViewMenuOnlyWhileItIsOpen)
{
    State s = stepsPage(7);
    // Being on page 7 is not enough: until powerViewMenu is set the list holds no entry for that
    // menu at all.
    EXPECT_EQ(findPowerView(decide(s), 0), nullptr);

    s.powerViewMenu = true;
    s.pvUserView = false;
    s.refAvailable = true;
    // With the reference side chosen, view 1 marks position 1 for the outline and position 4 for
    // the view. Position 0, the user outline, gets an explicit false so that an earlier mark is
    // cleared.
    s.viewIndex = 1;
    auto items = decide(s);
    EXPECT_EQ(*findPowerView(items, 0)->checked, false);
    EXPECT_EQ(*findPowerView(items, 1)->checked, true);
    // While references exist the entry's enabled state is left unset; only their absence, below,
    // writes a false.
    EXPECT_FALSE(findPowerView(items, 1)->enabled.has_value());
    EXPECT_EQ(*findPowerView(items, 5)->enabled, false) << "a reference outline has no notes";
    EXPECT_EQ(*findPowerView(items, 4)->checked, true);
    EXPECT_EQ(*findPowerView(items, 3)->checked, false);

    s.refAvailable = false;
    EXPECT_EQ(*findPowerView(decide(s), 1)->enabled, false);

    // A search on the user's script view, the panel now on its notes view.
    s.pvUserView = true;
    s.lastSmartValue = QStringLiteral("gun");
    s.smartView = QStringLiteral("User");
    // The search belongs to view 1 and the panel shows view 2, so position 18 is off. With the
    // view back at 1 it is on, and its caption follows showSmartSearch.
    s.smartViewIndex = 1;
    s.viewIndex = 2;
    items = decide(s);
    EXPECT_EQ(*findPowerView(items, 18)->enabled, false);
    EXPECT_EQ(*findPowerView(items, 18)->caption, QStringLiteral("Show SmartSearch Results"));
    s.viewIndex = 1;
    s.showSmartSearch = true;
    items = decide(s);
    EXPECT_EQ(*findPowerView(items, 18)->enabled, true);
    EXPECT_EQ(*findPowerView(items, 18)->caption, QStringLiteral("Hide SmartSearch Results"));

    // The entry itself is missing here, which differs from view 1, where position 3 was present
    // with its mark set to false.
    s.viewIndex = 7;
    EXPECT_EQ(findPowerView(decide(s), 3), nullptr) << "an unknown view leaves the view marks alone";
}

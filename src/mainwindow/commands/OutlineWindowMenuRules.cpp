/*
 * Works out from a State snapshot how the menu items should look, without touching a menu. decide
 * passes one Decisions object through a chain of rule functions, each adding enabled, checked or
 * caption values to a shared list of items. Fields no rule sets stay as initialised, so an item
 * appears only if some rule mentioned it.
 */
#include "mainwindow/commands/OutlineWindowMenuRules.h"

#include "mainwindow/OutlinePages.h"

using namespace OutlinePages;

namespace OutlineWindowMenuRules {

namespace {

// Collects the results, creating an item on first mention; a later call for the same item updates
// it, and the last value wins. Named items have position -1 and positioned ones an empty name, so
// the two kinds do not mix.
class Decisions
{
public:
    explicit Decisions(std::vector<Item>& items) : mItems(items) {}

    void enable(const char* name, bool enabled) { at(name).enabled = enabled; }
    void check(const char* name, bool checked) { at(name).checked = checked; }
    void caption(const char* name, const char* text) { at(name).caption = QLatin1String(text); }
    // The returned reference points into the vector. Another call may append and move the
    // elements, so finish with it before asking for the next item.
    Item& powerView(int position)
    {
        for (Item& item : mItems)
            if (item.powerViewPosition == position)
                return item;
        mItems.push_back(Item{QString(), position, {}, {}, {}});
        return mItems.back();
    }

private:
    Item& at(const char* name)
    {
        const QLatin1String key(name);
        for (Item& item : mItems)
            if (item.name == key)
                return item;
        mItems.push_back(Item{key, -1, {}, {}, {}});
        return mItems.back();
    }

    // Borrowed from decide, which must keep the vector alive while this object is used.
    std::vector<Item>& mItems;
};

void copyAndPaste(const State& s, Decisions& d)
{
    // In the full script the step commands are off on the script page, even with a step row
    // selected.
    const bool blocked = s.page == script && s.fullContent;
    if (s.page == storyTasks) {
        d.enable("EditCopyStep", s.taskRow >= 0);
        d.enable("EditPasteStep", s.taskRow >= 0 && s.taskCopied);
        d.caption("EditCopyStep", "Copy Task");
        d.caption("EditPasteStep", "Paste Task");
    } else {
        d.enable("EditCopyStep", !blocked && s.stepRow >= 0);
        d.enable("EditPasteStep", !blocked && s.stepRow >= 0 && s.stepCopied);
        d.caption("EditCopyStep", "Copy Step");
        d.caption("EditPasteStep", "Paste Step");
    }
    // Merging needs two steps; this rule also applies on the story tasks page.
    d.enable("EditMergeSteps", !blocked && s.stepCount >= 2);
}

void fieldFormats(const State& s, Decisions& d)
{
    const bool editable = s.working && !s.working->readOnly;
    d.enable("EditInsertSymbol", editable);
    const bool paragraphs = editable && s.working->multiline;
    // Values other than 0 and 1 mark the third item: 1 checks LineSpacing2, while 2 or 5 checks
    // LineSpacing3. Just one of the three is marked at a time.
    const auto choose = [&](const char* const names[3], int value) {
        for (int i = 0; i < 3; ++i) {
            d.enable(names[i], paragraphs);
            // The marks follow only an enabled set; disabled, they keep what they showed.
            if (paragraphs)
                d.check(names[i], i == (value == 0 || value == 1 ? value : 2));
        }
    };
    static const char* const lineSpacing[3] = {"LineSpacing1", "LineSpacing2", "LineSpacing3"};
    static const char* const spaceBefore[3] = {"SpaceBefore0", "SpaceBefore1", "SpaceBefore2"};
    choose(lineSpacing, s.working ? s.working->lineSpacing : 0);
    choose(spaceBefore, s.working ? s.working->spaceBefore : 0);
}

void scriptView(const State& s, Decisions& d)
{
    const bool referenceScript = s.page == reference && s.refScriptView;
    const bool views = s.page == script || s.page == titlePage || referenceScript;
    d.enable("ScriptViewPageView", views);
    d.check("ScriptViewPageView", s.pageView);
    d.enable("ScriptViewNormalView", views);
    d.check("ScriptViewNormalView", !s.pageView);
    d.enable("FormatShowRuler", views);
    d.check("FormatShowRuler", s.showRuler);
    d.enable("FormatScriptMode", s.page == script);
    d.check("FormatScriptMode", s.scriptFormat);
    // The cards page offers scene numbering only with full content, unlike the script page, which
    // offers it in both modes.
    const bool numbering = s.page == script || referenceScript || (s.page == cards && s.fullContent);
    d.enable("SceneNumberingLeft", numbering);
    d.check("SceneNumberingLeft", s.sceneNumberLeft);
    d.enable("SceneNumberingRight", numbering);
    d.check("SceneNumberingRight", s.sceneNumberRight);
    d.check("ScriptViewFullScript", s.fullContent);
    d.check("ScriptViewStepByStep", !s.fullContent);
}

void powerViewMenu(const State& s, Decisions& d)
{
    if (!s.powerViewMenu)
        return;
    d.powerView(0).checked = s.pvUserView;
    // Both uses of this reference come before the next powerView call, which could invalidate it.
    Item& referenceOutline = d.powerView(1);
    referenceOutline.checked = !s.pvUserView;
    if (!s.refAvailable)
        referenceOutline.enabled = false;
    // A viewIndex of 1 checks position 4 and clears 3 and 5; an index outside 0 to 2 leaves the
    // three marks undecided.
    if (s.viewIndex >= 0 && s.viewIndex <= 2)
        for (int view = 0; view < 3; ++view)
            d.powerView(3 + view).checked = view == s.viewIndex;
    // Notes View: only the user's outline has notes.
    d.powerView(5).enabled = s.pvUserView;
    Item& results = d.powerView(18);
    // Results can be shown only over the outline they were found in: a "User" search needs the
    // user view, a "Reference" search the other one.
    const bool sameOutline = (s.smartView == QLatin1String("User") && s.pvUserView) ||
                             (s.smartView == QLatin1String("Reference") && !s.pvUserView);
    results.enabled = !s.lastSmartValue.isEmpty() && s.viewIndex == s.smartViewIndex && sameOutline;
    results.caption = s.showSmartSearch ? QStringLiteral("Hide SmartSearch Results")
                                        : QStringLiteral("Show SmartSearch Results");
}

void lists(const State& s, Decisions& d)
{
    d.caption("OptionsShowContentIcons", s.iconsVisible ? "Hide Content Icons" : "Show Content Icons");
    const bool listPages = !oneOf(s.page, {powerView, storyTasks, titlePage});
    d.enable("OptionsShowReferenceList", listPages && s.refAvailable);
    // Any other list page leaves the caption undecided, so no wrong direction is offered.
    if (listPages && s.refAvailable) {
        if (s.listPage == stepList)
            d.caption("OptionsShowReferenceList", "Show Reference List");
        else if (s.listPage == referenceList)
            d.caption("OptionsShowReferenceList", "Show User List");
    }
    d.enable("OptionsShowContentIcons", listPages);
    d.caption("HelpZuzodIvud", s.helpOpen ? "Hide ZuzodIvud" : "Show ZuzodIvud");
}

} // namespace

std::vector<Item> decide(const State& s)
{
    std::vector<Item> items;
    // Room for the usual number of items up front, which spares reallocations; it is not a limit.
    items.reserve(48);
    Decisions d(items);
    for (const char* always : {"FileSave", "FileSaveAs", "FilePrint", "EditFind"})
        d.enable(always, true);
    // Off once everything is selected, and also for an empty field, where both lengths are 0.
    // Without a working field the item is left undecided.
    if (s.working)
        d.enable("EditSelectAll", s.working->selLength != s.working->textLength && s.working->allowSelection);
    copyAndPaste(s, d);
    // Only the reference page forces these off; elsewhere they are left to
    // CommandSurface::setCutCopy, which follows the selection.
    if (s.page == reference) {
        d.enable("EditCut", false);
        d.enable("EditClear", false);
    }
    d.enable("EditPasteAsScript", s.clipboardText && s.working && s.working->scriptFormat);
    scriptView(s, d);
    fieldFormats(s, d);
    powerViewMenu(s, d);
    lists(s, d);
    return items;
}

} // namespace OutlineWindowMenuRules

/*
 * Holds the explanation texts for the window's controls and buttons in one hash table and looks
 * them up by key. The first call of find() builds the table, and every later call reads that same
 * one. A row pairs a condition with its texts but does not evaluate it: the caller tests the
 * window's state and takes the text at the matching position. The order of the texts within a row
 * therefore carries meaning, and must follow the order given at the Condition enumerators.
 */
#include "mainwindow/ZuzodIvudTexts.h"

#include "platform/CommandKey.h"

#include <QHash>

namespace ZuzodIvudTexts {

namespace {

using C = Condition;

// Appends the shared card explanation to a bare title, so the scene and step texts of the
// CardCanvas row differ only in their first words. The dash and the bar are added here, and a
// caller must not pass them: zoomText("Step Cards") starts with "Step Cards - |Click card then".
// The title is read as Latin-1, so a character outside ASCII in a UTF-8 source would come out as
// several wrong ones.
QString zoomText(const char* title)
{
    // Used twice in the sentence, for the icon and for the double-click, so both places keep the
    // same word.
    const QString zoom = QStringLiteral("zoom");
    return QLatin1String(title) +
           QStringLiteral(" - |Click card then Drag 'n' Drop to new position.  Click ") + zoom +
           QStringLiteral("/restore icon or Double-Click to ") + zoom +
           QStringLiteral(" or restore card size.");
}

// "Add Button (Ctrl+K) - " and its like: the shortcut's modifier is the desktop's.
QString shortcutTitle(const char* button, const char* key)
{
    // Stops after the dash and space, without the bar, unlike zoomText(). Each row that uses it
    // has to begin its own part with the bar, as in shortcutTitle("Add Button", "K") + "|Inserts a
    // new scene in your script."; without it the title and the explanation could not be told
    // apart. The key is plain text for display: changing it here does not change which key
    // triggers the command, and the two have to be kept in step by hand.
    return QLatin1String(button) + QStringLiteral(" (") + CommandKey::word() + QLatin1Char('+') +
           QLatin1String(key) + QStringLiteral(") - ");
}

// Builds all rows at once. The number of texts has to fit the condition: one for None, three for
// UserViewAndReference and two for each of the others. Nothing in the table enforces this, so a
// change of condition needs a matching change of texts. Controls and toolbar buttons share one set
// of keys, and a key may appear only once: a later row with the same key would silently replace
// the earlier one, because the hash inserts the rows in turn.
QHash<QString, Row> buildTable()
{
    // Shared by the rows CharacterField1 to CharacterField4, so an edit here changes the
    // explanation of all four fields. The rows hold QString copies, which share their characters
    // until one is modified.
    const QString characterInfo = QStringLiteral(
        "Character Info Field - |Space to describe the selected character: background, traits, goals and "
        "anything else worth remembering.");
    // A QString and not a bare literal, because C++ cannot add two literals with +. In the "save"
    // row the first + joins a literal to this QString, the result is a QString, and the remaining
    // pieces can then be appended. The finished text reads: Select "Save As" from the File Menu.
    const QString quote = QStringLiteral("\"");

    // Each entry nests three levels: the key with its row, the condition with its texts, and the
    // list of texts, which keeps its own braces even for a single one. Neighbouring literals
    // without a comma are joined by the compiler with nothing between them, so a piece that ends
    // in mid-sentence must carry its own trailing space. A comma put between two pieces by mistake
    // would split one text into two and shift the positions the condition selects. For
    // OutlineList, the first text is for the script page and the second for every other case.
    QHash<QString, Row> table{
        // --- controls ---
        {"StepCanvas",
         {C::None, {"Step Display - |The step number you are currently editing on your outline."}}},
        {"TitleField",
         {C::None,
          {"Title Field - |Space to enter a brief description of what happens in this step or the location "
           "where this step takes place."}}},
        {"SceneField",
         {C::None,
          {"Content Field - |Space to describe what happens in the current step: its action, its conflict "
           "and "
           "what it changes in the story."}}},
        {"ACIcon",
         {C::None,
          {"Title Field Format - |Toggles Scene Heading Format.  When on, text displays in uppercase and Tab "
           "Auto-Completes like a script slugline."}}},
        {"OutlineList",
         {C::ScriptPage,
          {"Outline List - |Click a step to go to that point in your script.  Double-Click to change to full "
           "script mode. Drag steps to rearrange their order.",
           "Outline List - |A list of all your steps.  Click a step to go to that point in your outline.  "
           "Drag "
           "steps to rearrange their order."}}},
        {"ReferenceList",
         {C::None,
          {"Reference List - |The steps of the loaded Reference Outline.  Click a step to read it in the "
           "Reference View."}}},
        {"STList",
         {C::None,
          {"Story Tasks List - |A list of your story tasks.  Click a task to edit it, click its box to mark "
           "it "
           "done and Drag tasks to rearrange their order."}}},
        {"SceneList",
         {C::None,
          {"Scene List - |Click a scene to go to that point in your script.  Double-Click to change to step "
           "mode.  Drag scenes to rearrange their order."}}},
        {"StatusBar",
         {C::None,
          {"Status Bar - |Relevant information is displayed here about your outline and the current feature "
           "you are using."}}},
        {"WindowSplitter1",
         {C::None,
          {"View Divider - |Drag the divider to rearrange the size of your workspace.  A double click will "
           "collapse or reveal the view."}}},
        {"panelToolbar", {C::None, {"Feature Toolbar - |Click on a tab to reveal its features"}}},
        {"ScriptRuler",
         {C::None,
          {"Script Ruler - |Drag the tabs to adjust indents for the current paragraph.  Double-Click the "
           "ruler "
           "to show the Layout Window."}}},
        {"ScriptField",
         {C::FullScript,
          {"Script Field - |Space to enter screenplay formatted text or regular text.",
           "Script Field - |Space to enter screenplay formatted text or regular text for the current "
           "step."}}},
        {"NotesField",
         {C::None,
          {"Notes Field - |Space for your notes on the current step: research, ideas and reminders for "
           "later drafts."}}},
        {"CharacterList",
         {C::None,
          {"Character List - |Characters in your project.  Double-Click to Edit, Drag to rearrange or Drag "
           "'n "
           "Drop a character into the step listbox below."}}},
        {"StepCharacterList",
         {C::None,
          {"Step Character List - |Characters in the current step.  Double-Click to Edit, Drag to rearrange "
           "or remove a character by dragging it into the listbox above."}}},
        {"CharacterField1", {C::None, {characterInfo}}},
        {"CharacterField2", {C::None, {characterInfo}}},
        {"CharacterField3", {C::None, {characterInfo}}},
        {"CharacterField4", {C::None, {characterInfo}}},
        {"FactorSlider",
         {C::None,
          {"ZeruDezeri Slider - |Drag to set the level of the selected ZeruDezeri for the current step."}}},
        {"FactorCanvas",
         {C::None,
          {"ZeruDezeri Graph - |Shows the level of each ZeruDezeri from step to step, one colored line "
           "for each."}}},
        {"FactorButton",
         {C::None,
          {"ZeruDezeri Options Button - |Click to choose how the ZeruDezeris and their graph are shown."}}},
        {"RefTitleField",
         {C::None, {"Reference Title Field - |The title of the selected step of the Reference Outline."}}},
        {"RefSceneField",
         {C::None,
          {"Reference Content Field - |The content of the selected step of the Reference Outline.  It can be "
           "read and copied but not changed."}}},
        {"RefIcon",
         {C::None,
          {"Reference View Icon - |Shows which Reference Outline is loaded in the Reference View."}}},
        {"LibraryList",
         {C::None,
          {"Reference Library - |A list of all Reference Outline Files (Plugins) in your library.  "
           "Double-Click to load the selected file."}}},
        {"CardCanvas", {C::FullScript, {zoomText("Scene Cards"), zoomText("Step Cards")}}},
        {"PVCanvas",
         {C::UserViewAndReference,
          {"PowerView - |Your color-coded story structure.  Double-Click to hide/reveal step content.  "
           "Right-Click to view same step in Reference View.",
           "PowerView - |Your color-coded story structure and overview of your outline.  Double-Click to "
           "hide/reveal step content.",
           "PowerView - |Color-coded Reference story structure.  Double-Click to hide/reveal step content.  "
           "Right-Click to goto same step in User View."}}},
        {"PVListbox",
         {C::UserView,
          {"PowerView Structure - |Displays the color key for your current outline.  Hide and reveal "
           "sub-sections.  Double-Click to edit.",
           "PowerView Structure - |Displays the color key for the currently loaded Reference Outline.  Hide "
           "and reveal sub-sections.  Double-Click to edit."}}},
        {"STTitleField",
         {C::None, {"Task Title Field - |Space to enter a short name for the current story task."}}},
        {"STInfoField",
         {C::None,
          {"Task Info Field - |Space to describe the current story task and what is needed to complete "
           "it."}}},
        {"STArrowCanvas",
         {C::None, {"Task Status Icon - |Shows whether the current story task is done or still open."}}},
        {"TPField",
         {C::None,
          {"Title Page - |Space to enter your script's title page: title, credits and contact details."}}},
        {"TPRuler",
         {C::None,
          {"Title Page Ruler - |Drag the tabs to adjust indents for the current paragraph.  Double-Click the "
           "ruler to show the Layout Window."}}},

        // --- the ZeruDezeri page's groups ---
        {"ZeruDezeris",
         {C::None,
          {"ZeruDezeris - |Select a ZeruDezeri and use the slider to set its level for each step.  The key "
           "indicates the value and color of its graph line."}}},
        {"FactorKey",
         {C::None,
          {"ZeruDezeri Key - |This indicates the level of the ZeruDezeri and the color of its line on the "
           "graph."}}},

        // --- top toolbar ---
        {"new", {C::None, {"New Project Button - |Starts a new, empty project."}}},
        {"open", {C::None, {"Open Project Button - |Opens a project you saved before."}}},
        {"save",
         {C::None,
          {"Save Project Button - |Save the current project.  Select " + quote + "Save As" + quote +
           " from the File Menu to save it under a different name."}}},
        {"print", {C::None, {"Print Button - |Prints your outline, script or notes."}}},
        {"cut", {C::None, {"Cut Button - |Removes the selected text and puts it on the clipboard."}}},
        {"copy", {C::None, {"Copy Button - |Copies the selected text to the clipboard."}}},
        {"paste", {C::None, {"Paste Button - |Inserts the text on the clipboard at the cursor."}}},
        {"spellcheck", {C::None, {"Spell Check Button - |Checks the spelling of the current text field."}}},
        {"thesaurus", {C::None, {"Thesaurus Button - |Looks up synonyms for the selected word."}}},
        {"find",
         {C::None, {"Find & Replace Button - |Finds text in your project and replaces it if you wish."}}},
        {"smartsearch",
         {C::None,
          {"SmartSearch Button - |Searches your outline and its structure for the selected word or "
           "phrase."}}},
        {"undo", {C::None, {"Undo Button - |Undoes the last action."}}},
        {"redo", {C::None, {"Redo Button - |Redoes the last action you undid."}}},
        {"bold", {C::None, {"Bold Button - |Makes the selected text bold, or turns bold off."}}},
        {"italic", {C::None, {"Italic Button - |Makes the selected text italic, or turns italic off."}}},
        {"underline",
         {C::None, {"Underline Button - |Underlines the selected text, or turns underlining off."}}},
        {"color", {C::None, {"Color Button - |Changes the color of the selected text."}}},
        {"case", {C::None, {"Case Button - |Switches the selected text between upper and lower case."}}},
        {"strikeout",
         {C::None, {"StrikeOut Button - |Strikes through the selected text, or removes the line."}}},
        {"left", {C::None, {"Left Alignment Button - |Aligns the current paragraph to the left margin."}}},
        {"center",
         {C::None, {"Center Alignment Button - |Centers the current paragraph between the margins."}}},
        {"right", {C::None, {"Right Alignment Button - |Aligns the current paragraph to the right margin."}}},
        {"justified",
         {C::None,
          {"Justified Alignment Button - |Spreads the lines of the current paragraph from margin to "
           "margin."}}},
        {"zuzodivud",
         {C::None,
          {"ZuzodIvud Button - |Click here and move the cursor over any control or field to display an "
           "explanation of what it is for in the Status Bar."}}},

        // --- step console: a scene text while the scene list shows, a step or task text otherwise ---
        {"home",
         {C::SceneList,
          {"First Button - |Jumps to the first scene in your script.",
           "First Button - |Jumps to the first step in your outline or to the first task in your Story Tasks "
           "list, depending on the current view."}}},
        {"back",
         {C::SceneList,
          {"Back Button - |Goes back to the previous scene in your script.",
           "Back Button - |Goes back one step in your outline or to the previous task in your Story Tasks "
           "list, depending on the current view."}}},
        {"add",
         {C::SceneList,
          {shortcutTitle("Add Button", "K") + "|Inserts a new scene in your script.",
           shortcutTitle("Add Button", "K") +
               "|Inserts a new step in your outline or a new task in your Story Tasks list, depending on the "
               "current view."}}},
        {"delete",
         {C::SceneList,
          {shortcutTitle("Delete Button", "L") + "|Deletes the current scene in your script.",
           shortcutTitle("Delete Button", "L") +
               "|Deletes the current step in your outline or the current task in your Story Tasks list, "
               "depending on the current view."}}},
        {"forward",
         {C::SceneList,
          {"Forward Button - |Goes to the next scene in your script.",
           "Forward Button - |Goes to the next step in your outline or to the next task in your Story Tasks "
           "list, depending on the current view."}}},
        {"end",
         {C::SceneList,
          {"Last Button - |Jumps to the last scene in your script.",
           "Last Button - |Jumps to the last step in your outline or to the last task in your Story Tasks "
           "list, depending on the current view."}}},
        {"up",
         {C::SceneList,
          {"Up Button - |Shifts the current scene up one in the script.",
           "Up Button - |Shifts the current step/task up in its list or navigates up in the Reference List, "
           "depending on the current view."}}},
        {"down",
         {C::SceneList,
          {"Down Button - |Shifts the current scene down one in the script.",
           "Down Button - |Shifts the current step/task down in its list or navigates down in the Reference "
           "List, depending on the current view."}}},
        {"highlight",
         {C::None,
          {shortcutTitle("Highlight Button", "F8") +
           "|Indicates the current highlight color, changes the highlight color and highlights the current "
           "step or task."}}},
        {"list",
         {C::None,
          {"List View Button - |Switches between viewing your Outline List (blue) or the currently loaded "
           "Reference Outline List (orange)."}}},
        {"content",
         {C::None, {"Content Button - |Shows or hides the content icons of the steps in the Outline List."}}},

        // --- characters toolbar ---
        {"addChar", {C::None, {"Add Character Button - |Adds a new character to your project."}}},
        {"editChar",
         {C::None, {"Edit Character Button - |Opens the profile of the selected character for editing."}}},
        {"deleteChar",
         {C::None, {"Delete Character Button - |Removes the selected character from your project."}}},
    };
    // The table is complete at this point. Rows belong in the initializer above, since find()
    // keeps the result as a constant and offers no way to add one afterwards.
    return table;
}

} // namespace

// Gives the caller a pointer into the table, which the table keeps owning: it must not be deleted,
// and it stays usable after further calls. The key has to match in case as well, so "home" finds
// the row with the two First Button texts while "Home" gives null. The caller has to test for null
// before it reads the condition, and may use texts[1] or texts[2] only where the condition
// provides for them.
const Row* find(const QString& key)
{
    // Built when the first explanation is asked for, not at program start, and C++ guarantees that
    // this happens once even if threads meet here. The modifier word in the shortcut titles is
    // read at that moment and stays as it was for the rest of the run. Being const, the hash is
    // never changed or rehashed after that, which is what keeps the addresses handed out below
    // valid.
    static const QHash<QString, Row> table = buildTable();
    // Searches without inserting and without copying. QHash::value() would return a temporary Row,
    // and a pointer to that would dangle as soon as the function returned.
    const auto row = table.constFind(key);
    // Dereferencing a QHash iterator yields the value, not the key, so &*row is the address of the
    // Row stored in the table. The end iterator refers to no entry and must not be dereferenced,
    // hence the test first.
    return row == table.cend() ? nullptr : &*row;
}

} // namespace ZuzodIvudTexts

#pragma once

class OutlineWindow;

// The binding of the current step's record to the pages: the current row's cells into the shown page's
// fields and lists, and the page's fields back into the row. It holds nothing of its own, so the window
// makes one for each call (OutlineWindow::stepRecord()) and it reaches the pages through their
// accessors.
class StepRecord
{
public:
    explicit StepRecord(OutlineWindow& window);

    // The shown page's fields into the current row (the selected task's on the story tasks page).
    void SaveData();
    // The current row into the shown page's fields; pvFlag is what the PowerView page's flag becomes,
    // scrollToCard whether the cards page brings the current card into view.
    void setFieldsData(bool pvFlag, bool scrollToCard);
    // Copies the steps edited in the full script back into their rows.
    void saveStepData();
    // The script field back into the steps, whichever page is shown: the selected step's script, or the
    // steps edited in the full script. Nothing while a mode switch has the field in between two forms, or
    // once the rows have changed since the field was loaded (it then holds what they held before).
    void storeScriptField();
    // The script field's text and style into a step's row, as the field holds one step's script.
    void storeStepScript(int row);
    // Whether the script field holds the steps as the rows hold them now, or the rows changed since it
    // was loaded and it waits to be loaded again.
    static bool scriptFieldIsCurrent();
    // Marks every page but the shown one stale.
    void resetFieldsData();
    // In full-script mode, joins the script again when the rows changed since it was joined.
    void rebuildStaleFullScript();

private:
    void loadCharactersPage();
    // Stores the title field into the step row.
    void storeTitle(int row);
    void saveCharactersPage();

    OutlineWindow& mWindow;
};

#pragma once

class CanvasField;
class QString;
class QWidget;

// What the main window asks of the find-and-replace window in the dialogs layer above it. Only showFind
// and smartField make the window; every other operation acts on an open one and, with none open,
// answers as a closed window would (nothing done, no widget, nothing chosen).
class FindHost
{
public:
    static constexpr const char* interfaceName = "FindHost";
    virtual ~FindHost() = default;

    // "OutlineWindow.showFind": opens the window on tab 0 "Find / Replace", 1 "Go To" or 2 "SmartSearch".
    virtual void showFind(int tab) = 0;
    // "FindWindow.smartField": the SmartSearch field, which the openers fill before the window shows.
    virtual CanvasField* smartField() = 0;

    // "FindWindow.updateControls": the controls follow the main window's page.
    virtual void updateControls(int page) = 0;
    // "FindWindow.Close"
    virtual void close() = 0;
    // "FindWindow.Hide" and "FindWindow.Show": the window follows the main window's minimising.
    virtual void hide() = 0;
    virtual void show() = 0;
    // "FindWindow.SetFocus": the SmartSearch field takes the typing.
    virtual void setFocus() = 0;
    // "FindWindow.fillSteps" and "FindWindow.fillPages": the Go To list.
    virtual void fillSteps() = 0;
    virtual void fillPages() = 0;
    // "FindWindow.FindPanel": the tab shown, -1 with none open.
    virtual int findPanel() = 0;
    // "FindWindow.GotoStepRadioButton": Go To lists steps rather than pages.
    virtual bool gotoStepChosen() = 0;
    // "FindWindow.FindField.Text"
    virtual QString findText() = 0;
    // "FindWindow.ReplaceButton.Enabled" and "FindWindow.ReplaceButton.setEnabled"
    virtual bool replaceEnabled() = 0;
    virtual void setReplaceEnabled(bool on) = 0;
    // "FindWindow.disableReplaceUnless": Replace is offered only over the found text.
    virtual void disableReplaceUnless(const QString& selected) = 0;

    // What find next asks of the window: the window itself, for its messages to sit over.
    virtual QWidget* window() = 0;
    // "Search From Current Step" is chosen.
    virtual bool fromCurrentStep() = 0;
    virtual void setStartOverEnabled(bool on) = 0;
    // The field the searched text is typed in.
    virtual CanvasField* findField() = 0;
    // Sets Methods::SearchField from the window's field popup.
    virtual void setSearchField(bool enableReplace) = 0;

    // "helpTagWindow.Close": the SmartSearch help sheet, wherever it was opened from.
    virtual void closeHelpTag() = 0;
};

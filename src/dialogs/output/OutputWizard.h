#pragma once

#include "dialogs/output/OptionPage.h"
#include "platform/Dictionary.h"
#include "platform/FailureGuarded.h"

#include <QDialog>
#include <QStringList>
#include <QVariant>

#include <array>

class Listbox;
class PreferencePane;
class picCanvas;
class SpotlightPage;
class QCheckBox;
class QColor;
class QPainter;
class QPushButton;
class QRadioButton;
class QStackedWidget;

// What the export and print wizards share: the kind chosen by radio button, a trail of pages walked with
// Back and Next, the selection lists and the option pane. The last page's Next runs the output.
class OutputWizard : public FailureGuarded<QDialog>
{
    Q_OBJECT

public:
    ~OutputWizard() override;

    bool closedForGood() const { return mClosed; }

    // The breadcrumb: the kind's title and the pages walked so far.
    picCanvas* headerCanvas = nullptr;
    QRadioButton* OutlineRadioButton = nullptr;
    QRadioButton* ScriptRadioButton = nullptr;
    QRadioButton* NotesRadioButton = nullptr;
    QRadioButton* ProfileRadioButton = nullptr;
    QRadioButton* ArcRadioButton = nullptr;
    QRadioButton* SpotlightRadioButton = nullptr;
    QRadioButton* FactorRadioButton = nullptr;
    QRadioButton* TasksRadioButton = nullptr;
    // The pages, in the panel's order (the export wizard's format page comes first).
    QStackedWidget* pagePanel = nullptr;
    Listbox* StepListbox = nullptr;
    PreferencePane* optionsCanvas = nullptr;
    Listbox* CharacterListbox = nullptr;
    // The ZeruDezeri factors, Action to Twist: a check box in column 0, the name in column 1.
    Listbox* FactorListbox = nullptr;
    Listbox* TaskListbox = nullptr;
    // The dialogue spotlight page, empty until its controls are placed on it.
    QWidget* spotlightPage = nullptr;
    QPushButton* BackButton = nullptr;
    QPushButton* NextButton = nullptr;
    QPushButton* ClosePushButton = nullptr;
    QCheckBox* checkAllCheckbox = nullptr;

    bool NoChange = false;
    int index = 0;
    QStringList indexArray;

    // The kind's page trail: "title > first page:second page:...".
    void setIndexes(const QString& trail);
    void setPanel(int position);
    void chooseKind(const QString& kind);
    void FactorRadioButton_Action() { chooseKind(QStringLiteral("ZeruDezeri")); }
    void BackButton_Action();
    void NextButton_Action();
    void ClosePushButton_Action();
    void fillListboxes();
    // Rebuilds the pane of the page shown, when the page index asks for one, and opens its first section.
    void setOptions();
    // Keeps the shown option pane's choices, and its swatch's colour, in the kind's options.
    void saveData();
    bool nextAllowed() const;
    void nextMessage();
    void setNextButton();
    // The factors ticked in the list, Action first.
    std::array<bool, 13> tickedFactors() const;

    // --- the breadcrumb header (OutputWizardHeader.cpp) ---
    void setHeader();

    // --- the selection lists (OutputWizardLists.cpp) ---
    // The list the shown page chooses from; none on the other pages.
    Listbox* shownList() const;
    // Each row's check, in list order: what a run copies for the output before it starts.
    static QList<bool> rowChecks(const Listbox& list);
    // Checks every step, factor and task; the characters stay unchecked.
    void checkList();

    // --- the check-all box and the tasks filter (OutputWizardCheckAll.cpp) ---
    void setCheckbox();
    void checkAllCheckbox_Action();
    void optionsCanvas_itemSelection(const QString& key, bool value);
    // The HTML export's split choice: the box's value while it is in the split role, kept while the box
    // checks the task list of the same run.
    bool splitChoice() const { return mSplitChoice; }
    virtual void setValues() = 0;

    // The one way the wizard ends, whichever way it was closed.
    void endWindow();

    // --- the dialogue spotlight page (OutputWizardSpotlight.cpp) ---
    // The spotlight's menus and preview on spotlightPage.
    SpotlightPage* spotlight = nullptr;
    // Places the spotlight's controls on spotlightPage and binds the wheel.
    void createSpotlightPage();
    // While the spotlight page shows, the wheel scrolls its preview and is consumed.
    bool Event_MouseWheel(int x, int y, int deltaX, int deltaY);
    // False, after telling why, when a Spotlight output has no dialogue to give: the verb's own failure
    // ("Export", "Print" or "Preview").
    bool spotlightDataAvailable(const QString& failure);
    bool spotlightCharacterChosen() const;

protected:
    explicit OutputWizard(bool exporting);

    // The desktop's general font at a size in pixels.
    static QFont systemFont(int size);

    // The module property holding the kind, and the wizard's own words.
    virtual QString& kind() = 0;
    virtual QString windowName() const = 0;
    virtual QString verb() const = 0;
    // The page the panel shows at a position of the kind's trail; -1 leaves the page as it is.
    virtual int pageFor(int position) const = 0;
    virtual QString trailFor(const QString& kind) const = 0;
    virtual PreferencePane* paneOnPage(int page) const = 0;
    virtual PreferencePane* formatPane() const { return nullptr; }
    // The option dictionary of the wizard's module.
    virtual Dictionary<QVariant>& options() const = 0;
    // What setOptions builds for the kind at the page index.
    virtual OptionPage optionPage() const = 0;
    // True when Next on the shown page runs the output before the kind's last page.
    virtual bool outputsEarly() const = 0;
    // True when paging skips the step page (a reference outline is exported without one).
    virtual bool skipsStepPage() const { return false; }
    // True when the box below the pages carries the HTML split choice on the shown page.
    virtual bool splitRoleShown() const { return false; }
    // The caption Next takes on the final page: "&Export" or "&Print".
    QString finalCaption() const { return QLatin1Char('&') + verb(); }
    // Whatever follows the Next button's caption (the print wizard's Preview).
    virtual void followCaption() {}
    // Whether the options hold the key as True.
    bool isOption(const char* key) const { return options().Lookup(QLatin1String(key), false).toBool(); }
    // Runs the output of the chosen kind.
    virtual void finish() = 0;
    virtual void Event_Close();

    void Event_Open();
    void closeEvent(QCloseEvent* event) override;
    void reject() override;

private:
    void createKindButtons();
    void createPages();
    void createButtons();
    Listbox* makeList(const char* name, int columns, const QString& widths);
    // Binds a selection list's open, paint and click handlers and opens it; tint colours its even rows.
    void bindList(Listbox& list, const QColor& tint, bool displayFont);
    void openList(Listbox& list, bool displayFont);
    bool paintRowBackground(const Listbox& list, const QColor& tint, QPainter& g, int row) const;
    bool paintRowText(const Listbox& list, QPainter& g, int row, int column) const;
    void listCellAction(const Listbox& list, int row, int column);
    // Sets the box's value as the program, so that its handler leaves the lists alone.
    void setCheckAllValue(bool on);
    // The failure trail text of one of the wizard's methods: "PrintWindow.setPanel".
    QByteArray trailOf(const char* method) const;

    bool mExporting = false;
    bool mClosed = false;
    bool mSplitChoice = false;
};

/*
 * Runs the paged wizard that exporting and printing share. Choosing a kind reloads its options,
 * splits its trail into steps and shows the first one; Back and Next then move the index along
 * that trail. Each move first saves the ticks of the visible pane into the options, because
 * arriving at a page rebuilds its pane from them. Subclasses supply the pages, options and final
 * action through virtual methods, so opening has to wait until the object is fully constructed.
 * Every way of closing ends in one method that acts once.
 */
#include "dialogs/output/OutputWizard.h"

#include "app/MethodsMessages.h"
#include "app/MethodsWindows.h"
#include "app/ReleaseLater.h"
#include "controls/PreferencePane.h"
#include "controls/PreferencePaneItem.h"
#include "controls/picCanvas.h"
#include "dialogs/spotlight/SpotlightPage.h"
#include "editor/CanvasFieldGlobalsEditor.h"
#include "output/ZeruDezeri.h"
#include "platform/DetachControls.h"
#include "platform/FailureTrail.h"
#include "platform/Listbox.h"
#include "platform/Mnemonics.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QPushButton>
#include <QRadioButton>
#include <QStackedWidget>

#include <algorithm>

namespace {

constexpr int wizardWidth = 588;
constexpr int wizardHeight = 415;
// Where a page's one control lies within the panel.
const QRect pageArea(6, 14, 375, 314);

// Builds one section on the pane, with the swatch and the link its builder asked for.
void addOptionSection(PreferencePane& pane, const OptionSection& wanted)
{
    pane.AddSection(
        std::make_unique<PreferencePaneSection>(wanted.name, wanted.title, pane.width(), wanted.specs));
    // The section just added is the last one, and its items exist by now, so the extras can be set
    // on them.
    PreferencePaneSection& section = *pane.Sections.back();
    if (wanted.swatch) {
        // Item 1 is "custom" in the sections that ask for a swatch.
        PreferencePaneItem& custom = *section.Items.at(1);
        custom.colorPicker = true;
        custom.colorValue = *wanted.swatch;
    }
    if (wanted.keyLinkedToNone) {
        // The link is written on both sides by position: "none" at 0 lists the key item, and the
        // key item at 3 names 0 as its parent.
        section.Items.at(0)->linked.append(3);
        section.Items.at(3)->linkedParent = 0;
    }
}

// The parent takes ownership, and the rectangle is relative to it. Returning the same typed
// pointer lets a caller create, place and store a widget in one statement.
template <class T> T* place(T* widget, QWidget* parent, const char* name, const QRect& rect)
{
    widget->setParent(parent);
    widget->setObjectName(QLatin1String(name));
    widget->setGeometry(rect);
    return widget;
}

} // namespace

QFont OutputWizard::systemFont(int size)
{
    QFont font;
    // The size is in pixels, to match a window laid out with fixed pixel rectangles.
    font.setPixelSize(size);
    return font;
}

// The parts are made in the order the Tab key visits them: kinds, pages, then buttons. No kind is
// chosen yet, since the subclass's overrides cannot be reached from here.
OutputWizard::OutputWizard(bool exporting) : mExporting(exporting)
{
    setWindowTitle(exporting ? QStringLiteral("Export Wizard") : QStringLiteral("Print Wizard"));
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    setFixedSize(wizardWidth, wizardHeight);
    headerCanvas = place(new picCanvas, this, "headerCanvas", {0, 0, wizardWidth, 35});
    headerCanvas->setFocusPolicy(Qt::NoFocus);
    createKindButtons();
    createPages();
    createButtons();
}

OutputWizard::~OutputWizard()
{
    detachControls(*this);
}

void OutputWizard::createKindButtons()
{
    struct KindButton
    {
        // A pointer to member lets one loop fill the named button fields and later connect them.
        QRadioButton* OutputWizard::*button;
        const char* name;
        const char* caption;
        const char* kind;
        int width;
    };
    static const KindButton buttons[] = {
        {&OutputWizard::OutlineRadioButton, "OutlineRadioButton", "Outline", "Outline", 80},
        {&OutputWizard::ScriptRadioButton, "ScriptRadioButton", "Script", "Script", 80},
        {&OutputWizard::NotesRadioButton, "NotesRadioButton", "Notes", "Notes", 80},
        {&OutputWizard::ProfileRadioButton, "ProfileRadioButton", "Character Profile", "Profile", 138},
        {&OutputWizard::ArcRadioButton, "ArcRadioButton", "Character Arc", "Arc", 125},
        {&OutputWizard::SpotlightRadioButton, "SpotlightRadioButton", "Dialogue Spotlight", "Spotlight", 138},
        {&OutputWizard::FactorRadioButton, "FactorRadioButton", "ZeruDezeri", "ZeruDezeri", 125},
        {&OutputWizard::TasksRadioButton, "TasksRadioButton", "Story Tasks", "Tasks", 97},
    };
    // With a step of 27 the eight buttons start at 55, 82 and so on down to 244.
    int top = 55;
    for (const KindButton& entry : buttons) {
        auto* button = place(new QRadioButton(QLatin1String(entry.caption)), this, entry.name,
                             {22, top, entry.width, 20});
        button->setFont(systemFont(12));
        this->*entry.button = button;
        top += 27;
    }
    // Checked before the signals are connected; otherwise this would call chooseKind, and through
    // it the subclass's overrides, during construction.
    OutlineRadioButton->setChecked(true);
    // Connected once the first choice is made: the kind is chosen by the window's opening.
    for (const KindButton& entry : buttons) {
        const QString kindName = QLatin1String(entry.kind);
        // A change of kind toggles two buttons, the one going off and the one going on. Reacting
        // only to the latter reloads the options once.
        connect(this->*entry.button, &QRadioButton::toggled, this, [this, kindName](bool on) {
            if (on)
                chooseKind(kindName);
        });
    }
}

// Column 0 holds the check boxes, which tickedFactors reads through CellCheck. The list has no
// parent until createPages puts it on a page.
Listbox* OutputWizard::makeList(const char* name, int columns, const QString& widths)
{
    auto* list = new Listbox(nullptr, columns);
    list->setObjectName(QLatin1String(name));
    list->setColumnWidths(widths);
    list->setHeaderHidden(true);
    list->setTextSize(12);
    list->setSelectionMode(QAbstractItemView::SingleSelection);
    list->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    list->setColumnType(0, Listbox::TypeCheckbox);
    return list;
}

void OutputWizard::createPages()
{
    pagePanel =
        place(new QStackedWidget, this, mExporting ? "exportPanel" : "printPanel", {190, 35, 397, 341});
    StepListbox = makeList("StepListbox", 3, QStringLiteral("25,30,320"));
    optionsCanvas = new PreferencePane;
    optionsCanvas->setObjectName(QStringLiteral("optionsCanvas"));
    CharacterListbox = makeList("CharacterListbox", 3, QStringLiteral("25,*,0"));
    FactorListbox = makeList("FactorListbox", 2, QStringLiteral("25,*"));
    TaskListbox = makeList("TaskListbox", 2, QStringLiteral("25,*"));
    // The order of this list sets the page indexes, with the spotlight page following as the last.
    // A subclass's page numbers depend on it, so a reordering has to be carried into them.
    for (QWidget* control : std::initializer_list<QWidget*>{StepListbox, optionsCanvas, CharacterListbox,
                                                            FactorListbox, TaskListbox}) {
        auto* page = new QWidget;
        control->setParent(page);
        control->setGeometry(pageArea);
        pagePanel->addWidget(page);
    }
    bindList(*StepListbox, QColor(232, 235, 255), true);
    bindList(*CharacterListbox, QColor(240, 230, 234), true);
    bindList(*FactorListbox, QColor(253, 227, 192), false);
    bindList(*TaskListbox, QColor(226, 250, 247), true);
    connect(optionsCanvas, &PreferencePane::itemSelection, this,
            [this](const QString& key, bool value) { optionsCanvas_itemSelection(key, value); });
    spotlightPage = new QWidget;
    spotlightPage->setObjectName(QStringLiteral("spotlightPage"));
    pagePanel->addWidget(spotlightPage);
    createSpotlightPage();
}

void OutputWizard::createButtons()
{
    BackButton = place(new QPushButton(QStringLiteral("&Back")), this, "BackButton", {423, 380, 68, 20});
    NextButton = place(new QPushButton(QStringLiteral("&Next")), this, "NextButton", {503, 380, 68, 20});
    ClosePushButton =
        place(new QPushButton(QStringLiteral("&Close")), this, "ClosePushButton", {22, 380, 68, 20});
    // Buttons in a dialog can become the default when they get the focus. Turning that off keeps
    // Enter on Next while the focus is on another control.
    for (QPushButton* button : {BackButton, NextButton, ClosePushButton}) {
        button->setFont(systemFont(13));
        button->setAutoDefault(false);
    }
    NextButton->setDefault(true);
    BackButton->setEnabled(false);
    checkAllCheckbox =
        place(new QCheckBox(QStringLiteral("Check All")), this, "checkAllCheckbox", {196, 380, 215, 20});
    checkAllCheckbox->setFont(systemFont(12));
    checkAllCheckbox->setVisible(false);
    checkAllCheckbox->setEnabled(false);
    connect(BackButton, &QPushButton::clicked, this, [this] { BackButton_Action(); });
    connect(NextButton, &QPushButton::clicked, this, [this] { NextButton_Action(); });
    connect(ClosePushButton, &QPushButton::clicked, this, [this] { ClosePushButton_Action(); });
    // The framework's action follows the program's changes too; NoChange keeps those from the lists.
    connect(checkAllCheckbox, &QCheckBox::toggled, this, [this] { checkAllCheckbox_Action(); });
}

QByteArray OutputWizard::trailOf(const char* method) const
{
    // Gives names such as "ExportWindow.setPanel". Callers pass constData() of the temporary
    // array, which lives until the full withTrail call has ended.
    return QString(windowName() + QLatin1Char('.') + QLatin1String(method)).toLatin1();
}

// The lists are filled before a kind is chosen, because setNextButton counts the rows of a shown
// list. Hiding the floating windows is undone in Event_Close.
void OutputWizard::Event_Open()
{
    CanvasFieldGlobals::ACOff();
    Methods::hideFloating();
    fillListboxes();
    spotlight->open();
    // Called directly because the Outline button is already checked, so checking it again would
    // send no signal.
    chooseKind(QStringLiteral("Outline"));
}

void OutputWizard::chooseKind(const QString& name)
{
    // The kind has to be set first: setValues loads the options for it, and setIndexes then builds
    // the first page from both.
    kind() = name;
    setValues();
    setIndexes(trailFor(name));
}

void OutputWizard::setIndexes(const QString& trail)
{
    withTrail(trailOf("setIndexes").constData(), [&] {
        // "Export Script > Save As:Select Steps:Options" gives three steps, index 0 to 2. An empty
        // trail still gives one empty step.
        indexArray = trail.split(QLatin1Char(':'));
        setPanel(0);
    });
}

void OutputWizard::setPanel(int position)
{
    withTrail(trailOf("setPanel").constData(), [&] {
        // Set before the rest because the steps below read it, for example to compare it with the
        // end of the trail or to pick the option page.
        index = position;
        BackButton->setEnabled(position != 0);
        // With no page for this position the panel stays as it is, and the buttons, header and
        // options are still refreshed.
        if (const int page = pageFor(position); page >= 0)
            pagePanel->setCurrentIndex(page);
        setNextButton();
        setHeader();
        setOptions();
        setCheckbox();
    });
}

void OutputWizard::BackButton_Action()
{
    withTrail(trailOf("backButton").constData(), [&] {
        // Saving comes first, since setPanel may rebuild the pane and lose ticks not yet stored.
        saveData();
        // Stepping over the unused step page: index 2 becomes 1 here and the panel is then set to
        // 0.
        if (index == 2 && skipsStepPage())
            --index;
        if (index - 1 >= 0)
            setPanel(index - 1);
    });
}

void OutputWizard::NextButton_Action()
{
    withTrail(trailOf("nextButton").constData(), [&] {
        // Saving has to come before skipsStepPage, which reads the format just chosen on this
        // page.
        saveData();
        // Index 0 becomes 1 here, and the move below then shows position 2.
        if (index == 0 && skipsStepPage())
            ++index;
        const int last = int(indexArray.size()) - 1;
        // Guards against a trail too short for the skipped step.
        if (index > last)
            return;
        // A refused page only shows its message. Otherwise the button's caption decides: "Next"
        // turns the page, and the final caption set by setNextButton leads to finish(), which for
        // "Spotlight" also needs its data to be available.
        if (!nextAllowed())
            nextMessage();
        else if (index < last && Mnemonics::shownText(NextButton->text()) == QLatin1String("Next"))
            setPanel(index + 1);
        else if (kind() != QLatin1String("Spotlight") || spotlightDataAvailable(verb()))
            finish();
    });
}

void OutputWizard::ClosePushButton_Action()
{
    endWindow();
}

std::array<bool, 13> OutputWizard::tickedFactors() const
{
    // Starts all false, so factors without a row stay unticked: a list of 5 rows leaves entries 5
    // to 12 false.
    std::array<bool, 13> ticked{};
    for (int row = 0; row < std::min(FactorListbox->ListCount(), ZeruDezeri::factorCount); ++row)
        ticked[size_t(row)] = FactorListbox->CellCheck(row, 0);
    return ticked;
}

void OutputWizard::setOptions()
{
    withTrail(trailOf("setOptions").constData(), [&] {
        const OptionPage page = optionPage();
        // The builder names the pane abstractly, and formatPane() supplies the subclass's own one.
        // List pages ask for none and leave both panes untouched.
        PreferencePane* pane = page.pane == OptionPage::Pane::format    ? formatPane()
                               : page.pane == OptionPage::Pane::options ? optionsCanvas
                                                                        : nullptr;
        if (!pane)
            return;
        // The pane is rebuilt on every arrival, so the old sections go first; otherwise each visit
        // would add a second set.
        pane->DeleteAllSections();
        for (const OptionSection& section : page.sections)
            addOptionSection(*pane, section);
        // setPanel has already set the caption once; pages that ask for it get it settled again
        // now that their sections exist.
        if (page.setsNextButton)
            setNextButton();
        pane->openSection(0, true);
        // The keys pick the same format however the page was reached: they start from the one chosen.
        if (pane == formatPane())
            pane->focusChosenItem();
    });
}

void OutputWizard::saveData()
{
    withTrail(trailOf("saveData").constData(), [&] {
        // Goes by the page on show, not by the index, and a page without a pane has nothing to
        // save.
        const PreferencePane* pane = paneOnPage(pagePanel->currentIndex());
        if (!pane)
            return;
        Dictionary<QVariant>& chosen = options();
        for (const auto& section : pane->Sections) {
            // Changing the format from "text" to "rtf" sets "rtf" and removes "text". The removal
            // matters: the export table tests for keys only, and a "text" left behind would match
            // first.
            for (const auto& item : section->Items) {
                // An unchosen item takes back only a True it finds: no writer of the options stores False.
                if (item->isOn())
                    chosen.setValue(item->Name, true);
                else if (chosen.Lookup(item->Name, false).toBool())
                    chosen.Remove(item->Name);
                // The colour is stored even when "custom" is not chosen, so the swatch keeps it
                // when the page is rebuilt.
                if (item->colorPicker)
                    chosen.setValue(QStringLiteral("color"), QVariant::fromValue(item->colorValue));
            }
        }
    });
}

bool OutputWizard::nextAllowed() const
{
    return withTrail(trailOf("nextAllowed").constData(), [&] {
        if (pagePanel->currentWidget() == spotlightPage)
            return spotlightCharacterChosen();
        const Listbox* list = shownList();
        // A page without a list may always be left. A list needs at least one tick, so an empty
        // one is refused.
        return !list || rowChecks(*list).contains(true);
    });
}

void OutputWizard::nextMessage()
{
    withTrail(trailOf("nextMessage").constData(), [&] {
        const QString title = mExporting ? QStringLiteral("Can't Export.") : QStringLiteral("Can't Print.");
        // The text follows from the same list that nextAllowed judged, so the message names what
        // is missing on the visible page.
        const Listbox* list = shownList();
        QString explanation;
        if (list == StepListbox)
            explanation = QStringLiteral("Please select at least one Step.");
        else if (list == CharacterListbox)
            explanation = QStringLiteral("Please select at least one Character.");
        else if (list == FactorListbox)
            explanation = QStringLiteral("Please select at least one ZeruDezeri.");
        else if (list == TaskListbox)
            explanation = QStringLiteral("Please select at least one Task.");
        else if (pagePanel->currentWidget() == spotlightPage && !spotlightCharacterChosen())
            explanation = QStringLiteral("Please select a Character.");
        Methods::showMsgBox(title, title, explanation, 0, QStringLiteral("&OK"), this, false);
    });
}

void OutputWizard::setNextButton()
{
    withTrail(trailOf("setNextButton").constData(), [&] {
        const Listbox* list = shownList();
        // A list with no rows could never be ticked, so Next is disabled rather than left to end
        // in the message.
        NextButton->setEnabled(!list || list->ListCount() > 0);
        const bool last = index == indexArray.size() - 1;
        // The caption is also a switch: NextButton_Action compares it with "Next" to choose
        // between turning the page and finishing. With three steps, index 2 gets the final
        // caption, and outputsEarly() can bring it sooner.
        NextButton->setText(last || outputsEarly() ? finalCaption() : QStringLiteral("&Next"));
        followCaption();
    });
}

void OutputWizard::endWindow()
{
    // The Close button, the title bar and reject() all lead here, and closing can reach it more
    // than once. Only the first call restores the floating windows and releases the wizard.
    if (std::exchange(mClosed, true))
        return;
    Event_Close();
    hide();
    releaseLater(this);
}

void OutputWizard::Event_Close()
{
    Methods::showFloating();
}

// Accepting lets the window close, and endWindow then does the same work as the Close button.
void OutputWizard::closeEvent(QCloseEvent* event)
{
    event->accept();
    endWindow();
}

// Escape in a dialog arrives here. Without this override it would only hide the window, leaving it
// unreleased and the floating windows hidden.
void OutputWizard::reject()
{
    endWindow();
}

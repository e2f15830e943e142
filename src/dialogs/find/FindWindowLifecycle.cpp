/*
 * Opens, wires, adjusts and closes the find window. On first use instance() opens the fields,
 * connects the signals and then runs Event_Open, so the choices Event_Open makes already reach
 * their handlers. updateControls fits the menus, radio buttons and goto list to a page of the main
 * window. The find and replace words live in Methods between openings: Event_Close stores them and
 * Event_Open puts them back.
 */
#include "dialogs/find/FindWindow.h"

#include "app/Methods.h"
#include "app/MethodsOutlineState.h"
#include "app/MethodsShellState.h"
#include "app/MethodsState.h"
#include "app/ReleaseLater.h"
#include "dialogs/common/DialogEnd.h"
#include "dialogs/find/SmartSearchSheet.h"
#include "dialogs/spelling/SpellCheckWindow.h"
#include "dialogs/spelling/ThesWindow.h"
#include "editor/CanvasField.h"
#include "editor/CanvasFieldGlobalsEditor.h"
#include "mainwindow/OutlinePages.h"
#include "mainwindow/OutlineWindow.h"
#include "mainwindow/SymbolPaletteLink.h"
#include "platform/Canvas.h"
#include "platform/FailureTrail.h"
#include "platform/NumberText.h"
#include "undo/DialogEditActions.h"

#include <QCheckBox>
#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStackedWidget>
#include <QTabWidget>

namespace {

void putText(CanvasField& field, const QString& text, bool selectAll)
{
    field.setText(text, false);
    if (selectAll)
        field.setSelection(1, int(text.size()), true);
}

} // namespace

FindWindow& FindWindow::instance()
{
    auto& window = openInstance<FindWindow>();
    // The flag is set before the opening starts, so a nested call to instance() during it gets the
    // window back without opening it a second time.
    if (!std::exchange(window.mOpenRun, true)) {
        // The fields open before connectControls, so signals they send while opening do not reach
        // the handlers connected there.
        for (CanvasField* f : {window.FindField, window.ReplaceField, window.smartField})
            f->Event_Open();
        window.connectControls();
        DialogEditActions::install(window);
        window.Event_Open();
    }
    return window;
}

OutlineWindow& FindWindow::main() const
{
    return OutlineWindow::instance();
}

void FindWindow::Event_Open()
{
    Methods::FindOpen = true;
    Methods::NewSearch = true;
    CanvasFieldGlobals::ACOff();
    OutlineWindow& w = main();
    // Spelling and thesaurus windows are fetched only if the flag and isOpen both say they are
    // there, and they are closed before this window sets up its own controls.
    if (Methods::SpellOpen && SpellCheckWindow::isOpen())
        SpellCheckWindow::instance().endWindow();
    if (Methods::thesOpen && ThesWindow::isOpen())
        ThesWindow::instance().close();
    if (Methods::symbolOpen)
        SymbolPaletteLink::Close();
    if (!Methods::refAvailable)
        RefRadioButton->setEnabled(false);
    lastIndex = 0;
    choose(GotoStepRadioButton);
    fillSteps();
    updateControls(w.TabsPanel->currentIndex());
    // An empty stored word leaves its field untouched. The find and smart words come back
    // selected, the replacement does not.
    if (!Methods::findWord.isEmpty())
        putText(*FindField, Methods::findWord, true);
    if (!Methods::replaceWord.isEmpty())
        putText(*ReplaceField, Methods::replaceWord, false);
    if (!Methods::smartWord.isEmpty())
        putText(*smartField, Methods::smartWord, true);
}

void FindWindow::Event_Close()
{
    // The explanation sheet lies over this window, so it is closed first.
    if (Methods::helpTagOpen)
        SmartSearchSheet::closeOpen();
    Methods::FindOpen = false;
    Methods::FoundWord = false;
    Methods::SearchStartIndex = 0;
    setSearchField(false);
    // The texts are read while the fields still exist; the next Event_Open takes them from here.
    Methods::findWord = FindField->Text();
    Methods::replaceWord = ReplaceField->Text();
}

void FindWindow::endWindow()
{
    // A second call returns at once, so DialogEnd::finish is started once for this window however
    // many times its end is requested.
    if (std::exchange(mClosed, true))
        return;
    DialogEnd::finish(*this, [this] { Event_Close(); });
}

void FindWindow::FindPanel_Change()
{
    // The titles are looked up by tab index, so their order must follow the tabs: find, goto,
    // smart.
    static const char* const titles[] = {" Find & Replace", " Goto", " SmartSearch"};
    const int tab = FindPanel->currentIndex();
    // QTabWidget reports -1 when it has no current tab, which would fall outside the titles.
    if (tab < findTab || tab > smartTab)
        return;
    QWidget* focus = tab == findTab   ? static_cast<QWidget*>(FindField)
                     : tab == gotoTab ? static_cast<QWidget*>(GotoMenu)
                                      : static_cast<QWidget*>(smartField);
    focus->setFocus();
    setWindowTitle(QLatin1String(titles[tab]));
}

void FindWindow::Event_Activate()
{
    // On the goto tab the focus is left where it is.
    if (FindPanel->currentIndex() == findTab)
        FindField->setFocus();
    else if (FindPanel->currentIndex() == smartTab)
        smartField->setFocus();
}

void FindWindow::changeEvent(QEvent* event)
{
    UndoWindow::changeEvent(event);
    // ActivationChange comes both on gaining and on losing activation; isActiveWindow keeps only
    // the gain.
    if (event->type() == QEvent::ActivationChange && isActiveWindow())
        Event_Activate();
}

void FindWindow::choose(QRadioButton* button)
{
    // setChecked sends no toggled signal when the button is already checked, so the signal is sent
    // by hand. That way the handler behind the button runs on each call, for example to refill the
    // goto list for a new page although Goto Step was already chosen.
    if (button->isChecked())
        Q_EMIT button->toggled(true);
    else
        button->setChecked(true);
}

void FindWindow::chooseItem(QComboBox* menu, const QString& item)
{
    // findText gives -1 for an item the menu lacks, which leaves the menu with nothing selected.
    menu->setCurrentIndex(menu->findText(item));
}

void FindWindow::updateControls(int page)
{
    withTrail("FindWindow.updateControls", [&] {
        using namespace OutlinePages;
        // A change of page discards the running search, and the next one begins anew at index 0.
        Methods::NewSearch = true;
        Methods::FoundWord = false;
        Methods::SearchStartIndex = 0;
        if (page == storyTasks) {
            chooseItem(FieldMenu, QStringLiteral("Story Tasks"));
            StartRadioButton->setText(QStringLiteral("Search From First Task"));
            StepRadioButton->setText(QStringLiteral("Search From Current Task"));
        } else if (page == titlePage) {
            chooseItem(FieldMenu, QStringLiteral("Title Page"));
            // Both buttons are disabled and hidden together here, and the check on StepRadioButton
            // further down brings both back on the next page that is not the title page.
            for (QRadioButton* button : {StartRadioButton, StepRadioButton}) {
                button->setEnabled(false);
                button->setVisible(false);
            }
        } else {
            chooseItem(FieldMenu, page == script  ? QStringLiteral("Script")
                                  : page == notes ? QStringLiteral("Notes")
                                                  : QStringLiteral("Outline"));
            StartRadioButton->setText(QStringLiteral("Search From Step 1"));
            StepRadioButton->setText(QStringLiteral("Search From Current Step"));
        }
        if (page != titlePage && !StepRadioButton->isEnabled())
            for (QRadioButton* button : {StartRadioButton, StepRadioButton}) {
                button->setEnabled(true);
                button->setVisible(true);
            }
        const bool refScript = main().referencePanel().RefScriptView;
        // This comes before the locale is chosen below, because the toggled handler refills
        // localeMenu through fillLocales. Notes is offered only with UserRadioButton, which is the
        // button the notes page gets, so the item is there to be found.
        choose(page == reference && Methods::refAvailable ? RefRadioButton : UserRadioButton);
        if (page == outline || page == script || page == notes || page == reference)
            chooseItem(localeMenu, page == script || (page == reference && refScript)
                                       ? QStringLiteral("Script")
                                   : page == notes ? QStringLiteral("Notes")
                                                   : QStringLiteral("Outline"));
        setSearchField(true);
        // Page numbers are offered for the script, the title page and the reference page while it
        // shows its script.
        const bool pages = page == script || page == titlePage || (page == reference && refScript);
        if (pages) {
            GotoPageRadioButton->setEnabled(true);
            // With Goto Page already chosen, the numbers and the canvas still belong to the page
            // before, so they are fetched again.
            if (GotoPageRadioButton->isChecked())
                fillPages();
        } else {
            GotoPageRadioButton->setEnabled(false);
            // Going back to steps keeps a disabled Goto Page from staying chosen, and choose
            // refills the step numbers even if Goto Step was chosen before.
            choose(GotoStepRadioButton);
        }
    });
}

bool FindWindow::Event_KeyDown(int key)
{
    // Keys are handled on the goto tab only; on the other tabs the answer is false.
    if (FindPanel->currentIndex() != gotoTab)
        return false;
    if (key == 13 || key == 3) {
        const int value = NumberText::toInt32(NumberText::val(GotoMenu->currentText()));
        jumpTo(GotoStepRadioButton->isChecked() ? value - 1 : value);
        return true;
    }
    // Of the keys that are not digits, only the codes listed here get false.
    if (key < '0' || key > '9')
        return !(key == 8 || key == 28 || key == 29 || key == 1 || key == 4 || key == 127);
    // With 12 in the box another digit gets false, with 123 it gets true.
    return GotoMenu->currentText().size() == 3;
}

void FindWindow::connectControls()
{
    connect(FindPanel, &QTabWidget::currentChanged, this, [this] { FindPanel_Change(); });
    connect(FindField, &CanvasField::TextChange, this, [this] { FindField_TextChange(); });
    connect(FindField, &CanvasField::KeyDown, this, [this](const QString& key) { FindField_KeyDown(key); });
    connect(FindField, &CanvasField::GotFocus, this, [this] { FindField_GotFocus(); });
    connect(ReplaceField, &CanvasField::KeyDown, this,
            [this](const QString& key) { ReplaceField_KeyDown(key); });
    connect(ReplaceField, &CanvasField::GotFocus, this, [this] { ReplaceField_GotFocus(); });
    // currentIndexChanged also fires for changes made by code, so a chooseItem call on FieldMenu
    // that changes the entry runs FieldMenu_Change too.
    connect(FieldMenu, &QComboBox::currentIndexChanged, this, [this] { FieldMenu_Change(); });
    // When the choice moves between radio buttons, toggled comes from the one switched off as well
    // as the one switched on. Acting only on the latter runs one handler for each switch.
    const auto onChosen = [this](QRadioButton* button, void (FindWindow::*handler)()) {
        connect(button, &QRadioButton::toggled, this, [this, handler](bool on) {
            if (on)
                (this->*handler)();
        });
    };
    onChosen(StartRadioButton, &FindWindow::StartRadioButton_Action);
    onChosen(StepRadioButton, &FindWindow::StepRadioButton_Action);
    onChosen(GotoStepRadioButton, &FindWindow::fillSteps);
    onChosen(GotoPageRadioButton, &FindWindow::fillPages);
    connect(UserRadioButton, &QRadioButton::toggled, this, [this](bool on) {
        if (on)
            fillLocales(true);
    });
    connect(RefRadioButton, &QRadioButton::toggled, this, [this](bool on) {
        if (on)
            fillLocales(false);
    });
    connect(FindButton, &QPushButton::clicked, this, [this] { FindButton_Action(); });
    connect(ReplaceButton, &QPushButton::clicked, this, [this] { ReplaceButton_Action(); });
    connect(ReplaceAllButton, &QPushButton::clicked, this, [this] { ReplaceAllButton_Action(); });
    connect(StartOverButton, &QPushButton::clicked, this, [this] { StartOverButton_Action(); });
    for (QCheckBox* option : {wholeWordCheckbox, caseCheckBox})
        connect(option, &QCheckBox::clicked, this, [this] { optionCheckbox_Action(); });
    connect(GotoButton, &QPushButton::clicked, this, [this] { GotoButton_Action(); });
    // activated is sent when the user picks an entry, even the current one, and not when code sets
    // the index.
    connect(GotoMenu, &QComboBox::activated, this, [this] { GotoMenu_Activated(); });
    for (QWidget* tagged : std::initializer_list<QWidget*>{GotoButton, GotoMenu})
        tagged->installEventFilter(this);
    connect(smartField, &CanvasField::TextChange, this, [this] { smartField_TextChange(); });
    connect(smartField, &CanvasField::KeyDown, this, [this](const QString& key) { smartField_KeyDown(key); });
    connect(searchButton, &QPushButton::clicked, this, [this] { searchButton_Action(); });
    connect(InfoCanvas, &Canvas::Paint, this, [this](QPainter& g) { InfoCanvas_Paint(g); });
    InfoCanvas->MouseDownHandler = [](int, int) { return true; };
    InfoCanvas->installEventFilter(this);
}

/*
 * Builds the preferences dialog, a list of page names beside a stack of pages, and ties its
 * controls to their handlers. Each page is laid out from top to bottom by a PageBuilder, which
 * also notes the keyed check boxes in mChecks, a table all the pages share. Clicks on OK, Cancel
 * and the browse buttons go through afterClick, which runs their actions later from the event
 * loop. OK saves and then ends the window, while Cancel goes straight to ending it.
 */
#include "prefs/PrefsWindow.h"

#include "controls/SelectColorBevel.h"
#include "dialogs/common/DialogKeys.h"
#include "dialogs/elements/MarginField.h"
#include "dialogs/structure/UpDownArrows.h"
#include "editor/CanvasField.h"
#include "editor/FieldEditCommands.h"
#include "mainwindow/FieldSettings.h"
#include "platform/Dictionary.h"
#include "platform/FailureBoundary.h"
#include "platform/Listbox.h"
#include "platform/WindowTimer.h"
#include "prefs/PrefsLook.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QSlider>
#include <QStackedWidget>
#include <QVBoxLayout>

using PrefsLook::systemFont;

namespace {

// The names stand in the order in which CreateControls adds the pages, so a page added, moved or
// removed there needs the same change here. "Fonts & Sizes" is row 3, and the page from
// buildFontsPage has index 3 in the panel.
const QStringList pageNames = {
    QStringLiteral("General"),         QStringLiteral("Editing"),           QStringLiteral("File Locations"),
    QStringLiteral("Fonts & Sizes"),   QStringLiteral("Script Options"),    QStringLiteral("Auto-Complete"),
    QStringLiteral("Import & Export"), QStringLiteral("Step / Scene Mode"),
};

// Long enough for any folder the chooser gives, so a chosen path is never cut.
constexpr int pathLimit = 4096;

// Both ends are included: numberRows(0, 10) gives eleven rows, "0" to "10". A last below first
// gives an empty list.
QStringList numberRows(int first, int last)
{
    QStringList rows;
    for (int n = first; n <= last; ++n)
        rows << QString::number(n);
    return rows;
}

// The label has no parent yet; the layout it is added to hands it to the page, which then owns it.
// It has no buddy either, so a single & in the text is shown as it stands.
QLabel* label(const char* text, int size = 0)
{
    auto* made = new QLabel(QString::fromUtf8(text));
    made->setFont(systemFont(size));
    return made;
}

// Builds one page top to bottom; each check box that stands for a preference is noted under its key.
class PageBuilder
{
public:
    // Giving the page to the layout's constructor installs the layout there, so widgets added
    // through the builder become the page's children. The table of checks is held by reference and
    // must outlive the builder.
    PageBuilder(QWidget* page, Dictionary<QCheckBox*>& checks)
        : mLayout(new QVBoxLayout(page)), mChecks(checks)
    {
        mLayout->setContentsMargins(0, 0, 0, 0);
        mLayout->setSpacing(2);
    }

    // A box without a key stays out of mChecks, so code that walks that table does not meet it.
    // With onItsOwnLine false the box gets no place and no parent here, and the caller has to add
    // it to a row or grid, as is done for AutoSaveCheckbox.
    QCheckBox* check(const char* caption, const char* key = nullptr, bool onItsOwnLine = true, int indent = 0)
    {
        // A button's caption takes & as the mark of a shortcut key, so callers write && where an
        // ampersand should show, as in "Smart Cut && Paste".
        auto* box = new QCheckBox(QString::fromUtf8(caption));
        box->setFont(systemFont(12));
        if (key)
            mChecks.setValue(QLatin1String(key), box);
        // The indent needs a row, since the column itself has no spacing to the left of a widget.
        // It has no effect on a box that the caller places.
        if (onItsOwnLine && indent > 0)
            row({box}, indent);
        else if (onItsOwnLine)
            mLayout->addWidget(box);
        return box;
    }

    // A heading with the line under it.
    void heading(const char* text)
    {
        mLayout->addSpacing(4);
        mLayout->addWidget(label(text));
        auto* line = new QFrame;
        line->setFrameShape(QFrame::HLine);
        line->setFrameShadow(QFrame::Sunken);
        line->setFixedWidth(360);
        mLayout->addWidget(line);
    }

    void widget(QWidget* control) { mLayout->addWidget(control); }
    void layout(QLayout* inner) { mLayout->addLayout(inner); }

    void row(std::initializer_list<QWidget*> widgets, int indent = 0)
    {
        auto* line = new QHBoxLayout;
        if (indent > 0)
            line->addSpacing(indent);
        for (QWidget* widget : widgets)
            line->addWidget(widget);
        // The stretch takes the width left over, which keeps the widgets together at the left.
        line->addStretch();
        mLayout->addLayout(line);
    }

    // Call this last: the stretch takes the spare height, which keeps the controls at the top, and
    // anything added afterwards would land at the bottom of the page.
    void finish() { mLayout->addStretch(); }

private:
    QVBoxLayout* mLayout;
    Dictionary<QCheckBox*>& mChecks;
};

QComboBox* popup(const QStringList& rows, int selected = 0, int size = 12)
{
    auto* menu = new QComboBox;
    menu->setFont(systemFont(size));
    menu->addItems(rows);
    // Adding rows to an empty combo box selects its first row, so the selection has to be set
    // after them. With -1 nothing is selected, as for the font menus, which are made without rows.
    menu->setCurrentIndex(selected);
    return menu;
}

QPushButton* browseButton(const char* help)
{
    auto* button = new QPushButton(QStringLiteral("..."));
    QFont bold = systemFont(12);
    bold.setBold(true);
    button->setFont(bold);
    button->setFixedSize(22, 22);
    // Tab reaches the button, but a click does not move the focus to it, so the field being edited
    // keeps the focus.
    button->setFocusPolicy(Qt::TabFocus);
    button->setToolTip(QString::fromUtf8(help));
    return button;
}

// A path field: one line, undoable, Tab delivered to the field so the page moves the focus itself.
CanvasField* pathField(const char* name)
{
    auto* field = new CanvasField;
    field->setObjectName(QLatin1String(name));
    // The settings are changed in a local copy and handed to the field in one call, so nothing
    // here alters what editableFieldSettings gives to other fields.
    FieldSettings settings = editableFieldSettings();
    settings.TextFont = QStringLiteral("System");
    settings.TextSize = 12;
    settings.Multiline = false;
    settings.ReadOnly = false;
    settings.AllowSelection = true;
    settings.Limit = pathLimit;
    settings.Undoable = true;
    settings.AcceptTabs = true;
    settings.SmartReplace = true;
    settings.AllowOverType = true;
    settings.ContextMenu = settings.EditMenu = settings.UndoRedoMenu = true;
    settings.Padding = 10;
    settings.CenterVertical = true;
    settings.borderLeft = settings.borderRight = settings.borderTop = settings.borderBottom = true;
    settings.ScriptFormat = false;
    settings.AutoCompletable = false;
    settings.spellMenu = false;
    applyFieldSettings(*field, settings);
    field->setFocusPolicy(Qt::StrongFocus);
    field->setFixedSize(300, 22);
    FieldEditCommands::route(*field);
    return field;
}

MarginField* makeMarginField(const char* name)
{
    auto* field = new MarginField;
    field->setObjectName(QLatin1String(name));
    field->setUpForDialog();
    field->setFixedSize(60, 22);
    return field;
}

UpDownArrows* arrows(const char* name)
{
    auto* made = new UpDownArrows;
    made->setObjectName(QLatin1String(name));
    made->setFixedSize(13, 23);
    // As with the browse buttons, a click leaves the focus where it is, here usually in the margin
    // field beside the arrows.
    made->setFocusPolicy(Qt::TabFocus);
    return made;
}

} // namespace

// The order of these calls matters. Layout makes the central widget that CreateControls fills, and
// connectHandlers and the Escape handler use the control pointers that CreateControls sets.
PrefsWindow::PrefsWindow(std::unique_ptr<PrefsChoosers> choosers) : UndoWindow(0)
{
    // A caller may pass its own choosers, and the window then owns them; a null pointer selects
    // the default ones.
    mChoosers = choosers ? std::move(choosers) : defaultChoosers();
    Layout();
    CreateControls();
    connectHandlers();
    AddMenuHandlers();
    // The path fields take every key they are given, Escape included.
    DialogKeys::onEscape(*this, [this] { CancelButton->click(); });
    // This comes after the connections, so a control changed while opening already reaches its
    // handler.
    Event_Open();
}

// The controls outlive this part of the window: none of their last signals (a field losing its focus)
// may reach it.
PrefsWindow::~PrefsWindow()
{
    // findChildren goes down through all levels, so the controls inside the pages are covered too.
    // Each one drops its connections to this window before the base classes destroy it.
    for (QWidget* control : findChildren<QWidget*>())
        control->disconnect(this);
    // These handlers are callbacks that hold this window's address, not signal connections, so
    // disconnect does not reach them and they are cleared by hand.
    PrefsListbox->CellBackgroundPaintHandler = nullptr;
    PrefsListbox->CellTextPaintHandler = nullptr;
}

void PrefsWindow::Layout()
{
    setWindowTitle(QStringLiteral("Preferences"));
    // CustomizeWindowHint turns off the default title bar hints, so the title and the close button
    // have to be asked for by name.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    auto* content = new QWidget(this);
    content->setObjectName(QStringLiteral("content"));
    // The window takes ownership of the widget, and CreateControls gets it back through
    // centralWidget().
    setCentralWidget(content);
    // The size is fixed because the list, the panel and the two bottom buttons stand at absolute
    // positions and would not follow a resize.
    setFixedSize(windowWidth, windowHeight);
}

void PrefsWindow::CreateControls()
{
    QWidget* content = centralWidget();
    PrefsListbox = new Listbox(content);
    PrefsListbox->setObjectName(QStringLiteral("PrefsListbox"));
    PrefsListbox->setGeometry(10, 10, 150, 370);
    PrefsListbox->setDefaultRowHeight(rowHeight);
    PrefsListbox->setTextFont(QStringLiteral("System"));
    PrefsListbox->setTextSize(12);
    PrefsListbox->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    PrefsListbox->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    PrefsListbox->setAttribute(Qt::WA_MacShowFocusRect, false);
    for (const QString& name : pageNames)
        PrefsListbox->AddRow(name);

    PrefsPanel = new QStackedWidget(content);
    PrefsPanel->setObjectName(QStringLiteral("PrefsPanel"));
    // The panel starts 10 pixels right of the list, which ends at 10 + 150 = 160. Its right edge,
    // 170 + 394 = 564, is also that of OKButton, 496 + 68, and its bottom edge at 388 leaves 4
    // pixels above the buttons.
    PrefsPanel->setGeometry(170, 10, 394, 378);
    // Calls in a braced list run from left to right, so the pages are built and numbered 0 to 7 in
    // the written order. The builders also set the control members, which therefore exist before
    // the tab orders and handlers need them.
    for (QWidget* page :
         {buildGeneralPage(), buildEditingPage(), buildLocationsPage(), buildFontsPage(), buildScriptPage(),
          buildAutoCompletePage(), buildImportExportPage(), buildStepScenePage()})
        PrefsPanel->addWidget(page);

    CancelButton = new QPushButton(QStringLiteral("&Cancel"), content);
    CancelButton->setObjectName(QStringLiteral("CancelButton"));
    CancelButton->setGeometry(416, 392, 68, 20);
    CancelButton->setFont(systemFont(13));
    OKButton = new QPushButton(QStringLiteral("&OK"), content);
    OKButton->setObjectName(QStringLiteral("OKButton"));
    OKButton->setGeometry(496, 392, 68, 20);
    OKButton->setFont(systemFont(13));
    // Return in the dialog presses the default button unless the focused control takes the key
    // itself.
    OKButton->setDefault(true);

    // The timer is made switched off, and it must exist before connectHandlers connects its
    // timeout.
    selectionTimer = new WindowTimer(this, WindowTimer::Mode::Off, 1);
    selectionTimer->setObjectName(QStringLiteral("selectionTimer"));

    // The list's own opening: row 0 and its page.
    PrefsListbox->setListIndex(0);
    // Nothing is connected yet, so choosing the first row and page here calls neither
    // PrefsListbox_Change nor PrefsPanel_Change.
    PrefsPanel->setCurrentIndex(0);
    // Qt links the tab order of widgets in one window only, so this waits until the pages have
    // been added to the panel.
    setMarginTabOrder();
    setLocationsTabOrder();
}

QWidget* PrefsWindow::buildGeneralPage()
{
    auto* page = new QWidget;
    PageBuilder b(page, mChecks);
    b.heading("Show");
    RefListCheckbox = b.check("Reference List on Reference Outline Load", "ShowRefList");
    RefPanelCheckbox = b.check("Reference Panel on Reference Outline Load", "ShowRefPanel");
    TipsCheckbox = b.check("Tips on First Add Step of each Session", "Tips");
    b.heading("General Options");
    // The box is kept off a line of its own so that the row below can join it with the menu and
    // the word "minutes" into one sentence.
    AutoSaveCheckbox = b.check("Auto-Save every", "AutoSave", false);
    AutoSaveMenu =
        popup({QStringLiteral("5"), QStringLiteral("10"), QStringLiteral("15"), QStringLiteral("20"),
               QStringLiteral("30"), QStringLiteral("40"), QStringLiteral("60")},
              0, 0);
    // This matches the box, which starts unticked. AutoSaveCheckbox_Action keeps the two in step
    // from then on.
    AutoSaveMenu->setEnabled(false);
    b.row({AutoSaveCheckbox, AutoSaveMenu, label("minutes")});
    askSaveCheckbox = b.check("Ask before Auto-Save", "askAutoSave");
    LoadLastProjectCheckbox = b.check("Load Last Project on Startup", "OpenLastProject");
    // The range starts at 0, so a row's index is also its number: row 4 reads "4".
    RecentsMenu = popup(numberRows(0, 10));
    b.row({label("Recent File Menu:", 12), RecentsMenu});
    backupCheckbox = b.check("Auto-Backup", "autoBackup");
    SoundCheckbox = b.check("Play Sounds for Step Editing and Navigation", "PlaySound");
    sectionsCheckbox = b.check("Lock PowerView Parent Section when editing Sub-Sections", "lockPVSections");
    updateCheckbox = b.check("Check for Update every week", "checkUpdate");
    b.finish();
    return page;
}

QWidget* PrefsWindow::buildEditingPage()
{
    auto* page = new QWidget;
    PageBuilder b(page, mChecks);
    b.heading("Editing Options");
    SmartReplaceCheckbox = b.check("Smart Cut && Paste", "SmartReplace");
    SmartReplaceCheckbox->setToolTip(QStringLiteral("Adds and removes spaces automatically"));
    OvertypeCheckbox = b.check("Overtype Mode", "Overtype");
    OvertypeCheckbox->setToolTip(QStringLiteral("Enables Insert key to Overtype text"));
    autoFindCheckbox = b.check("Continue Search after Find && Replace", "AutoFind");
    liveSpellCheckbox = b.check("Check Spelling as you type", "liveSpell");
    UKVariationCheckbox = b.check("Ignore UK English Spelling Variations", "IgnoreUKVariations");
    scriptPasteCheckbox = b.check("Paste As Script when in Script Mode", "scriptPaste");
    retainFormatCheckbox = b.check("Retain script format for element drag, cut && paste", "retainFormat");
    autoCapitalizeCheckbox = b.check("Auto-capitalize first word of sentence", "autoCapitalize");
    // The indent of 19 sets the box under the one it depends on, and autoCapitalizeCheckbox_Action
    // enables it while that one is ticked.
    autoCapitalizeExceptionCheckbox =
        b.check("Except when directly preceded by Shot", "autoCapitalizeException", true, 19);
    b.finish();
    return page;
}

QWidget* PrefsWindow::buildLocationsPage()
{
    auto* page = new QWidget;
    PageBuilder b(page, mChecks);
    b.heading("Default Locations");
    // Puts the caption on one line and the field with its button on the next. The pointers are
    // passed by value, so each field and button must be made before the call that places them.
    const auto location = [&](const char* caption, CanvasField* field, QPushButton* button) {
        b.widget(label(caption, 12));
        b.row({field, button});
    };
    SaveDirectoryField = pathField("SaveDirectoryField");
    SaveDirectoryButton = browseButton("Browse System Folders");
    location("Project Directory:", SaveDirectoryField, SaveDirectoryButton);
    TemplateDirectoryField = pathField("TemplateDirectoryField");
    TemplateDirectoryButton = browseButton("Browse System Folders");
    location("PowerView Template Directory:", TemplateDirectoryField, TemplateDirectoryButton);
    DefaultTemplateField = pathField("DefaultTemplateField");
    DefaultTemplateButton = browseButton("Browse Templates");
    location("Default PowerView Template:", DefaultTemplateField, DefaultTemplateButton);
    BackupField = pathField("BackupField");
    BackupDirectoryButton = browseButton("Browse System Folders");
    location("Auto-Backup Directory", BackupField, BackupDirectoryButton);
    b.finish();
    return page;
}

QWidget* PrefsWindow::buildFontsPage()
{
    auto* page = new QWidget;
    PageBuilder b(page, mChecks);
    b.heading("Default Fonts & Sizes");
    auto* grid = new QGridLayout;
    int gridRow = 0;
    // The two menu members are passed by reference because the lambda makes the menus and stores
    // them there. Each call uses one grid row: the four calls fill rows 0 to 3, and gridRow is
    // then 4 for the PowerView row added by hand.
    const auto fontRow = [&](const char* caption, QComboBox*& fontMenu, QComboBox*& sizeMenu) {
        // The menu starts with no rows and no selection; the page builder does not fill in the
        // font names.
        fontMenu = popup({}, -1);
        fontMenu->setFixedWidth(150);
        sizeMenu = popup(PrefsLook::pointSizes(), PrefsLook::twelvePointRow);
        sizeMenu->setFixedWidth(50);
        grid->addWidget(label(caption, 12), gridRow, 0);
        grid->addWidget(fontMenu, gridRow, 1);
        grid->addWidget(sizeMenu, gridRow, 2);
        ++gridRow;
    };
    fontRow("Outline", OutlineFontMenu, OutlineSizeMenu);
    fontRow("Script", ScriptFontMenu, ScriptSizeMenu);
    fontRow("Notes", NotesFontMenu, NotesSizeMenu);
    fontRow("Story Tasks", STFontMenu, STSizeMenu);
    PVSizeMenu = popup(PrefsLook::pointSizes(), PrefsLook::twelvePointRow);
    PVSizeMenu->setFixedWidth(50);
    QLabel* info = label("(Fonts As Set Above)");
    info->setAlignment(Qt::AlignCenter);
    grid->addWidget(label("PowerView", 12), gridRow, 0);
    grid->addWidget(info, gridRow, 1);
    grid->addWidget(PVSizeMenu, gridRow, 2);
    // Column 3 is empty and takes the spare width, so the captions and menus stay together at the
    // left.
    grid->setColumnStretch(3, 1);
    b.layout(grid);

    b.heading("System Display");
    QLabel* display = label("Choose the default font you wish to display for your outline list and other "
                            "frequently used text fields.",
                            12);
    display->setWordWrap(true);
    b.widget(display);
    DefaultFontRadioButton = new QRadioButton(QStringLiteral("Default"));
    DefaultFontRadioButton->setFont(systemFont(0));
    DefaultFontRadioButton->setChecked(true);
    // Both radio buttons end up as children of the same page, and Qt makes such siblings exclusive
    // by default, so no button group is needed. A further radio button on this page would join the
    // same pair.
    CustomFontRadioButton = new QRadioButton(QStringLiteral("Custom:"));
    CustomFontRadioButton->setFont(systemFont(0));
    DefaultFontMenu = popup({}, -1);
    DefaultFontMenu->setFixedWidth(150);
    // The Default button was checked before any handler was connected, so the menu is disabled by
    // hand to agree with it.
    DefaultFontMenu->setEnabled(false);
    b.row({DefaultFontRadioButton, CustomFontRadioButton, DefaultFontMenu});
    b.finish();
    return page;
}

QWidget* PrefsWindow::buildScriptPage()
{
    auto* page = new QWidget;
    PageBuilder b(page, mChecks);
    b.heading("Script Options");
    PageBreakCheckbox = b.check("Show Page Break on Normal View", "ShowPageBreak");
    SmartBreaksCheckbox = b.check("Break Dialogue && Action at Sentences", "SmartBreaks");
    ElementStyleCheckbox = b.check("Reset Style for New Element", "ResetElementStyle");
    b.heading("Reset on New Project");
    ResetHeadersCheckbox = b.check("Headers && Footers", "ResetHeaders");
    MarginsCheckbox = b.check("Margins", "ResetMargins");
    ElementsCheckbox = b.check("Element Values", "ResetElements");
    ResetBreaksCheckbox = b.check("Dialogue && Scene Breaks", "ResetPageBreaks");
    b.heading("Scene Numbering");
    LMField = makeMarginField("LMField");
    RMField = makeMarginField("RMField");
    LMArrows = arrows("LMArrows");
    RMArrows = arrows("RMArrows");
    // Without a key this box stays out of mChecks, so it has to be loaded and saved by its own
    // name. The same holds for NewProjectSceneNumberingCheckbox.
    BoldSceneNumberingCheckBox = b.check("Bold", nullptr, false);
    ResetSceneNumberingButton = new QPushButton(QStringLiteral("Reset"));
    ResetSceneNumberingButton->setFont(systemFont(12));
    ResetSceneNumberingButton->setToolTip(QStringLiteral("Reset Scene Numbering"));
    NewProjectSceneNumberingCheckbox = b.check("Use for New Projects", nullptr, false);
    auto* grid = new QGridLayout;
    grid->addWidget(label("Left Margin:", 12), 0, 0);
    grid->addWidget(LMField, 0, 1);
    grid->addWidget(LMArrows, 0, 2);
    grid->addWidget(BoldSceneNumberingCheckBox, 0, 3);
    grid->addWidget(ResetSceneNumberingButton, 0, 4);
    grid->addWidget(label("Right Margin:", 12), 1, 0);
    grid->addWidget(RMField, 1, 1);
    grid->addWidget(RMArrows, 1, 2);
    // The box spans columns 3 and 4, under both Bold and Reset, so its longer caption does not
    // widen the Bold column.
    grid->addWidget(NewProjectSceneNumberingCheckbox, 1, 3, 1, 2);
    grid->setColumnStretch(5, 1);
    b.layout(grid);
    b.finish();
    return page;
}

// The path fields pass Tab among themselves; from the last one it goes on to the four browse buttons.
void PrefsWindow::setLocationsTabOrder()
{
    // The chain starts at BackupField, which joins the buttons to the last path field. Five
    // entries make four links.
    QWidget* const order[] = {BackupField, SaveDirectoryButton, TemplateDirectoryButton,
                              DefaultTemplateButton, BackupDirectoryButton};
    // Each call places the second widget directly after the first, so the pairs must be linked
    // from the front to the back.
    for (std::size_t i = 0; i + 1 < std::size(order); ++i)
        QWidget::setTabOrder(order[i], order[i + 1]);
}

// Tab in LMField goes to RMField, then to the arrows, then to the boxes and Reset.
void PrefsWindow::setMarginTabOrder()
{
    // ResetBreaksCheckbox, the last box above the margins, is the anchor that ties this chain to
    // the rest of the page. The order differs from the grid, where each field's arrows stand right
    // beside it.
    QWidget* const order[] = {ResetBreaksCheckbox,
                              LMField,
                              RMField,
                              LMArrows,
                              RMArrows,
                              BoldSceneNumberingCheckBox,
                              ResetSceneNumberingButton,
                              NewProjectSceneNumberingCheckbox};
    for (std::size_t i = 0; i + 1 < std::size(order); ++i)
        QWidget::setTabOrder(order[i], order[i + 1]);
}

QWidget* PrefsWindow::buildAutoCompletePage()
{
    auto* page = new QWidget;
    PageBuilder b(page, mChecks);
    b.heading("Auto-Complete");
    ACSlugCheckBox = b.check("Scene Heading", "ACSlug");
    ACCharacterCheckbox = b.check("Character", "ACCharacter");
    ACTransitionCheckbox = b.check("Transition", "ACTransition");
    GuessCharacterCheckbox = b.check("Guess Next Character", "ACGuessCharacter");
    b.heading("Options");
    ACExtensionCheckbox = b.check("Tab from Character to Extension", "ACExtension");
    ACSeparatorCheckbox = b.check("Add Time Separator to Location Auto-Complete", "ACSeparator");
    ACColorButton = new SelectColorBevel;
    ACColorButton->setObjectName(QStringLiteral("ACColorButton"));
    ACColorButton->setFixedSize(50, 22);
    // Neither Tab nor a click gives this button the focus, so using it leaves the focus where it
    // was.
    ACColorButton->setFocusPolicy(Qt::NoFocus);
    ACColorButton->Event_Open();
    ResetColorButton = new QPushButton(QStringLiteral("Reset"));
    ResetColorButton->setFont(systemFont(12));
    ResetColorButton->setToolTip(QStringLiteral("Reset Auto-Complete Color"));
    b.row({label("Text Color"), ACColorButton, ResetColorButton});
    TitleACCheckbox = b.check("Step Title Auto-Complete", "TitleAC");
    TitleACWindowCheckbox = b.check("Step Title Auto-Complete Window", "TitleACWindow");
    ACWindowCheckbox = b.check("Script Auto-Complete Window", "ACWindow");
    b.finish();
    return page;
}

QWidget* PrefsWindow::buildImportExportPage()
{
    auto* page = new QWidget;
    PageBuilder b(page, mChecks);
    b.heading("Import");
    ImportSlugCheckBox = b.check("Consider \"BACK TO...\"  Scene Heading", "ImportSlug");
    ImportCharactersCheckbox = b.check("Add Characters to Project", "ImportCharacters");
    SortCharactersCheckbox = b.check("Sort Characters", "SortCharacters", true, 17);
    // The import box starts unticked, so sorting starts disabled. ImportCharactersCheckbox_Action
    // enables it once that box is ticked.
    SortCharactersCheckbox->setEnabled(false);
    b.heading("Export");
    exportFileCheckbox = b.check("Open file after Export", "launchExport");
    b.widget(label("HTML, PDF & Rich Text Encoding"));
    // The menu is made empty with nothing selected, unlike the plain text menu below, whose two
    // rows are fixed and start at the first.
    ExportEncodingMenu = popup({}, -1, 0);
    b.row({ExportEncodingMenu});
    b.widget(label("Plain Text Encoding"));
    PlainTextEncodingMenu = popup({QStringLiteral("Mac Roman (Default)"), QStringLiteral("Unicode")}, 0, 0);
    b.row({PlainTextEncodingMenu});
    b.finish();
    return page;
}

QWidget* PrefsWindow::buildStepScenePage()
{
    auto* page = new QWidget;
    PageBuilder b(page, mChecks);
    b.heading("Full Script Mode Options");
    slugAnimationCheckbox = b.check("Highlight Scene Heading on Scene Navigation", "SlugAnimation");
    EmptyStepHighlightCheckbox = b.check("Highlight All Empty Steps", "EmptyStepHighlight");
    ShowStepMarkerCheckbox = b.check("Show Step Division Lines", "ShowStepMarker");
    QLabel* caption = label("Scene Heading Navigation Animation Speed");
    caption->setAlignment(Qt::AlignCenter);
    b.widget(caption);
    slugSpeedSlider = new QSlider(Qt::Horizontal);
    slugSpeedSlider->setRange(1, 10);
    slugSpeedSlider->setValue(9);
    slugSpeedSlider->setSingleStep(1);
    // Qt's default page step is 10, more than the whole way from 1 to 10, so without this a click
    // beside the handle would jump to the end.
    slugSpeedSlider->setPageStep(1);
    b.widget(slugSpeedSlider);
    QLabel* fast = label("Fast");
    // The two labels share the width of the row, so aligning this one to the right puts it under
    // the slider's right end.
    fast->setAlignment(Qt::AlignRight);
    auto* ends = new QHBoxLayout;
    ends->addWidget(label("Slow"));
    ends->addWidget(fast);
    b.layout(ends);
    b.heading("Scene Card Options");
    SceneIndexLinkCheckbox =
        b.check("Link Script Position with Card View Scene List Index", "SceneIndexScriptLink");
    SceneIndexLinkCheckbox->setChecked(false);
    b.finish();
    return page;
}

void PrefsWindow::connectHandlers()
{
    // The list calls these two directly and takes their answers, so they are set as callbacks that
    // hold this window; the destructor has to clear them again.
    PrefsListbox->CellBackgroundPaintHandler = [this](QPainter& g, int row, int column) {
        return PrefsListbox_CellBackgroundPaint(g, row, column);
    };
    PrefsListbox->CellTextPaintHandler = [this](QPainter& g, int row, int column) {
        return PrefsListbox_CellTextPaint(g, row, column);
    };
    connect(PrefsListbox, &QTreeWidget::itemSelectionChanged, this,
            FailureBoundary::slot(this, &PrefsWindow::PrefsListbox_Change));
    connect(PrefsPanel, &QStackedWidget::currentChanged, this,
            FailureBoundary::slot([this](int) { PrefsPanel_Change(); }));
    connect(selectionTimer, &QTimer::timeout, this,
            FailureBoundary::slot(this, &PrefsWindow::selectionTimer_Action));
    afterClick(OKButton, [this] { OKButton_Action(); });
    afterClick(CancelButton, [this] { CancelButton_Action(); });
    // The toggled signal is also sent when code changes the box, so a value set by setChecked
    // updates the dependent control just as a click does.
    connect(AutoSaveCheckbox, &QCheckBox::toggled, this,
            FailureBoundary::slot(this, &PrefsWindow::AutoSaveCheckbox_Action));
    connect(ImportCharactersCheckbox, &QCheckBox::toggled, this,
            FailureBoundary::slot(this, &PrefsWindow::ImportCharactersCheckbox_Action));
    connect(autoCapitalizeCheckbox, &QCheckBox::toggled, this,
            FailureBoundary::slot(this, &PrefsWindow::autoCapitalizeCheckbox_Action));
    connect(DefaultFontRadioButton, &QRadioButton::toggled, this,
            FailureBoundary::slot(this, &PrefsWindow::DefaultFontRadioButton_Action));
    connect(CustomFontRadioButton, &QRadioButton::toggled, this,
            FailureBoundary::slot(this, &PrefsWindow::CustomFontRadioButton_Action));
    // A reset changes controls without ending the window or opening a dialog, so it can run
    // directly inside the click.
    connect(ResetColorButton, &QPushButton::clicked, this,
            FailureBoundary::slot(this, &PrefsWindow::ResetColorButton_Action));
    connect(ResetSceneNumberingButton, &QPushButton::clicked, this,
            FailureBoundary::slot(this, &PrefsWindow::ResetSceneNumberingButton_Action));
    // Choosing a folder can open a modal dialog with an event loop of its own. Queuing the action
    // lets the button finish its click first.
    afterClick(SaveDirectoryButton, [this] {
        chooseFolderFor(SaveDirectoryField, QStringLiteral("Choose where to save your project files"));
    });
    afterClick(TemplateDirectoryButton, [this] {
        chooseFolderFor(TemplateDirectoryField,
                        QStringLiteral("Choose where to save your PowerView Templates"));
    });
    afterClick(BackupDirectoryButton, [this] {
        chooseFolderFor(BackupField, QStringLiteral("Choose where to backup your project files"));
    });
    afterClick(DefaultTemplateButton, [this] { DefaultTemplateButton_Action(); });
    for (CanvasField* field : {SaveDirectoryField, TemplateDirectoryField, DefaultTemplateField, BackupField})
        connectPathField(field);
    // Each margin field is paired with the arrows of its own row; swapping a pair here would make
    // the arrows act on the other margin.
    connectMarginField(LMField, LMArrows);
    connectMarginField(RMField, RMArrows);
    // Tab moves the focus before any key handler of the window would see it.
    for (QWidget* control : findChildren<QWidget*>())
        control->installEventFilter(this);
}

// Runs the action from the event loop once the clicked signal has returned, so an action that ends
// the window does not do so while the button is still handling its click.
void PrefsWindow::afterClick(QPushButton* button, std::function<void()> action)
{
    // The slot keeps the action for as long as the connection lasts and copies it into each queued
    // call, because the button can be clicked more than once.
    connect(button, &QPushButton::clicked, this, [this, action = std::move(action)] {
        // The window is the context object of the queued call, so Qt drops the call if the window
        // is destroyed before it runs.
        QMetaObject::invokeMethod(
            this,
            [this, action] {
                // The window can be closed and still exist when a queued call arrives. After two
                // quick clicks on OK, two calls wait; once the first has closed the window, with
                // mClosed set, the second does nothing.
                if (!mClosed)
                    FailureBoundary::run(action);
            },
            Qt::QueuedConnection);
    });
}

// Saving comes first: if savePrefs throws, endWindow is not reached and the entries are still
// there to correct.
void PrefsWindow::OKButton_Action()
{
    savePrefs();
    endWindow();
}

// Escape comes here too, since its handler clicks CancelButton. No control is read and savePrefs
// is not called.
void PrefsWindow::CancelButton_Action()
{
    endWindow();
}

// The state is read from the box itself, not from the signal's argument, so the method gives the
// right result whoever calls it.
void PrefsWindow::AutoSaveCheckbox_Action()
{
    AutoSaveMenu->setEnabled(AutoSaveCheckbox->isChecked());
}

// Disabling the sort box leaves its tick as it was, so the choice returns when importing is ticked
// again.
void PrefsWindow::ImportCharactersCheckbox_Action()
{
    SortCharactersCheckbox->setEnabled(ImportCharactersCheckbox->isChecked());
}

void PrefsWindow::autoCapitalizeCheckbox_Action()
{
    autoCapitalizeExceptionCheckbox->setEnabled(autoCapitalizeCheckbox->isChecked());
}

// Changing the choice toggles both radio buttons, so this handler and the next both run. Each acts
// only if its own button is now checked, so the result does not depend on which signal comes
// first.
void PrefsWindow::DefaultFontRadioButton_Action()
{
    if (DefaultFontRadioButton->isChecked())
        DefaultFontMenu->setEnabled(false);
}

void PrefsWindow::CustomFontRadioButton_Action()
{
    if (CustomFontRadioButton->isChecked())
        DefaultFontMenu->setEnabled(true);
}

// Equal values of 128 give a neutral mid grey. The handler changes the button's colour and does
// not call savePrefs.
void PrefsWindow::ResetColorButton_Action()
{
    ACColorButton->SetColor(QColor(128, 128, 128));
}

#include "prefs/PrefsWindow.h"

#include "app/App.h"
#include "app/CanvasFieldGlobals.h"
#include "app/Methods.h"
#include "app/MethodsWindows.h"
#include "app/PrefContainer.h"
#include "controls/SelectColorBevel.h"
#include "editor/CanvasField.h"
#include "editor/CanvasFieldGlobalsEditor.h"
#include "mainwindow/OutlineWindow.h"
#include "platform/Dictionary.h"
#include "platform/FailureBoundary.h"
#include "platform/FailureTrail.h"
#include "platform/Listbox.h"
#include "prefs/FileDialogChoosers.h"
#include "prefs/PrefsDialogHelpers.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QSlider>
#include <QStackedWidget>
#include <QVBoxLayout>

namespace {

const QStringList pageNames = {
    QStringLiteral("General"),         QStringLiteral("Editing"),           QStringLiteral("File Locations"),
    QStringLiteral("Fonts & Sizes"),   QStringLiteral("Script Options"),    QStringLiteral("Auto-Complete"),
    QStringLiteral("Import & Export"), QStringLiteral("Step / Scene Mode"),
};

const QStringList pointSizes = {
    QStringLiteral("8"),  QStringLiteral("9"),  QStringLiteral("10"), QStringLiteral("11"),
    QStringLiteral("12"), QStringLiteral("14"), QStringLiteral("16"), QStringLiteral("18"),
    QStringLiteral("20"), QStringLiteral("22"), QStringLiteral("24"),
};
constexpr int twelvePointRow = 4;

// The export code pages with their menu texts (one ampersand shown where the stored caption doubles it).
const std::pair<const char*, const char*> exportEncodings[] = {
    {"Windows Latin (West European)", "1252"},
    {"Windows Latin (Central & East European)", "1250"},
    {"Windows Arabic", "1256"},
    {"Windows Baltic", "1257"},
    {"Windows Cyrillic", "1251"},
    {"Windows Greek", "1253"},
    {"Windows Hebrew", "1255"},
    {"Windows Korean (Johab)", "1361"},
    {"Windows Thai", "874"},
    {"Windows Turkish", "1254"},
    {"Windows Vietnamese", "1258"},
    {"Mac Roman (West European)", "10000"},
    {"Mac Roman (Central & East European)", "10029"},
    {"Mac Arabic", "10004"},
    {"Mac Chinese Traditional", "10002"},
    {"Mac Chinese Simplified", "10008"},
    {"Mac Croatian", "10082"},
    {"Mac Cyrillic", "10007"},
    {"Mac Hebrew", "10005"},
    {"Mac Greek", "10006"},
    {"Mac Icelandic", "10079"},
    {"Mac Japanese", "10001"},
    {"Mac Korean", "10003"},
    {"Mac Romanian", "10010"},
    {"Mac Thai", "10021"},
    {"Mac Turkish", "10081"},
};

QStringList numberRows(int first, int last)
{
    QStringList rows;
    for (int n = first; n <= last; ++n)
        rows << QString::number(n);
    return rows;
}

// Builds one page top to bottom; each check box that stands for a preference is noted under its key.
class PageBuilder
{
public:
    PageBuilder(QWidget* page, Dictionary<QCheckBox*>& checks)
        : mLayout(new QVBoxLayout(page)), mChecks(checks)
    {}

    QCheckBox* check(const char* caption, const char* key = nullptr, bool onItsOwnLine = true)
    {
        auto* box = new QCheckBox(QString::fromUtf8(caption));
        if (key)
            mChecks.setValue(QLatin1String(key), box);
        if (onItsOwnLine)
            mLayout->addWidget(box);
        return box;
    }

    void heading(const char* text) { mLayout->addWidget(new QLabel(QString::fromUtf8(text))); }

    void row(std::initializer_list<QWidget*> widgets)
    {
        auto* line = new QHBoxLayout;
        for (QWidget* widget : widgets)
            line->addWidget(widget);
        line->addStretch();
        mLayout->addLayout(line);
    }

    void finish() { mLayout->addStretch(); }

private:
    QVBoxLayout* mLayout;
    Dictionary<QCheckBox*>& mChecks;
};

QComboBox* popup(const QStringList& rows, int selected = 0)
{
    auto* menu = new QComboBox;
    menu->addItems(rows);
    menu->setCurrentIndex(selected);
    return menu;
}

CanvasField* textField()
{
    auto* field = new CanvasField;
    field->setMinimumSize(260, 22);
    return field;
}

QLabel* label(const char* text)
{
    return new QLabel(QString::fromUtf8(text));
}

} // namespace

PrefsWindow::PrefsWindow(QWidget* parent, std::unique_ptr<PrefsChoosers> choosers)
    : FailureGuarded(parent),
      mChoosers(choosers ? std::move(choosers) : std::make_unique<FileDialogChoosers>())
{
    setWindowTitle(tr("Preferences"));
    buildPages();
    connectHandlers();
    Event_Open();
}

PrefsWindow::~PrefsWindow() = default;

void PrefsWindow::buildPages()
{
    PrefsListbox = new Listbox(this);
    for (const QString& name : pageNames)
        PrefsListbox->AddRow({name});
    PrefsListbox->setFixedWidth(150);
    PrefsPages = new QStackedWidget(this);
    for (QWidget* page :
         {buildGeneralPage(), buildEditingPage(), buildLocationsPage(), buildFontsPage(), buildScriptPage(),
          buildAutoCompletePage(), buildImportExportPage(), buildStepScenePage()})
        PrefsPages->addWidget(page);
    PrefsListbox->setListIndex(0);

    CancelButton = new QPushButton(tr("&Cancel"), this);
    OKButton = new QPushButton(tr("&OK"), this);
    OKButton->setDefault(true);

    auto* content = new QHBoxLayout;
    content->addWidget(PrefsListbox);
    content->addWidget(PrefsPages, 1);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(CancelButton);
    buttons->addWidget(OKButton);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(content, 1);
    layout->addLayout(buttons);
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
    AutoSaveCheckbox = b.check("Auto-Save every", "AutoSave", false);
    AutoSaveMenu =
        popup({QStringLiteral("5"), QStringLiteral("10"), QStringLiteral("15"), QStringLiteral("20"),
               QStringLiteral("30"), QStringLiteral("40"), QStringLiteral("60")});
    AutoSaveMenu->setEnabled(false);
    b.row({AutoSaveCheckbox, AutoSaveMenu, label("minutes")});
    askSaveCheckbox = b.check("Ask before Auto-Save", "askAutoSave");
    LoadLastProjectCheckbox = b.check("Load Last Project on Startup", "OpenLastProject");
    RecentsMenu = popup(numberRows(0, 10));
    b.row({label("Recent File Menu:"), RecentsMenu});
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
    OvertypeCheckbox = b.check("Overtype Mode", "Overtype");
    autoFindCheckbox = b.check("Continue Search after Find && Replace", "AutoFind");
    liveSpellCheckbox = b.check("Check Spelling as you type", "liveSpell");
    UKVariationCheckbox = b.check("Ignore UK English Spelling Variations", "IgnoreUKVariations");
    scriptPasteCheckbox = b.check("Paste As Script when in Script Mode", "scriptPaste");
    retainFormatCheckbox = b.check("Retain script format for element drag, cut && paste", "retainFormat");
    autoCapitalizeCheckbox = b.check("Auto-capitalize first word of sentence", "autoCapitalize");
    autoCapitalizeExceptionCheckbox =
        b.check("Except when directly preceded by Shot", "autoCapitalizeException");
    b.finish();
    return page;
}

QWidget* PrefsWindow::buildLocationsPage()
{
    auto* page = new QWidget;
    PageBuilder b(page, mChecks);
    b.heading("Default Locations");
    const auto location = [&](const char* caption, CanvasField*& field, QPushButton*& button) {
        b.heading(caption);
        field = textField();
        button = new QPushButton(QStringLiteral("..."));
        button->setFocusPolicy(Qt::NoFocus);
        b.row({field, button});
    };
    location("Project Directory:", SaveDirectoryField, SaveDirectoryButton);
    location("PowerView Template Directory:", TemplateDirectoryField, TemplateDirectoryButton);
    b.heading("Default PowerView Template:");
    DefaultTemplateField = textField();
    b.row({DefaultTemplateField});
    location("Auto-Backup Directory", BackupField, BackupDirectoryButton);
    b.finish();
    return page;
}

QWidget* PrefsWindow::buildFontsPage()
{
    auto* page = new QWidget;
    auto* form = new QFormLayout;
    const auto fontRow = [&](const char* caption, QComboBox*& fontMenu, QComboBox*& sizeMenu) {
        fontMenu = new QComboBox;
        sizeMenu = popup(pointSizes, twelvePointRow);
        auto* row = new QHBoxLayout;
        row->addWidget(fontMenu, 1);
        row->addWidget(sizeMenu);
        form->addRow(label(caption), row);
    };
    fontRow("Outline", OutlineFontMenu, OutlineSizeMenu);
    fontRow("Script", ScriptFontMenu, ScriptSizeMenu);
    fontRow("Notes", NotesFontMenu, NotesSizeMenu);
    fontRow("Story Tasks", STFontMenu, STSizeMenu);
    PVSizeMenu = popup(pointSizes, twelvePointRow);
    auto* pvRow = new QHBoxLayout;
    pvRow->addWidget(label("(Fonts As Set Above)"), 1);
    pvRow->addWidget(PVSizeMenu);
    form->addRow(label("PowerView"), pvRow);

    DefaultFontRadioButton = new QRadioButton(QStringLiteral("Default"));
    CustomFontRadioButton = new QRadioButton(QStringLiteral("Custom:"));
    DefaultFontMenu = new QComboBox;
    auto* display =
        new QLabel(QStringLiteral("Choose the default font you wish to display for your outline list "
                                  "and other frequently used text fields."));
    display->setWordWrap(true);

    PageBuilder b(page, mChecks);
    b.heading("Default Fonts & Sizes");
    qobject_cast<QVBoxLayout*>(page->layout())->addLayout(form);
    b.heading("System Display");
    b.row({display});
    b.row({DefaultFontRadioButton});
    b.row({CustomFontRadioButton, DefaultFontMenu});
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
    LMField = textField();
    RMField = textField();
    BoldSceneNumberingCheckBox = new QCheckBox(QStringLiteral("Bold"));
    b.row({label("Left Margin:"), LMField, BoldSceneNumberingCheckBox});
    b.row({label("Right Margin:"), RMField});
    NewProjectSceneNumberingCheckbox = b.check("Use for New Projects");
    b.finish();
    return page;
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
    b.row({label("Text Color"), ACColorButton});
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
    SortCharactersCheckbox = b.check("Sort Characters", "SortCharacters");
    SortCharactersCheckbox->setEnabled(false);
    b.heading("Export");
    exportFileCheckbox = b.check("Open file after Export", "launchExport");
    b.heading("HTML, PDF & Rich Text Encoding");
    ExportEncodingMenu = new QComboBox;
    b.row({ExportEncodingMenu});
    b.heading("Plain Text Encoding");
    PlainTextEncodingMenu = popup({QStringLiteral("Mac Roman (Default)"), QStringLiteral("Unicode")});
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
    b.heading("Scene Heading Navigation Animation Speed");
    slugSpeedSlider = new QSlider(Qt::Horizontal);
    slugSpeedSlider->setRange(1, 10);
    slugSpeedSlider->setValue(9);
    b.row({label("Slow"), slugSpeedSlider, label("Fast")});
    b.heading("Scene Card Options");
    SceneIndexLinkCheckbox =
        b.check("Link Script Position with Card View Scene List Index", "SceneIndexScriptLink");
    b.finish();
    return page;
}

void PrefsWindow::connectHandlers()
{
    connect(PrefsListbox, &QTreeWidget::itemSelectionChanged, this, [this] {
        if (PrefsListbox->ListIndex() >= 0)
            PrefsPages->setCurrentIndex(PrefsListbox->ListIndex());
    });
    connect(OKButton, &QPushButton::clicked, this,
            FailureBoundary::slot(this, &PrefsWindow::OKButton_Action));
    connect(CancelButton, &QPushButton::clicked, this,
            FailureBoundary::slot(this, &PrefsWindow::CancelButton_Action));
    connect(AutoSaveCheckbox, &QCheckBox::toggled, this,
            FailureBoundary::slot(this, &PrefsWindow::AutoSaveCheckbox_Action));
    connect(ImportCharactersCheckbox, &QCheckBox::toggled, this,
            FailureBoundary::slot(this, &PrefsWindow::ImportCharactersCheckbox_Action));
    connect(autoCapitalizeCheckbox, &QCheckBox::toggled, this,
            FailureBoundary::slot(this, &PrefsWindow::autoCapitalizeCheckbox_Action));
    connect(CustomFontRadioButton, &QRadioButton::toggled, DefaultFontMenu, &QWidget::setEnabled);
    connect(SaveDirectoryButton, &QPushButton::clicked, this, FailureBoundary::slot([this] {
                chooseFolderFor(SaveDirectoryField, tr("Choose where to save your project files"));
            }));
    connect(BackupDirectoryButton, &QPushButton::clicked, this, FailureBoundary::slot([this] {
                chooseFolderFor(BackupField, tr("Choose where to backup your project files"));
            }));
    connect(TemplateDirectoryButton, &QPushButton::clicked, this, FailureBoundary::slot([this] {
                chooseFolderFor(TemplateDirectoryField, tr("Choose where to save your PowerView Templates"));
            }));
}

void PrefsWindow::chooseFolderFor(CanvasField* field, const QString& prompt)
{
    const FolderItem folder = mChoosers->chooseFolder(this, tr("Select Directory"), prompt);
    if (folder)
        field->setText(folder.AbsolutePath(), false);
}

void PrefsWindow::Event_Open()
{
    CanvasFieldGlobals::ACOff();
    Methods::hideFloating();
    buildEncodingMenu();
    setFonts();
    setPrefs();
    OutlineWindow& window = OutlineWindow::instance();
    const int deferredPage = window.GlitchAction == QLatin1String("SceneNumbering")      ? 4
                             : window.GlitchAction == QLatin1String("ScriptModeOptions") ? 7
                                                                                         : -1;
    if (deferredPage >= 0) {
        PrefsListbox->setListIndex(deferredPage);
        window.GlitchAction.clear();
    }
}

void PrefsWindow::buildEncodingMenu()
{
    withTrail("PrefsWindow.buildEncodingMenu", [&] {
        ExportEncodingMenu->clear();
        for (const auto& [name, codePage] : exportEncodings)
            ExportEncodingMenu->addItem(QString::fromUtf8(name), QString::fromUtf8(codePage));
        ExportEncodingMenu->setCurrentIndex(-1);
    });
}

void PrefsWindow::setFonts()
{
    withTrail("PrefsWindow.setFonts", [&] {
        const PrefContainer& prefs = PrefsDialogHelpers::store();
        const auto fill = [&](QComboBox* menu, const char* key) {
            menu->clear();
            menu->addItems(Methods::FontsArray);
            PrefsDialogHelpers::selectRowIfPresent(
                menu, menu->findText(prefs.GetString(QLatin1String(key)), Qt::MatchFixedString));
        };
        for (const auto& [menu, key] : fieldFontMenus())
            fill(menu, key);
        fill(DefaultFontMenu, "DSFont");
        // A custom font that is no longer installed falls back to the system font.
        const bool customFontMissing =
            DefaultFontMenu->findText(prefs.GetString(QStringLiteral("DSFont")), Qt::MatchFixedString) < 0;
        const bool systemFont = prefs.GetBoolean(QStringLiteral("UseDefaultSystemFont")) || customFontMissing;
        DefaultFontRadioButton->setChecked(systemFont);
        CustomFontRadioButton->setChecked(!systemFont);
        DefaultFontMenu->setEnabled(!systemFont);
        for (const auto& [sizes, key] : pointSizeMenus())
            for (int row = 0; row < sizes->count() && row < pointSizes.size(); ++row)
                sizes->setItemData(row, pointSizes.at(row));
    });
}

std::array<PrefsWindow::MenuKey, 4> PrefsWindow::fieldFontMenus() const
{
    return {{{OutlineFontMenu, "OutlineFont"},
             {ScriptFontMenu, "ScriptFont"},
             {NotesFontMenu, "NotesFont"},
             {STFontMenu, "STFont"}}};
}

std::array<PrefsWindow::MenuKey, 5> PrefsWindow::pointSizeMenus() const
{
    return {{{OutlineSizeMenu, "OutlineFontSize"},
             {ScriptSizeMenu, "ScriptFontSize"},
             {NotesSizeMenu, "NotesFontSize"},
             {STSizeMenu, "STFontSize"},
             {PVSizeMenu, "PVFontSize"}}};
}

void PrefsWindow::OKButton_Action()
{
    savePrefs();
    accept();
}

void PrefsWindow::CancelButton_Action()
{
    reject();
}

void PrefsWindow::AutoSaveCheckbox_Action()
{
    AutoSaveMenu->setEnabled(AutoSaveCheckbox->isChecked());
}

void PrefsWindow::ImportCharactersCheckbox_Action()
{
    SortCharactersCheckbox->setEnabled(ImportCharactersCheckbox->isChecked());
}

void PrefsWindow::autoCapitalizeCheckbox_Action()
{
    autoCapitalizeExceptionCheckbox->setEnabled(autoCapitalizeCheckbox->isChecked());
}

/*
 * Collects the import choices and hands them to the deferred import through the shared
 * ImportState. instance() builds the dialog and runs Event_Open(); the pane's Open signal fills in
 * the "Import As..." items and paints the header. A click on Import passes through the event queue
 * to ImportButton_Action(), which reads the pane, has the project saved, asks for a file and posts
 * "Import" last. Closing goes through done(), which undoes Event_Open() once. Menu rows and
 * captions are repeated in constants and helpers, so these change together.
 */
#include "dialogs/import/ImportWindow.h"

#include "app/FileTypes.h"
#include "app/MethodsSounds.h"
#include "app/MethodsState.h"
#include "app/MethodsWindows.h"
#include "app/ReleaseLater.h"
#include "app/UtilityModule.h"
#include "controls/PreferencePane.h"
#include "controls/PreferencePaneSection.h"
#include "controls/checkItem.h"
#include "controls/picCanvas.h"
#include "controls/radioItem.h"
#include "dialogs/import/ImportFileChooser.h"
#include "editor/CanvasFieldGlobalsEditor.h"
#include "formats/import/ImportState.h"
#include "mainwindow/OutlineWindow.h"
#include "platform/DetachControls.h"
#include "platform/FailureTrail.h"
#include "platform/FontFamilies.h"
#include "platform/Graphics.h"
#include "platform/ImplicitInstance.h"
#include "platform/Picture.h"
#include "platform/SpecialFolder.h"

#include <QComboBox>
#include <QLabel>
#include <QPushButton>

#include <cmath>

namespace {

constexpr int plainTextRow = 0;
// This desktop's own text encoding, as "Mac Roman" was the original platform's.
constexpr int utf8Row = 3;

// The registered file type of the file type menu's row.
QString filterFor(int fileTypeRow)
{
    // The table follows the first three rows of FileTypeMenu, so the two must be reordered
    // together. Row 2 gives the PDF type; row 3 and a menu without a selection (-1) fall outside
    // the table and give pFinalDraft8.
    const FileType* const types[] = {&FileTypes::pPlainTextFile, &FileTypes::pRichTextFormat,
                                     &FileTypes::pAdobeAcrobatPDF};
    const bool listed = fileTypeRow >= 0 && fileTypeRow < 3;
    return (listed ? *types[fileTypeRow] : FileTypes::pFinalDraft8).dialogFilter();
}

// Matches the caption the menu shows, so a changed caption needs a change here. "Adobe® PDF" is
// recognised by its first five characters; a caption that matches no branch, including one added
// later, ends as "FDX".
QString typeCodeOf(const QString& row)
{
    if (row == QLatin1String("Plain Text"))
        return QStringLiteral("TXT");
    if (row == QLatin1String("Rich Text"))
        return QStringLiteral("RTF");
    if (row.left(5) == QLatin1String("Adobe"))
        return QStringLiteral("PDF");
    return QStringLiteral("FDX");
}

FolderItem startFolder()
{
    const QString documents = SpecialFolder::path(SpecialFolder::Kind::Documents);
    return documents.isEmpty() ? Methods::UserFolder : FolderItem(documents);
}

} // namespace

ImportWindow::ImportWindow()
{
    // The order matters: bindControls() connects to pointers that are null until CreateControls()
    // has run, and FileTypeMenu takes its first row before a handler is listening.
    Layout();
    CreateControls();
    bindControls();
}

ImportWindow::~ImportWindow()
{
    detachControls(*this);
}

void ImportWindow::Layout()
{
    setWindowTitle(QStringLiteral("Import Options"));
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    setFixedSize(425, 322);
}

void ImportWindow::CreateControls()
{
    headerCanvas = new picCanvas(this);
    headerCanvas->setGeometry(0, 0, 425, 35);
    headerCanvas->setFocusPolicy(Qt::NoFocus);
    upgradeCanvas = new PreferencePane(this);
    upgradeCanvas->setGeometry(10, 45, 405, 200);
    FileTypeMenu = makeMenu({QStringLiteral("Plain Text"), QStringLiteral("Rich Text"),
                             QStringLiteral("Adobe\u00AE PDF"), QStringLiteral("Final Draft\u00AE 8")},
                            QRect(89, 255, 156, 20));
    EncodingMenu = makeMenu({QStringLiteral("Mac Roman"), QStringLiteral("Windows Latin1"),
                             QStringLiteral("ASCII"), QStringLiteral("UTF-8")},
                            QRect(89, 287, 156, 20));
    EncodingMenu->setCurrentIndex(utf8Row);
    ImportButton = makeButton(QStringLiteral("&Import"), QRect(347, 287, 68, 20));
    ImportButton->setDefault(true);
    CancelButton = makeButton(QStringLiteral("&Cancel"), QRect(267, 287, 68, 20));
    StaticText1 = makeLabel(QStringLiteral("Encoding:"), QRect(10, 286, 75, 20));
    StaticText2 = makeLabel(QStringLiteral("File Type:"), QRect(10, 256, 75, 20));
    // The pairs are chained front to back, each starting with the widget the last one ended on;
    // headerCanvas takes no focus and stays out.
    setTabOrder(upgradeCanvas, FileTypeMenu);
    setTabOrder(FileTypeMenu, EncodingMenu);
    setTabOrder(EncodingMenu, ImportButton);
    setTabOrder(ImportButton, CancelButton);
}

QComboBox* ImportWindow::makeMenu(const QStringList& rows, const QRect& rect)
{
    auto* menu = new QComboBox(this);
    menu->addItems(rows);
    menu->setGeometry(rect);
    menu->setFont(FontFamilies::systemFont(12));
    return menu;
}

QLabel* ImportWindow::makeLabel(const QString& text, const QRect& rect)
{
    auto* label = new QLabel(text, this);
    label->setGeometry(rect);
    label->setFont(FontFamilies::systemFont(12));
    return label;
}

QPushButton* ImportWindow::makeButton(const QString& caption, const QRect& rect)
{
    auto* button = new QPushButton(caption, this);
    button->setGeometry(rect);
    button->setFont(FontFamilies::systemFont(13));
    return button;
}

void ImportWindow::bindControls()
{
    connect(upgradeCanvas, &PreferencePane::Open, this, [this] { upgradeCanvas_Open(); });
    connect(upgradeCanvas, &PreferencePane::KeyDown, this,
            [this](const QString& key) { upgradeCanvas_KeyDown(key); });
    // Queued: the save prompt and the open-file dialog never open inside the button's own click. A click
    // the dialog closed behind (Return, then Escape at once) asks nothing: a chooser over the closed
    // dialog would go with it when the dialog is released.
    connect(
        ImportButton, &QPushButton::clicked, this,
        [this] {
            if (!mClosed)
                ImportButton_Action();
        },
        Qt::QueuedConnection);
    connect(
        CancelButton, &QPushButton::clicked, this, [this] { CancelButton_Action(); }, Qt::QueuedConnection);
    connect(FileTypeMenu, &QComboBox::currentIndexChanged, this, [this] { FileTypeMenu_Change(); });
}

ImportWindow& ImportWindow::instance()
{
    // Asked before openInstance(), after which a dialog exists either way. A closed dialog may
    // still be waiting for its release, so it counts as opening too; a call on an open dialog
    // skips Event_Open().
    const bool opening =
        !ImplicitInstance<ImportWindow>::exists() || ImplicitInstance<ImportWindow>::get().closedForGood();
    ImportWindow& window = openInstance<ImportWindow>();
    if (opening)
        window.Event_Open();
    return window;
}

bool ImportWindow::isOpen()
{
    return ImplicitInstance<ImportWindow>::exists() && !ImplicitInstance<ImportWindow>::get().mClosed;
}

void ImportWindow::Event_Open()
{
    CanvasFieldGlobals::ACOff();
    Methods::hideFloating();
}

void ImportWindow::Event_Close()
{
    Methods::showFloating();
}

// Cancel, the close box and a successful import all end here: the dialog closes for good.
void ImportWindow::done(int result)
{
    QDialog::done(result);
    // exchange() returns the old value: the first call gets false and goes on, a repeated one gets
    // true and leaves, so the release is requested once. The flag is already set when
    // Event_Close() runs, so isOpen() is false by then.
    if (std::exchange(mClosed, true))
        return;
    Event_Close();
    releaseLater(this);
}

void ImportWindow::upgradeCanvas_Open()
{
    withTrail("ImportWindow.importOpen", [&] {
        drawHeader();
        // The fields are item type, key, title, description and starting state. readOptions()
        // returns the key as the item's Name and chooseAndPost() compares it with "outline", so
        // the spellings must agree.
        const QStringList specs = {
            QStringLiteral("r|outline|New Outline|Import a file as an outline.|1"),
            QStringLiteral("r|script|New Script|Import a file as a script.|0"),
            QStringLiteral("c|split|Split Into Steps|Analyze document and split into steps.|1")};
        upgradeCanvas->AddSection(std::make_unique<PreferencePaneSection>(
            QStringLiteral("import"), QStringLiteral("Import As..."), upgradeCanvas->width(), specs));
        upgradeCanvas->openSection(0, true);
        // The keys start at the chosen kind, however the writer comes to the list: the first Down moves on.
        upgradeCanvas->focusChosenItem();
    });
}

void ImportWindow::upgradeCanvas_KeyDown(const QString& key)
{
    // click() goes through the button's queued connection, so the key gets the same closed-dialog
    // check as the mouse.
    if (key == QString(QChar(13)) || key == QString(QChar(3)))
        ImportButton->click();
}

void ImportWindow::CancelButton_Action()
{
    // On a visible dialog close() leads through QDialog's reject() to done(), where the clean-up
    // sits.
    close();
}

void ImportWindow::FileTypeMenu_Change()
{
    // Row 0, plain text, gives 0 <= 0 and enables the menu; row 1 disables it. A disabled menu
    // keeps its selection, and chooseAndPost() stores that text for the other file types as well.
    EncodingMenu->setEnabled(FileTypeMenu->currentIndex() <= plainTextRow);
}

QString ImportWindow::readOptions()
{
    // Stays empty when no radio item is on, which chooseAndPost() then treats as a script.
    QString chosen;
    for (const auto& section : upgradeCanvas->Sections) {
        // A check item writes to the shared state whatever its key, so a second one in the pane
        // would overwrite the split choice.
        for (const auto& item : section->Items) {
            if (dynamic_cast<const radioItem*>(item.get()) && item->isOn())
                chosen = item->Name;
            else if (dynamic_cast<const checkItem*>(item.get()))
                ImportState::shared().splitImportData = item->isOn();
        }
    }
    return chosen;
}

void ImportWindow::ImportButton_Action()
{
    withTrail("ImportWindow.ImportButton_Action", [&] {
        // Read ahead of the save prompt, so the split choice is stored even when the save is then
        // declined.
        const QString chosen = readOptions();
        // The import goes on only after a real save: a cancelled or failed one keeps the project.
        if (!OutlineWindow::instance().saveFirst(OutlineWindow::saveFirstQuestion))
            return;
        chooseAndPost(chosen);
    });
}

void ImportWindow::chooseAndPost(const QString& chosenKey)
{
    ImportState& state = ImportState::shared();
    state.importFile = ImportFileChooser::current().chooseImportFile(this, startFolder(),
                                                                     filterFor(FileTypeMenu->currentIndex()));
    // Covers a cancel (nil) and a path with no file behind it. importFile is overwritten by then,
    // but the other fields keep their earlier values and nothing is posted.
    if (state.importFile.isNull() || !state.importFile.Exists())
        return;
    state.importOutline = chosenKey == QLatin1String("outline");
    state.importEncoding = EncodingMenu->currentText();
    state.importFileType = typeCodeOf(FileTypeMenu->currentText());
    state.dialog = this;
    // Posted last, because the deferred import works from the fields set above.
    OutlineWindow::instance().runGlitchTimer(QStringLiteral("Import"));
}

void ImportWindow::drawHeader()
{
    withTrail("ImportWindow.drawHeader", [&] {
        const int width = headerCanvas->width();
        const int height = headerCanvas->height();
        auto picture = std::make_shared<Picture>(width, height);
        Graphics& g = picture->graphics();
        UtilityModule::DrawGradient(g, 0, height, QColor(80, 171, 233), QColor(0, 117, 215),
                                    QColor(15, 145, 224), -1, 0);
        g.ForeColor = Qt::black;
        g.DrawLine(0, height - 1, width, height - 1);
        g.TextFont = Methods::DisplayTextFont;
        g.TextSize = Methods::DisplayTextSize;
        g.Bold = true;
        const QString text = QStringLiteral("Choose from the options below and click Import.");
        // Centres the text, measured in the font set above: width 425 and a text 301 wide give x =
        // 212.5 - 150.5 = 62. The y is a baseline, so half the ascent is added to the middle:
        // height 35 and ascent 11 give 17.5 + 5.5 = 23.
        const int x = static_cast<int>(std::lround(width / 2.0 - g.StringWidth(text) / 2.0));
        const int y = static_cast<int>(std::lround(height / 2.0 + g.TextAscent() / 2.0));
        g.ForeColor = QColor(14, 48, 158);
        // Four copies shifted one pixel diagonally form a dark blue edge; the white text must be
        // drawn last to cover their middle.
        for (const auto& [dx, dy] : {std::pair{-1, -1}, {1, -1}, {-1, 1}, {1, 1}})
            g.DrawString(text, x + dx, y + dy);
        g.ForeColor = Qt::white;
        g.DrawString(text, x, y);
        headerCanvas->setPic(picture);
        headerCanvas->drawPic();
    });
}

#include "formats/import/ImportModule.h"

#include "app/App.h"
#include "app/Methods.h"
#include "app/MethodsMessages.h"
#include "app/MethodsOutlineState.h"
#include "app/MethodsState.h"
#include "app/MethodsWindows.h"
#include "app/PrefContainer.h"
#include "controls/KillerToolBar.h"
#include "editor/CanvasField.h"
#include "editor/CanvasFieldGlobalsEditor.h"
#include "formats/import/FinalDraftImport.h"
#include "formats/import/ImportParser.h"
#include "formats/import/ImportReset.h"
#include "formats/import/ImportState.h"
#include "formats/import/PdfTextExtractor.h"
#include "formats/import/RtfTextReader.h"
#include "formats/import/ScreenplayLineClassifier.h"
#include "formats/import/WindowImportTarget.h"
#include "mainwindow/ImportHost.h"
#include "mainwindow/OutlineWindow.h"
#include "mainwindow/UpperLayers.h"
#include "platform/Canvas.h"
#include "platform/FailureTrail.h"
#include "platform/FlagGuard.h"
#include "platform/TextEncoding.h"
#include "platform/TextLimit.h"
#include "platform/WindowSplitter.h"
#include "project/FactorPanel.h"
#include "project/MethodsDocumentSettings.h"
#include "project/MethodsProjectRecords.h"
#include "undo/UndoableListbox.h"

#include <QFile>
#include <QFileInfo>
#include <QScopeGuard>
#include <QStackedWidget>
#include <QWidget>

namespace {

const QString failedTitle = QStringLiteral("File Import Failed");
const QString passwordMarker = QStringLiteral("<PASSWORD REQUIRED>");
const QString notPdfMarker = QStringLiteral("<NOT A PDF>");
const QString notAllowedMarker = QStringLiteral("<EXTRACTION NOT ALLOWED>");
const QString invalidMarker = QStringLiteral("<INVALID>");
const QString successMarker = QStringLiteral("<SUCCESS>");
const QByteArray rtfSignature("{\\rtf");
constexpr int scriptPage = 1;

PrefContainer& prefs()
{
    return App::instance().prefs();
}

bool isType(const char* type)
{
    return ImportState::shared().importFileType.compare(QLatin1String(type), Qt::CaseInsensitive) == 0;
}

void tell(const QString& heading, const QString& text)
{
    Methods::showMsgBox(failedTitle, heading, text, 0, QStringLiteral("&OK"), ImportState::shared().dialog,
                        false);
}

void takePreferences(ImportState& state)
{
    state.titlePageReset = state.marginsReset = state.HFReset = false;
    state.MCReset = state.sceneNumbersReset = state.gotSceneNumbers = false;
    state.emptyCharData = Methods::getEmptyCharacterData();
    const QString finalDraftFont = QStringLiteral("Courier Final Draft");
    state.importFont = Methods::FontsArray.contains(finalDraftFont, Qt::CaseInsensitive)
                           ? finalDraftFont
                           : prefs().GetString(QStringLiteral("ScriptFont"));
    state.importCharacters = prefs().GetBoolean(QStringLiteral("ImportCharacters"));
    state.sortCharacters = prefs().GetBoolean(QStringLiteral("SortCharacters"));
}

struct FileText
{
    QString text;
    bool notReadable = false;
    // What the import would lay out: the text itself, or for FDX the script the reader has judged.
    qsizetype characters = 0;
};

// A file that does not begin as every RTF file does holds no RTF text, however much else it holds: its
// bytes are never walked.
QString rtfText(QFile& file, ImportTarget& progress)
{
    if (file.peek(rtfSignature.size()) != rtfSignature)
        return {};
    return RtfTextReader::GetRTFText(file.readAll(), progress);
}

// The file's text by its type; the whole file is read before anything of the project changes.
FileText readImportFile(FinalDraftImport& finalDraft, ImportTarget& progress)
{
    const ImportState& state = ImportState::shared();
    FileText result;
    const QString path = state.importFile.AbsolutePath();
    if (state.importFile.isNull() || !QFileInfo::exists(path))
        return result;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        result.notReadable = true;
        return result;
    }
    if (isType("FDX")) {
        result.text = finalDraft.read();
        result.characters = result.text == successMarker ? finalDraft.textLength() : 0;
        return result;
    }
    if (isType("PDF"))
        result.text = PdfTextExtractor::GetPDFText(path, state.importOutline, progress);
    else if (isType("RTF"))
        result.text = rtfText(file, progress);
    else
        result.text = ImportModule::decodePlainText(file.readAll(), state.importEncoding);
    result.characters = result.text.size();
    return result;
}

// The readers' refusals, each told over the dialog; true when the text can be imported.
bool acceptText(const FileText& read)
{
    const QString& text = read.text;
    const QString pdfHeading = QStringLiteral("PDF Import Failed");
    if (isType("PDF") && text == notAllowedMarker)
        tell(pdfHeading, QStringLiteral("Extracting content from this document is not allowed."));
    else if (isType("PDF") && text == passwordMarker)
        tell(pdfHeading, QStringLiteral("A password is required to open this document."));
    else if (isType("PDF") && text == notPdfMarker)
        tell(pdfHeading, QStringLiteral("This file is damaged or is not a PDF document."));
    else if (isType("FDX") && text == invalidMarker)
        tell(failedTitle, QStringLiteral("This is not a valid Final Draft document."));
    else if (isType("TXT") && text.contains(QChar(0)))
        tell(failedTitle, QStringLiteral("Storyloom cannot import binary files, only plain text files."));
    else if (TextLimit::exceeds(read.characters))
        tell(failedTitle, QStringLiteral("This file holds more text than Storyloom can open %1.")
                              .arg(TextLimit::countAndMost(read.characters)));
    else if (text.isEmpty() && read.notReadable)
        tell(failedTitle, QStringLiteral("Please ensure the file is not being used by another application."));
    else if (text.isEmpty())
        tell(failedTitle, QStringLiteral("There is no data to import."));
    else
        return true;
    return false;
}

void rebuildCharacters(OutlineWindow& window)
{
    UndoableListbox& characters = *window.CharacterList;
    if (characters.ListCount() == 0)
        return;
    if (ImportState::shared().sortCharacters) {
        characters.setSortColumn(0);
        characters.Sort();
    }
    characters.setListIndex(0);
    window.characterToolbar->EnableButton(QStringLiteral("editChar"), true, true);
    window.characterToolbar->EnableButton(QStringLiteral("deleteChar"), true, true);
}

// "Pilot.rev.txt" gives "Pilot"; a name without a "." gives "Imported File".
QString projectTitle(bool noSteps)
{
    if (noSteps)
        return QStringLiteral("Untitled Project");
    const QString name = ImportState::shared().importFile.Name();
    const qsizetype dot = name.indexOf(u'.');
    return dot < 0 ? QStringLiteral("Imported File") : name.left(dot);
}

void setProjectFields(OutlineWindow& window, const QString& title)
{
    window.setWindowTitle(QStringLiteral("Storyloom - ") + title + QStringLiteral("[*]"));
    Methods::CurrentProject = title;
    Methods::ProjectTitle = title;
    for (QString* field :
         {&Methods::Author, &Methods::Genre, &Methods::Theme, &Methods::Logline, &Methods::Copyright})
        field->clear();
    Methods::CreationDate = Methods::CurrentDate;
    window.Document = FolderItem();
}

void focusShownPage(OutlineWindow& window)
{
    CanvasField* field =
        window.TabsPanel->currentIndex() == scriptPage ? window.ScriptField : window.SceneField;
    field->setFocus();
    CanvasFieldGlobals::WorkingCanvasField = field;
    if (field == window.ScriptField)
        field->updateStyle();
}

void showImportedPages(OutlineWindow& window)
{
    const ImportState& state = ImportState::shared();
    if (state.splitImportData)
        window.WindowSplitter1->setPosition(window.width() - 229);
    window.setListBoxes();
    window.TabsPanel->setCurrentIndex(state.importOutline ? 0 : scriptPage);
    window.ListPanel->setCurrentIndex(0);
    window.setFieldsData(true, true);
    window.resetFieldsData();
    focusShownPage(window);
}

// The main window around the new steps; true when the import gave at least one step.
bool rebuildWindow(OutlineWindow& window)
{
    const ImportState& state = ImportState::shared();
    UndoableListbox& steps = *window.OutlineList;
    const bool noSteps = steps.ListCount() == 0;
    if (noSteps) {
        QStringList first(steps.ColumnCount());
        first[0] = QStringLiteral("1.");
        steps.AddRow(first);
    }
    steps.setListIndex(0);
    rebuildCharacters(window);
    window.setFonts(QString());
    if (isType("FDX")) {
        window.ScriptField->setFont(state.importFont);
        window.TPField->setFont(state.importFont);
    }
    Methods::Steps = steps.ListCount();
    Methods::CurrentStep = 1;
    window.setStepCanvas(steps.ListIndex() + 1);
    setProjectFields(window, projectTitle(noSteps));
    FactorPanel::reset(window);
    showImportedPages(window);
    if (prefs().GetBoolean(QStringLiteral("ResetHeaders")))
        Methods::setHFPrefs(window, isType("FDX"));
    window.updateFontMenu();
    Methods::ProjectModified = true;
    window.ResetUndo();
    window.ACIcon->update();
    window.StepCanvas->update();
    Methods::setProxyIcon(true);
    return !noSteps;
}

void runImport(OutlineWindow& window)
{
    ImportState& state = ImportState::shared();
    takePreferences(state);
    // The caret blinks again on the script page however the run ends, a failure included.
    if (window.TabsPanel->currentIndex() == scriptPage)
        window.ScriptField->setTimer(false);
    const auto caretBack = qScopeGuard([&window] {
        if (window.TabsPanel->currentIndex() == scriptPage)
            window.ScriptField->setTimer(true);
    });
    WindowImportTarget target(window);
    // The FDX reader rebuilds the project as it walks the file.
    const FlagGuard processing(Methods::ProcessingData, true);
    FinalDraftImport finalDraft(window, state, target);
    const FileText read = readImportFile(finalDraft, target);
    if (!acceptText(read))
        return;
    if (isType("FDX")) {
        finalDraft.apply();
    } else {
        ImportReset::resetForImport(window);
        ImportParser(state, ScriptLineClassifier::current(), target).parseData(read.text);
    }
    if (!rebuildWindow(window))
        tell(failedTitle, QStringLiteral("There is no data to import."));
    else if (state.dialog)
        state.dialog->close();
}

class ImportLayerHost final : public ImportHost
{
public:
    explicit ImportLayerHost(OutlineWindow& window) : mWindow(window) {}

    void import() override { ImportModule::Import(mWindow); }

private:
    OutlineWindow& mWindow;
};

} // namespace

namespace ImportModule {

void Import(OutlineWindow& window)
{
    withTrail("Import File: Failed - ImportModule.Import", [&] { runImport(window); });
}

QString GetFinalDraftText(OutlineWindow& window, ImportTarget& target)
{
    return FinalDraftImport(window, ImportState::shared(), target).GetFinalDraftText();
}

QString decodePlainText(const QByteArray& bytes, const QString& encoding)
{
    const auto named = [&](const char* name) {
        return encoding.compare(QLatin1String(name), Qt::CaseInsensitive) == 0;
    };
    if (named("Windows Latin1"))
        return TextEncoding(TextEncoding::Id::WindowsANSI).decode(bytes);
    if (named("Mac Roman"))
        return TextEncoding(TextEncoding::Id::MacRoman).decode(bytes);
    if (named("UTF-8")) {
        const QByteArray mark("\xEF\xBB\xBF");
        return TextEncoding(TextEncoding::Id::UTF8)
            .decode(bytes.startsWith(mark) ? bytes.mid(mark.size()) : bytes);
    }
    QString text;
    text.reserve(bytes.size());
    for (const char byte : bytes)
        text += static_cast<unsigned char>(byte) < 128 ? QChar(byte) : QChar(QChar::ReplacementCharacter);
    return text;
}

void installClassifier()
{
    // Installed once: a second main window shares the line context of the first.
    if (dynamic_cast<ScreenplayLineClassifier*>(&ScriptLineClassifier::current()))
        return;
    ScriptLineClassifier::install(std::make_unique<ScreenplayLineClassifier>());
}

void install()
{
    installClassifier();
    UpperLayers::provide<ImportHost>(
        [](OutlineWindow& window) { return std::make_unique<ImportLayerHost>(window); });
}

} // namespace ImportModule

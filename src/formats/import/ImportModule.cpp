#include "formats/import/ImportModule.h"

#include "app/App.h"
#include "app/Methods.h"
#include "app/MethodsMessages.h"
#include "app/MethodsOutlineState.h"
#include "app/MethodsState.h"
#include "app/MethodsStatus.h"
#include "app/MethodsWindows.h"
#include "app/PrefContainer.h"
#include "controls/KillerToolBar.h"
#include "editor/CanvasField.h"
#include "editor/CanvasFieldGlobalsEditor.h"
#include "editor/ScriptLineContext.h"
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
#include "project/ProjectFileLock.h"
#include "undo/UndoableListbox.h"

#include <QFile>
#include <QFileInfo>
#include <QScopeGuard>
#include <QStackedWidget>
#include <QWidget>

#include <algorithm>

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
    // The count stopped past the limit, before the end of the file: the file holds at least as much.
    bool countStopped = false;
    // A PDF's lines that print its numbered steps' titles, in order.
    QStringList stepTitles;
};

// A plain-text file is read in pieces this long, so that one over the limit is refused before it is held.
constexpr qsizetype pieceBytes = 4 * 1024 * 1024;

bool namesEncoding(const QString& encoding, const char* name)
{
    return encoding.compare(QLatin1String(name), Qt::CaseInsensitive) == 0;
}

bool isUtf8(const QString& encoding)
{
    return namesEncoding(encoding, "UTF-8");
}

// The fewest characters the file's bytes can decode into: one a byte in the single-byte encodings, one in
// three bytes (after the byte-order mark) in UTF-8.
qsizetype fewestCharacters(qint64 bytes, const QString& encoding)
{
    return isUtf8(encoding) ? std::max<qint64>(bytes - 3, 0) / 3 : bytes;
}

// Where a piece of UTF-8 that more bytes follow may end: a few bytes before its end, never inside a
// character, and never before the bytes of U+FEFF, which the decoder would take for a byte-order mark at
// the start of the next piece.
qsizetype utf8PieceEnd(const QByteArray& bytes)
{
    const auto continues = [&bytes](qsizetype at) {
        return (static_cast<unsigned char>(bytes.at(at)) & 0xC0) == 0x80;
    };
    qsizetype cut = bytes.size() - 4;
    while (cut > 0 && (continues(cut) || bytes.mid(cut, 3) == "\xEF\xBB\xBF"))
        --cut;
    return cut > 0 ? cut : bytes.size();
}

// Bytes of a plain-text file in the encoding named by the dialog's encoding menu, any other name ASCII.
QString decodeBytes(const QByteArray& bytes, const QString& encoding)
{
    if (namesEncoding(encoding, "Windows Latin1"))
        return TextEncoding(TextEncoding::Id::WindowsANSI).decode(bytes);
    if (namesEncoding(encoding, "Mac Roman"))
        return TextEncoding(TextEncoding::Id::MacRoman).decode(bytes);
    if (isUtf8(encoding))
        return TextEncoding(TextEncoding::Id::UTF8).decode(bytes);
    QString text;
    text.reserve(bytes.size());
    for (const char byte : bytes)
        text += static_cast<unsigned char>(byte) < 128 ? QChar(byte) : QChar(QChar::ReplacementCharacter);
    return text;
}

// The file's text in the encoding, read piece by piece; the reading stops once the text passes the limit.
FileText plainText(QFile& file, const QString& encoding)
{
    FileText result;
    if (const qsizetype fewest = fewestCharacters(file.size(), encoding); TextLimit::exceeds(fewest)) {
        result.characters = fewest;
        result.countStopped = isUtf8(encoding);
        return result;
    }
    QByteArray carried;
    bool first = true;
    while (!TextLimit::exceeds(result.text.size())) {
        QByteArray bytes = carried + file.read(pieceBytes);
        const bool last = file.atEnd();
        const qsizetype end = last || !isUtf8(encoding) ? bytes.size() : utf8PieceEnd(bytes);
        carried = bytes.mid(end);
        bytes.truncate(end);
        result.text += first ? ImportModule::decodePlainText(bytes, encoding) : decodeBytes(bytes, encoding);
        first = false;
        if (last)
            break;
    }
    result.characters = result.text.size();
    result.countStopped = !file.atEnd();
    return result;
}

// A file that does not begin as every RTF file does holds no RTF text, however much else it holds: its
// bytes are never walked.
FileText rtfText(QFile& file, ImportTarget& progress)
{
    FileText result;
    if (file.peek(rtfSignature.size()) != rtfSignature)
        return result;
    withTrail("ImportModule.GetRTFText", [&] {
        RtfTextReader reader(progress);
        result.text = reader.read(file, TextLimit::mostCharacters);
        result.countStopped = reader.stoppedEarly();
    });
    result.characters = result.text.size();
    return result;
}

FileText finalDraftText(FinalDraftImport& finalDraft)
{
    FileText result;
    result.text = finalDraft.count();
    result.characters = finalDraft.textLength();
    result.countStopped = finalDraft.countStopped();
    if (result.text != successMarker || TextLimit::exceeds(result.characters))
        return result;
    // A script without a word, in its paragraphs or on its title page, would put one empty step in the
    // open project's place: it is refused on its count.
    if (!finalDraft.holdsText())
        result.text.clear();
    return result;
}

// The file's text by its type; the whole file is read before anything of the project changes, and one of
// more text than the import takes no further than shows it.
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
    if (isType("FDX"))
        return finalDraftText(finalDraft);
    if (isType("RTF"))
        return rtfText(file, progress);
    if (!isType("PDF"))
        return plainText(file, state.importEncoding);
    result.text = PdfTextExtractor::GetPDFText(path, state.importOutline, progress, result.stepTitles);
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
                              .arg(read.countStopped ? TextLimit::leastAndMost(read.characters)
                                                     : TextLimit::countAndMost(read.characters)));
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
    UndoableListbox& characters = *window.characterPanel().CharacterList;
    if (characters.ListCount() == 0)
        return;
    if (ImportState::shared().sortCharacters) {
        characters.setSortColumn(0);
        characters.Sort();
    }
    characters.setListIndex(0);
    window.characterPanel().characterToolbar->EnableButton(QStringLiteral("editChar"), true, true);
    window.characterPanel().characterToolbar->EnableButton(QStringLiteral("deleteChar"), true, true);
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
    ProjectFileLock::hold(window.Document);
}

void focusShownPage(OutlineWindow& window)
{
    CanvasField* field = window.TabsPanel->currentIndex() == scriptPage ? window.scriptPage().ScriptField
                                                                        : window.stepFields().SceneField;
    field->setFocus();
    CanvasFieldGlobals::WorkingCanvasField = field;
    if (field == window.scriptPage().ScriptField)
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
        window.scriptPage().ScriptField->setFont(state.importFont);
        window.titlePagePanel().TPField->setFont(state.importFont);
    }
    Methods::Steps = steps.ListCount();
    Methods::CurrentStep = 1;
    window.stepFields().setStepCanvas(steps.ListIndex() + 1);
    setProjectFields(window, projectTitle(noSteps));
    FactorPanel::reset(window);
    showImportedPages(window);
    if (prefs().GetBoolean(QStringLiteral("ResetHeaders")))
        Methods::setHFPrefs(window, isType("FDX"));
    window.commandSurface().updateFontMenu();
    Methods::ProjectModified = true;
    window.ResetUndo();
    window.stepFields().ACIcon->update();
    window.stepFields().StepCanvas->update();
    Methods::setProxyIcon(true);
    // The parse rebuilt the bar before the new steps were selected, and the page shown may be the one
    // shown before, so no page change rebuilds it: it would go on with the old project's texts.
    Methods::ShowStatusBar(true);
    return !noSteps;
}

// U+FFFE, U+FFFF and a lone half of a surrogate pair are no characters of a script: an FDX or HTML
// reader refuses a file that holds them, so they never enter the project.
QString withoutNonCharacters(QString text)
{
    qsizetype kept = 0;
    for (qsizetype k = 0; k < text.size(); ++k) {
        const QChar c = text.at(k);
        const bool pair = k + 1 < text.size() && c.isHighSurrogate() && text.at(k + 1).isLowSurrogate();
        if (pair) {
            text[kept++] = c;
            text[kept++] = text.at(++k);
        } else if (!c.isSurrogate() && c.unicode() < 0xFFFE) {
            text[kept++] = c;
        }
    }
    text.truncate(kept);
    return text;
}

// A plain, RTF or PDF text as the project's new steps; false, the open project untouched, when it holds
// none: a text of furniture alone would leave an emptied project in its place.
bool importText(OutlineWindow& window, ImportTarget& target, const FileText& read)
{
    const QString text = withoutNonCharacters(read.text);
    ImportParser parser(ImportState::shared(), ScriptLineContext::shared(), target);
    if (!parser.holdsText(text)) {
        tell(failedTitle, QStringLiteral("There is no data to import."));
        return false;
    }
    ImportReset::resetForImport(window);
    parser.parseData(text, read.stepTitles);
    return true;
}

void runImport(OutlineWindow& window)
{
    ImportState& state = ImportState::shared();
    takePreferences(state);
    // The caret blinks again on the script page however the run ends, a failure included.
    if (window.TabsPanel->currentIndex() == scriptPage)
        window.scriptPage().ScriptField->setTimer(false);
    const auto caretBack = qScopeGuard([&window] {
        if (window.TabsPanel->currentIndex() == scriptPage)
            window.scriptPage().ScriptField->setTimer(true);
    });
    WindowImportTarget target(window);
    // The FDX reader rebuilds the project as it walks the file.
    const FlagGuard processing(Methods::ProcessingData, true);
    FinalDraftImport finalDraft(window, state, target);
    const FileText read = readImportFile(finalDraft, target);
    if (!acceptText(read))
        return;
    if (isType("FDX"))
        finalDraft.apply();
    else if (!importText(window, target, read))
        return;
    // A Final Draft file of a title page alone gives the new project that title page and one empty step.
    const bool stepsMade = rebuildWindow(window);
    if (!stepsMade && !(isType("FDX") && state.titlePageReset))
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
    const QByteArray mark("\xEF\xBB\xBF");
    return decodeBytes(isUtf8(encoding) && bytes.startsWith(mark) ? bytes.mid(mark.size()) : bytes, encoding);
}

void installClassifier()
{
    ScriptLineClassifier::install(std::make_unique<ScreenplayLineClassifier>());
}

void install()
{
    installClassifier();
    UpperLayers::provide<ImportHost>(
        [](OutlineWindow& window) { return std::make_unique<ImportLayerHost>(window); });
}

} // namespace ImportModule

#include "formats/import/FinalDraftImport.h"

#include "app/App.h"
#include "app/PrefContainer.h"
#include "app/UtilityModule.h"
#include "editor/CanvasField.h"
#include "formats/import/FdxContentReader.h"
#include "formats/import/FdxReading.h"
#include "formats/import/FdxScriptCount.h"
#include "formats/import/ImportReset.h"
#include "formats/import/ImportState.h"
#include "formats/import/ImportTarget.h"
#include "mainwindow/OutlineWindow.h"
#include "platform/FailureTrail.h"
#include "platform/NumberText.h"
#include "platform/TextLimit.h"
#include "platform/XmlDocument.h"
#include "project/MethodsDocumentSettings.h"
#include "project/MethodsSections.h"

#include <QFile>
#include <QFileInfo>
#include <QScopeGuard>

using FdxReading::isElement;

namespace {

PrefContainer& prefs()
{
    return App::instance().prefs();
}

const QString successMarker = QStringLiteral("<SUCCESS>");
const QString invalidMarker = QStringLiteral("<INVALID>");
const QString scriptContent = QStringLiteral("Content");

} // namespace

FinalDraftImport::FinalDraftImport(OutlineWindow& window, ImportState& state, ImportTarget& target)
    : window(window), state(state), target(target), script(*window.scriptPage().ScriptField)
{}

QString FinalDraftImport::GetFinalDraftText()
{
    const QString read = count();
    if (read == successMarker && !TextLimit::exceeds(characters))
        apply();
    return read;
}

QString FinalDraftImport::count()
{
    return withTrail("ImportModule.GetFinalDraftText", [&] {
        const QString path = state.importFile.AbsolutePath();
        if (state.importFile.isNull() || !QFileInfo::exists(path))
            return QString();
        // Judged whole before the project changes: a damaged or foreign file leaves it as it was. The count
        // listens to the reading of the tree and stops it as soon as the script is longer than the import
        // takes, so that such a script is never held whole.
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly))
            return invalidMarker;
        // The script's paragraphs are left out of the tree unbuilt: the walk reads them again.
        FdxScriptCount scriptCount(TextLimit::mostCharacters);
        auto parsed = std::make_unique<XmlDocument>();
        const bool read = parsed->read(file, XmlDocument::SetAside{scriptContent, {}}, scriptCount);
        characters = scriptCount.characters();
        stopped = scriptCount.stoppedEarly();
        anyText = scriptCount.scriptHasText() || scriptCount.titlePageHasText();
        if (!scriptCount.isScript() || (!stopped && !read))
            return invalidMarker;
        if (read) {
            document = std::move(parsed);
            contentParagraphs = scriptCount.contentParagraphs();
            contentsRead = 0;
        }
        return successMarker;
    });
}

void FinalDraftImport::apply()
{
    withTrail("ImportModule.GetFinalDraftText", [&] {
        // The tree is read once: the window's rebuild after the walk takes the memory it held.
        const auto treeGone = qScopeGuard([this] { document.reset(); });
        const XmlNode& root = *document->documentElement();
        setImportElements(root);
        ImportReset::resetForImport(window);
        const auto statusTextsBack = qScopeGuard([this] { target.endProgress(); });
        walk(root);
        resetUnsetGroups();
    });
}

void FinalDraftImport::setImportElements(const XmlNode& root)
{
    withTrail("ImportModule.setImportElements", [&] {
        Methods::restoreElements();
        window.setElementDictionary(&script);
        for (const XmlNode* section = root.firstChild(); section; section = section->nextSibling()) {
            if (!isElement(section, QLatin1String("ElementSettings")))
                continue;
            const int element = FdxReading::elementCode(section->attribute(QStringLiteral("Type")));
            for (const XmlNode* entry = section->firstChild(); entry; entry = entry->nextSibling()) {
                if (isElement(entry, QLatin1String("ParagraphSpec")))
                    readParagraphFormat(*entry, element);
            }
        }
        window.setElementDictionary(&script);
    });
}

// Every value a ParagraphSpec leaves out falls back on the element's default, which the script field still
// holds: a second ParagraphSpec of one element replaces all five values of the first.
void FinalDraftImport::readParagraphFormat(const XmlNode& format, int element)
{
    const auto attribute = [&format](const char* name) { return format.attribute(QLatin1String(name)); };
    const QString alignment = attribute("Alignment");
    const QString left = attribute("LeftIndent");
    const double right = NumberText::val(attribute("RightIndent"));
    const QString spaceBefore = attribute("SpaceBefore");
    const QString spacing = attribute("Spacing");
    const QString key = FdxReading::elementKey(element);
    PrefContainer& store = prefs();
    store.PutInteger(key + QStringLiteral("Alignment"),
                     alignment.isEmpty() ? script.getAlignment(element)
                                         : UtilityModule::GetAlignmentFromString(alignment));
    store.PutInteger(key + QStringLiteral("LS"), spacing.isEmpty()
                                                     ? script.getLineSpacing(element)
                                                     : UtilityModule::GetLineSpacingFromString(spacing));
    store.PutInteger(key + QStringLiteral("SB"), spaceBefore.isEmpty()
                                                     ? script.getSpaceBefore(element)
                                                     : FdxReading::spaceBeforeLines(spaceBefore));
    store.PutString(key + QStringLiteral("LM"),
                    left.isEmpty() ? script.getElementLM(element) : UtilityModule::validateMargin(left));
    store.PutString(key + QStringLiteral("RM"),
                    right > 0
                        ? UtilityModule::validateMargin(FdxReading::rightMarginFrom(right, script.PageWidth))
                        : script.getElementRM(element));
}

QString FinalDraftImport::getElementMargin(const QString& margin, int element, bool left)
{
    return withTrail("ImportModule.getElementMargin", [&] {
        if (margin.isEmpty())
            return QStringLiteral("0.00");
        QString result = margin;
        if (element >= 0 && element <= 7) {
            const QString name =
                FdxReading::elementKey(element) + (left ? QStringLiteral("LM") : QStringLiteral("RM"));
            if (margin == prefs().GetString(name))
                result = QStringLiteral("0.00");
        }
        return UtilityModule::validateMargin(result);
    });
}

// Nothing yields here: a timer or a click in the middle could start another run over the same project.
void FinalDraftImport::walk(const XmlNode& root)
{
    bool progressShown = false;
    for (const XmlNode* child = root.firstChild(); child; child = child->nextSibling()) {
        if (!child->isElement())
            continue;
        // Every child of the first "Content" is one step of the progress, white space included.
        if (!progressShown && isElement(child, QLatin1String("Content"))) {
            target.beginProgress(child->childCount());
            progressShown = true;
        }
        parseXMLNode(*child);
    }
}

void FinalDraftImport::parseXMLNode(const XmlNode& section)
{
    withTrail("ImportModule.parseXMLNode", [&] {
        const auto named = [&section](const char* name) { return isElement(&section, QLatin1String(name)); };
        if (named("Content"))
            readContent(section);
        else if (named("HeaderAndFooter"))
            readHeaderAndFooter(section);
        else if (named("PageLayout"))
            readPageLayout(section);
        else if (named("ElementSettings"))
            return; // read before the walk
        else if (named("TitlePage"))
            readTitlePage(section);
        else if (named("SmartType"))
            readSmartType(section);
        else if (named("MoresAndContinueds"))
            readMoresAndContinueds(section);
        else if (named("SceneNumberOptions"))
            readSceneNumberOptions(section);
    });
}

// The content's paragraphs, left out of the tree, read from the file again one at a time. The file was
// judged whole before the project changed: one that no longer reads as it did is a failure.
void FinalDraftImport::readContent(const XmlNode& content)
{
    const int ordinal = contentsRead++;
    const int paragraphs =
        ordinal < static_cast<int>(contentParagraphs.size()) ? contentParagraphs[ordinal] : 0;
    FdxContentReader reader(window, state, target, paragraphs);
    const XmlDocument::SetAside children{scriptContent, [&](const XmlNode& child, int parent) {
                                             if (parent == ordinal)
                                                 reader.readChild(child);
                                             return true;
                                         }};
    QFile file(state.importFile.AbsolutePath());
    XmlDocument again;
    if (!file.open(QIODevice::ReadOnly) || !again.read(file, children))
        throw RuntimeException::io(QStringLiteral("The file changed while it was being imported."));
    reader.finish(content.childCount());
}

void FinalDraftImport::resetUnsetGroups()
{
    if (!state.titlePageReset)
        window.titlePagePanel().setTitlePage(QString());
    if (!state.marginsReset)
        Methods::resetMargins(window);
    if (!state.HFReset)
        Methods::resetHeaderFooter(window);
    if (!state.MCReset)
        Methods::resetMoreContinued(window);
    if (!state.sceneNumbersReset)
        Methods::resetSceneNumbering(window, true);
}

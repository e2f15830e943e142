#include "formats/import/FdxContentReader.h"

#include "editor/CanvasField.h"
#include "formats/import/FinalDraftImport.h"
#include "formats/import/ImportParser.h"
#include "formats/import/ImportState.h"
#include "formats/import/ImportTarget.h"
#include "mainwindow/OutlineWindow.h"
#include "platform/NumberText.h"
#include "platform/XmlNode.h"

using FdxReading::isElement;

namespace {

enum Element
{
    sceneHeading = 1,
    character = 3,
};

enum Column
{
    titleColumn = 1,
    titleStyleColumn = 2,
    contentColumn = 3,
    contentStyleColumn = 4,
    scriptColumn = 6,
    scriptStyleColumn = 7,
};

bool isSceneHeading(const XmlNode& paragraph)
{
    return FdxReading::sameText(paragraph.attribute(QStringLiteral("Type")), QLatin1String("Scene Heading"));
}

bool holdsText(const XmlNode& paragraph)
{
    for (const XmlNode* run = paragraph.firstChild(); run; run = run->nextSibling()) {
        QString text;
        if (isElement(run, QLatin1String("Text")) && FdxReading::runText(*run, true, text) && !text.isEmpty())
            return true;
    }
    return false;
}

} // namespace

FdxContentReader::FdxContentReader(OutlineWindow& window, ImportState& state, ImportTarget& target,
                                   int paragraphs)
    : state(state), target(target), script(*window.scriptPage().ScriptField), paragraphsLeft(paragraphs)
{}

void FdxContentReader::readChild(const XmlNode& child)
{
    if (isElement(&child, QLatin1String("Paragraph"))) {
        --paragraphsLeft;
        readBlock(child);
    }
    target.advanceProgress();
    ++childrenRead;
}

void FdxContentReader::finish(int children)
{
    // The white space between paragraphs is counted in the progress, though no child was made of it.
    for (; childrenRead < children; ++childrenRead)
        target.advanceProgress();
    if (!step.isEmpty())
        writeStep();
}

// A dual-dialogue block's paragraph only holds the two speakers' paragraphs, the first speaker's first.
void FdxContentReader::readBlock(const XmlNode& paragraph)
{
    const XmlNode* dual = FdxReading::childElement(paragraph, QLatin1String("DualDialogue"));
    if (!dual) {
        readParagraph(paragraph, paragraphsLeft == 0);
        return;
    }
    for (const XmlNode* inner = dual->firstChild(); inner; inner = inner->nextSibling()) {
        if (isElement(inner, QLatin1String("Paragraph")))
            readParagraph(*inner, false);
    }
}

void FdxContentReader::readParagraph(const XmlNode& paragraph, bool lastOfContent)
{
    // A heading after gathered text starts a step of its own.
    if (startsStep(paragraph, lastOfContent)) {
        writeStep();
        step.startAgain();
        title.clear();
        titleSet = false;
    }
    const int element = FdxReading::elementCode(paragraph.attribute(QStringLiteral("Type")));
    if (element == sceneHeading) {
        ++sceneHeadings;
        if (!paragraph.attribute(QStringLiteral("Number")).isEmpty())
            state.gotSceneNumbers = true;
    }
    step.beginParagraph(formatOf(paragraph, element), paragraph);
    const qsizetype paragraphStart = step.text().size();
    bool anyRun = false;
    for (const XmlNode* child = paragraph.firstChild(); child; child = child->nextSibling()) {
        if (isElement(child, QLatin1String("SceneProperties")))
            readSceneProperties(*child);
        if (isElement(child, QLatin1String("Text")) && step.addRun(*child))
            anyRun = true;
    }
    // A heading's or a cue's whole text, as it reads in the step: runs joined, line feeds as spaces.
    const QString words = step.text().mid(paragraphStart);
    if (!titleSet && takesTitle() && element == sceneHeading)
        title += words.toUpper();
    // One name per cue: a cue split into runs ("JOHN", " (V.O.)") is one speaker.
    if (anyRun && element == character && state.importCharacters)
        target.registerCharacter(words, state.emptyCharData);
}

// The element defaults stay as they are for the whole script: each element's are looked up once.
FdxReading::ParagraphFormat FdxContentReader::formatOf(const XmlNode& paragraph, int element)
{
    auto defaults = elementDefaults.find(element);
    if (defaults == elementDefaults.end())
        defaults = elementDefaults.emplace(element, FdxReading::ElementDefaults::of(element, script)).first;
    FdxReading::ParagraphFormat format =
        FdxReading::ParagraphFormat::of(paragraph, element, defaults->second);
    format.leftMargin =
        FinalDraftImport::getElementMargin(paragraph.attribute(QStringLiteral("LeftIndent")), element, true);
    const double right = NumberText::val(paragraph.attribute(QStringLiteral("RightIndent")));
    if (right > 0)
        format.rightMargin = FinalDraftImport::getElementMargin(
            FdxReading::rightMarginFrom(right, script.PageWidth), element, false);
    return format;
}

// Without splitting the one step takes its title from the first scene alone.
bool FdxContentReader::takesTitle() const
{
    return state.splitImportData || sceneHeadings == 1;
}

void FdxContentReader::readSceneProperties(const XmlNode& properties)
{
    const QString sceneTitle = properties.attribute(QStringLiteral("Title"));
    if (!takesTitle() || sceneTitle.isEmpty())
        return;
    title = sceneTitle;
    titleSet = true;
}

// An empty heading at the very end stays an empty line of the step before it: in a step of its own it
// would be an empty text, which keeps no paragraph format and which the export passes over.
bool FdxContentReader::startsStep(const XmlNode& paragraph, bool lastOfContent) const
{
    return state.splitImportData && isSceneHeading(paragraph) && !step.isEmpty() &&
           (!lastOfContent || holdsText(paragraph));
}

void FdxContentReader::writeStep()
{
    const int row = target.stepCount();
    target.addStepRow(QString::number(row + 1) + QLatin1Char('.'));
    if (!title.isEmpty()) {
        target.setStepCell(row, titleColumn, title);
        target.setStepCell(row, titleStyleColumn, ImportParser::titleStyle);
    }
    const bool outline = state.importOutline;
    step.fitToLength();
    target.setStepCell(row, outline ? contentColumn : scriptColumn, step.text());
    target.setStepCell(row, outline ? contentStyleColumn : scriptStyleColumn, step.style());
}

/*
 * Exports the live sample project to an FDX file and parses it back, checking the XML against the
 * fields it came from. The script's text and style go into the export job, while the title page
 * text is only set in its panel's field, so that must happen before buildFDX runs. List sizes are
 * asserted before the lists are indexed.
 */
#include "WriterSession.h"

#include "app/App.h"
#include "app/PrefContainer.h"
#include "editor/CanvasField.h"
#include "mainwindow/OutlinePages.h"
#include "mainwindow/OutlineWindow.h"
#include "output/ExportModule.h"
#include "output/FinalDraftModule.h"
#include "platform/XmlDocument.h"

#include <QFile>

namespace {

// Looks at direct children only, in document order. A null parent gives an empty list, so lookups
// can be nested.
QList<const XmlNode*> childElements(const XmlNode* parent, const QString& name)
{
    QList<const XmlNode*> found;
    for (const XmlNode* node = parent ? parent->firstChild() : nullptr; node; node = node->nextSibling()) {
        if (node->isElement() && node->name() == name)
            found << node;
    }
    return found;
}

// Carriage returns part the paragraphs, so there is one more paragraph than breaks, and a trailing
// break adds a blank one. Empty text counts as none.
int paragraphCount(const QString& text)
{
    return text.isEmpty() ? 0 : static_cast<int>(text.count(QChar(13))) + 1;
}

} // namespace

// The main window's own fields as the FDX writer reads them: the step's script gathered as it stands,
// the title page field of the title page panel, the element formats the window set up.
WRITER_SCENARIO(FinalDraftExport, theSampleScriptAndTitlePageReadBackFromTheFile)
{
    OutlineWindow& w = window();
    ASSERT_TRUE(choose(QStringLiteral("HelpSampleProject")));
    settle();
    showPage(OutlinePages::script);
    settle();
    const CanvasField& script = *w.scriptPage().ScriptField;
    // With an empty script the expected paragraph count would be 0 and the comparison below would
    // prove little.
    ASSERT_FALSE(script.Text().isEmpty());
    w.titlePagePanel().TPField->setTextAndStyle(QStringLiteral("THE SAMPLE\r\rby A. Writer"), QString());

    ExportJob job;
    job.gathered.clear();
    job.gathered.setProps(script.Text(), script.getStyle());
    job.gathered.options = {};
    job.gathered.options.setValue(QStringLiteral("titlepage"), true);
    job.exportFont = script.TextFont;
    job.exportSize = script.TextSize;
    job.ExportFile = FolderItem(documents() + QStringLiteral("/Sample.fdx"));
    ASSERT_TRUE(FinalDraftModule::buildFDX(job));

    XmlDocument document;
    QFile file(job.ExportFile.AbsolutePath());
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    ASSERT_TRUE(document.read(file)) << document.errorString().toStdString();
    const XmlNode* root = document.documentElement();
    ASSERT_NE(root, nullptr);
    EXPECT_EQ(root->attribute(QStringLiteral("DocumentType")), "Script");
    const QList<const XmlNode*> content = childElements(root, QStringLiteral("Content"));
    ASSERT_EQ(content.size(), 1);
    EXPECT_EQ(childElements(content[0], QStringLiteral("Paragraph")).size(), paragraphCount(script.Text()));

    const QList<const XmlNode*> titlePage = childElements(root, QStringLiteral("TitlePage"));
    ASSERT_EQ(titlePage.size(), 1);
    // Without a Content element value(0) is null, the outer call returns an empty list, and the
    // size check below reports it.
    const QList<const XmlNode*> titleParagraphs = childElements(
        childElements(titlePage[0], QStringLiteral("Content")).value(0), QStringLiteral("Paragraph"));
    // The two breaks in "THE SAMPLE\r\rby A. Writer" make three paragraphs, the middle one blank.
    ASSERT_EQ(titleParagraphs.size(), 3);
    EXPECT_EQ(childElements(titleParagraphs[0], QStringLiteral("Text")).value(0)->firstChild()->value(),
              "THE SAMPLE");

    const QList<const XmlNode*> settings = childElements(root, QStringLiteral("ElementSettings"));
    // Index 5 below relies on this count and on the order of the settings in the file.
    ASSERT_EQ(settings.size(), 8);
    const XmlNode* dialogue = childElements(settings[5], QStringLiteral("ParagraphSpec")).value(0);
    EXPECT_EQ(dialogue->attribute(QStringLiteral("LeftIndent")),
              App::instance().prefs().GetString(QStringLiteral("DialogueLM")));
}

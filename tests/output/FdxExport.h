#pragma once

#include "../app/FakeMainWindow.h"
#include "app/App.h"
#include "app/ElementFormatDefaults.h"
#include "app/PrefContainer.h"
#include "editor/CanvasField.h"
#include "editor/CanvasFieldGlobalsEditor.h"
#include "editor/ElementTable.h"
#include "output/ExportModule.h"
#include "output/FinalDraftModule.h"
#include "platform/XmlDocument.h"
#include "support/TestEnvironment.h"

#include <QFile>
#include <QProcess>

#include <gtest/gtest.h>

#include <functional>
#include <memory>

// The main window as the FDX writer reads it: the script field in Script Mode with the first-run element
// formats on a US Letter page, and the title page field.
class FdxWindow : public FakeMainWindow
{
public:
    FdxWindow()
    {
        script.Event_Open();
        script.ScriptFormat = true;
        const char* suffixes[] = {"Alignment", "LS", "SB", "Return", "SK", "LM", "RM"};
        for (int element = 0; element < 8; ++element) {
            const QStringList row = ElementFormatDefaults::row(element);
            for (int column = 0; column < row.size(); ++column)
                script.elementDict.setValue(ElementTable::keyName(element) + QLatin1String(suffixes[column]),
                                            row[column]);
        }
        script.PageWidth = 612;
    }

    CanvasField* scriptField() override { return &script; }
    CanvasField* titleField() override { return &title; }
    CanvasField* titlePageField() override { return &titlePage; }

    CanvasField script;
    CanvasField title;
    CanvasField titlePage;
};

// The paragraph format a gathered paragraph carries on its break record.
struct GatheredFormat
{
    int alignment = 0;
    QString LM = QStringLiteral("0.00");
    QString RM = QStringLiteral("0.00");
    int spaceBefore = -1; // the element's own
    float lineSpacing = 0;
};

// A Script export gathered and ready for the writer, its target in a folder of its own, and the document it
// wrote read back through the node tree.
class FdxExport : public ::testing::Test
{
protected:
    void SetUp() override
    {
        for (const QString& key : touchedPreferences())
            savedPreferences.append(prefs().GetString(key));
        auto window = std::make_unique<FdxWindow>();
        fdxWindow = window.get();
        App::instance().setMainWindowHost(std::move(window));
        ElementFormatDefaults::put(prefs());
        exportRun = {};
        exportRun.gathered.clear();
        exportRun.gathered.headerText.clear();
        exportRun.gathered.headerStyle.clear();
        exportRun.gathered.footerText.clear();
        exportRun.gathered.footerStyle.clear();
        exportRun.gathered.options = {};
        exportRun.exportFont = QStringLiteral("Courier");
        exportRun.exportSize = 12;
        exportRun.exportSceneNumbers = false;
        exportRun.exportSceneNumberLeft = false;
        exportRun.exportSceneNumberRight = false;
        folder = TestEnvironment::makeFolder(QStringLiteral("fdx"));
        exportRun.ExportFile = FolderItem(folder + QStringLiteral("/Story.fdx"));
        savedLists = {CanvasFieldGlobals::ACCharacters, CanvasFieldGlobals::ACExtensions,
                      CanvasFieldGlobals::ACIntros,     CanvasFieldGlobals::ACLocations,
                      CanvasFieldGlobals::ACTimes,      CanvasFieldGlobals::ACTransitions};
    }

    void TearDown() override
    {
        App::instance().setMainWindowHost(nullptr);
        const QStringList keys = touchedPreferences();
        for (qsizetype k = 0; k < keys.size(); ++k)
            prefs().PutString(keys[k], savedPreferences[k]);
        CanvasFieldGlobals::ACCharacters = savedLists[0];
        CanvasFieldGlobals::ACExtensions = savedLists[1];
        CanvasFieldGlobals::ACIntros = savedLists[2];
        CanvasFieldGlobals::ACLocations = savedLists[3];
        CanvasFieldGlobals::ACTimes = savedLists[4];
        CanvasFieldGlobals::ACTransitions = savedLists[5];
    }

    static PrefContainer& prefs() { return App::instance().prefs(); }

    // The preferences the writer reads, which the tests change and put back.
    static QStringList touchedPreferences()
    {
        QStringList keys = {"TM",
                            "BM",
                            "SmartBreaks",
                            "DialogueBottom",
                            "DialogueTop",
                            "SceneContinueds",
                            "SceneBottom",
                            "SceneTop",
                            "DBottomLabel",
                            "DTopLabel",
                            "SBottomLabel",
                            "STopLabel",
                            "sceneNumberLM",
                            "sceneNumberRM",
                            "ScriptFOnFirstPage",
                            "ScriptHOnFirstPage",
                            "ScriptHFirstPage",
                            "ScriptHFontSize",
                            "ScriptFFontSize"};
        for (int element = 0; element < 8; ++element) {
            for (const char* suffix : {"Alignment", "LS", "SB", "Return", "SK", "LM", "RM"})
                keys << ElementTable::keyName(element) + QLatin1String(suffix);
        }
        return keys;
    }

    void option(const char* key) { exportRun.gathered.options.setValue(QLatin1String(key), true); }

    // Appends a paragraph to the gathered script: its format on the break before it (on character 1 for
    // the first), plain black characters.
    void addParagraph(int element, const QString& text, GatheredFormat format = {})
    {
        GatheredText& gathered = exportRun.gathered;
        charProps paragraph;
        paragraph.isLineBreak = true;
        paragraph.setElement(element);
        paragraph.setAlignment(format.alignment);
        paragraph.setLM(format.LM);
        paragraph.setRM(format.RM);
        paragraph.setSpacebefore(format.spaceBefore >= 0
                                     ? format.spaceBefore
                                     : ElementFormatDefaults::row(element).value(2).toInt());
        paragraph.setLinespacing(format.lineSpacing);
        if (!gathered.text.isEmpty()) {
            gathered.text += QChar(13);
            gathered.props.append(paragraph);
        }
        const bool first = gathered.text.isEmpty();
        gathered.text += text;
        for (qsizetype k = 0; k < text.size(); ++k)
            gathered.props.append(charProps{});
        if (first && !text.isEmpty())
            gathered.props[1] = paragraph;
    }

    // Changes the records of the gathered characters first to first + count - 1.
    void restyle(int first, int count, const std::function<void(charProps&)>& change)
    {
        for (int position = first; position < first + count; ++position)
            change(exportRun.gathered.props[position]);
    }

    QString target() const { return exportRun.ExportFile.AbsolutePath(); }

    // Writes the document and reads the file back; the root, or nullptr when nothing was written.
    const XmlNode* exportAndRead()
    {
        if (!FinalDraftModule::buildFDX(exportRun))
            return nullptr;
        return readBack();
    }

    // The written file, once xmllint has found it well-formed.
    const XmlNode* readBack()
    {
        EXPECT_EQ(QProcess::execute(QStringLiteral("xmllint"), {QStringLiteral("--noout"), target()}), 0);
        document = std::make_unique<XmlDocument>();
        QFile file(target());
        EXPECT_TRUE(file.open(QIODevice::ReadOnly));
        EXPECT_TRUE(document->read(file)) << document->errorString().toStdString();
        return document->documentElement();
    }

    FdxWindow* fdxWindow = nullptr;
    // The export job the document is written for.
    ExportJob exportRun;
    QString folder;
    std::unique_ptr<XmlDocument> document;
    QList<QStringList> savedLists;
    QStringList savedPreferences;
};

// Reading the tree back.
namespace FdxTree {

inline QList<const XmlNode*> elements(const XmlNode* parent, const QString& name = {})
{
    QList<const XmlNode*> found;
    for (const XmlNode* node = parent ? parent->firstChild() : nullptr; node; node = node->nextSibling()) {
        if (node->isElement() && (name.isEmpty() || node->name() == name))
            found << node;
    }
    return found;
}

inline const XmlNode* element(const XmlNode* parent, const QString& name)
{
    const QList<const XmlNode*> found = elements(parent, name);
    return found.isEmpty() ? nullptr : found.first();
}

inline QStringList names(const XmlNode* parent)
{
    QStringList found;
    for (const XmlNode* node : elements(parent))
        found << node->name();
    return found;
}

inline QString text(const XmlNode* node)
{
    QString joined;
    for (const XmlNode* child = node->firstChild(); child; child = child->nextSibling()) {
        if (child->isText())
            joined += child->value();
    }
    return joined;
}

// Each run of a paragraph: its text alone when bare, "Style/Color:text" when it carries its font, and
// a dynamic label as "[Type]".
inline QStringList runs(const XmlNode* paragraph)
{
    QStringList found;
    for (const XmlNode* node : elements(paragraph)) {
        if (node->name() == QLatin1String("DynamicLabel"))
            found << QLatin1Char('[') + node->attribute(QStringLiteral("Type")) + QLatin1Char(']');
        else if (node->hasAttribute(QStringLiteral("Style")))
            found << node->attribute(QStringLiteral("Style")) + QLatin1Char('/') +
                         node->attribute(QStringLiteral("Color")) + QLatin1Char(':') + text(node);
        else
            found << text(node);
    }
    return found;
}

// The values of the named attributes, "-" for each one the element lacks.
inline QStringList attributes(const XmlNode* node, const QStringList& names)
{
    QStringList values;
    for (const QString& name : names)
        values << (node->hasAttribute(name) ? node->attribute(name) : QStringLiteral("-"));
    return values;
}

inline const QStringList paragraphFormat = {"Alignment",   "FirstIndent", "Leading", "LeftIndent",
                                            "RightIndent", "SpaceBefore", "Spacing", "StartsNewPage"};

} // namespace FdxTree

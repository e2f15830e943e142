/*
 * Brings scene numbers from the editor, the scene list, PDF text and Final Draft XML to the same
 * pairs of number and heading, so that a test can compare them directly. Page-top labels take
 * another path: the view's and the PDF's both go through labelWords, which reduces them to sorted,
 * distinct words. Printing and exporting draw on one counter for their paths. The checks in
 * functions that return a value are EXPECTs, since gtest's ASSERTs need a void function; after a
 * failure they still return what they could read.
 */
#include "NumberedScenesSession.h"

#include "app/UtilityModule.h"
#include "dialogs/output/OutputWizard.h"
#include "editor/CanvasField.h"
#include "editor/ElementTable.h"
#include "editor/FieldViewport.h"
#include "editor/render/FieldPageBands.h"
#include "editor/render/FieldRenderer.h"
#include "mainwindow/OutlineWindow.h"
#include "mainwindow/script/SceneListPanel.h"
#include "mainwindow/script/ScriptPage.h"
#include "platform/Listbox.h"
#include "platform/XmlDocument.h"
#include "support/PdfText.h"

#include <QDir>
#include <QFile>
#include <QProcess>

QList<NumberedScenesSession::Scene> NumberedScenesSession::numberedLines(const QStringList& lines)
{
    QList<Scene> scenes;
    for (const QString& line : lines) {
        QStringList words = line.simplified().split(u' ', Qt::SkipEmptyParts);
        bool number = false;
        // The whole first word must be an integer, so a page number such as "2." is passed over.
        if (words.isEmpty() || (words.first().toInt(&number), !number))
            continue;
        const QString scene = words.takeFirst();
        // "7 INT. BARN - DAY 7" gives {"7", "INT. BARN - DAY"}; "7 7" and a lone "7" both give
        // {"7", ""}.
        if (!words.isEmpty() && words.last() == scene)
            words.removeLast();
        const QString heading = words.join(u' ');
        // Keeps out other text that begins with a number, such as "12 men enter".
        if (heading.isEmpty() || heading.startsWith(QLatin1String("INT")) ||
            heading.startsWith(QLatin1String("EXT")))
            scenes.append({scene, heading});
    }
    return scenes;
}

QStringList NumberedScenesSession::pdfLines(const QString& path)
{
    const PdfText pdf(path);
    EXPECT_TRUE(pdf.isValid()) << path.toStdString();
    QStringList lines;
    for (int page = 1; page <= pdf.pageCount(); ++page)
        lines << pdf.pageLines(page);
    return lines;
}

QList<QStringList> NumberedScenesSession::fdxParagraphs(const QString& path)
{
    // A missing xmllint fails here too, as execute() then returns a negative code.
    EXPECT_EQ(QProcess::execute(QStringLiteral("xmllint"), {QStringLiteral("--noout"), path}), 0)
        << path.toStdString();
    QFile file(path);
    XmlDocument document;
    // The reason comes back as a single row, so a comparison of paragraphs shows it; fdxScenes
    // drops that row, as its type is no scene heading.
    if (!file.open(QIODevice::ReadOnly) || !document.read(file))
        return {{QStringLiteral("not read: ") + document.errorString()}};
    const XmlNode* content = nullptr;
    // Only direct children of the root count, so a Content nested in another element is not taken.
    for (const XmlNode* node = document.documentElement()->firstChild(); node; node = node->nextSibling())
        if (node->isElement() && node->name() == QLatin1String("Content"))
            content = node;
    QList<QStringList> found;
    for (const XmlNode* p = content ? content->firstChild() : nullptr; p; p = p->nextSibling()) {
        if (!p->isElement() || p->name() != QLatin1String("Paragraph"))
            continue;
        // The text lies two levels below the paragraph. Runs are joined with nothing between them,
        // so "INT. " and "BARN" in separate runs read "INT. BARN".
        QString text;
        for (const XmlNode* run = p->firstChild(); run; run = run->nextSibling())
            for (const XmlNode* t = run->firstChild(); t; t = t->nextSibling())
                text += t->isText() ? t->value() : QString();
        found.append({p->attribute(QStringLiteral("Type")), p->attribute(QStringLiteral("Number")), text});
    }
    return found;
}

QList<NumberedScenesSession::Scene> NumberedScenesSession::fdxScenes(const QString& path)
{
    const QString heading = UtilityModule::GetElementAsString(ElementTable::SceneHeading);
    QList<Scene> written;
    for (const QStringList& p : fdxParagraphs(path))
        if (p.value(0) == heading)
            written.append({p.value(1), p.value(2)});
    return written;
}

QList<NumberedScenesSession::Scene> NumberedScenesSession::drawnScenes() const
{
    const CanvasField& field = scriptField();
    QList<Scene> scenes;
    for (int line = 1; line <= field.lines; ++line) {
        if (const int number = field.renderer().sceneNumberBeside(line); number > 0) {
            // nLines holds positions counted from 1, mid() counts from 0. On a last line with no
            // return after it, indexOf gives -1 and left(-1) keeps the whole rest.
            const QString words = field.Text().mid(field.nLines.value(line) - 1);
            scenes.append({QString::number(number), words.left(words.indexOf(u'\r'))});
        }
    }
    return scenes;
}

QList<NumberedScenesSession::Scene> NumberedScenesSession::listedScenes() const
{
    const Listbox& list = *window().scriptPage().sceneListPanel().SceneList;
    QList<Scene> scenes;
    for (int row = 0; row < list.ListCount(); ++row)
        scenes.append({list.Cell(row, 1), list.Cell(row, 2)});
    return scenes;
}

namespace {

// Sorting makes the result independent of the order in which labels are drawn or extracted, and a
// number standing at both margins counts once: "5 CONTINUED: 5" gives {"5", "CONTINUED:"}.
QStringList distinctWords(const QString& line)
{
    QStringList words = line.split(u' ', Qt::SkipEmptyParts);
    words.sort();
    words.removeDuplicates();
    return words;
}

} // namespace

QStringList NumberedScenesSession::labelWords(const QStringList& lines) const
{
    const QString label = scriptField().pageSettings().STopLabel;
    for (const QString& line : lines)
        if (line.contains(label))
            return distinctWords(line);
    return {};
}

QStringList NumberedScenesSession::viewedPageTop(int page) const
{
    CanvasField& field = scriptField();
    const int line = static_cast<int>(field.PageAtLine.indexOf(page));
    EXPECT_GT(line, 1) << "the script fills no page " << page;
    QString drawn;
    // The labels come separately, so they are joined into one line for labelWords to find the
    // words beside the continued label.
    for (const FieldPageBands::PageLabel& label : field.renderer().pageBands().pageTopLabels(
             field.viewport().getWidth(), 0, field.nLines.value(line), line))
        drawn += label.text + QLatin1Char(' ');
    return labelWords({drawn});
}

void NumberedScenesSession::expectPageTopsAsViewed(int page, const QStringList& viewed)
{
    const QString printed = printedScript();
    const QString exported = exportScript(QStringLiteral("pdf"), QStringLiteral("pdf"),
                                          {QStringLiteral("content"), QStringLiteral("scenenumbering")});
    const QString pageNumber = QString::number(page) + QLatin1Char('.');
    for (const QString& path : {printed, exported}) {
        const PdfText pdf(path);
        // After the title page; the script's pages open with their page numbers.
        int at = 1;
        // Stops at the last page at the latest; the ASSERT below then tells a page found from a
        // search that ran out.
        while (at < pdf.pageCount() && pdf.pageLines(at).value(0) != pageNumber)
            ++at;
        const QStringList top = pdf.pageLines(at).mid(0, 3);
        // Returns from this function only, leaving the remaining file unchecked; the caller runs
        // on.
        ASSERT_EQ(top.value(0), pageNumber) << path.toStdString() << " has no page " << page;
        EXPECT_EQ(labelWords(top), viewed) << path.toStdString() << "\n" << top.join(u'\n').toStdString();
    }
}

void NumberedScenesSession::printScript(const QString& pdf)
{
    printTicking(pdf, {QStringLiteral("content"), QStringLiteral("scenenumbering")});
}

QString NumberedScenesSession::printedScript()
{
    // The counter is shared with exportScript: a first print goes to Printed1.pdf, a PDF export
    // after it to pdf2/Script.pdf.
    const QString printed = QDir(documents()).filePath(QStringLiteral("Printed%1.pdf").arg(++files));
    printScript(printed);
    return printed;
}

QString NumberedScenesSession::exportScript(const QString& format, const QString& extension,
                                            const QStringList& ticks)
{
    // The file is called Script in every export, so the numbered folder is what keeps exports
    // apart.
    const QString folder = QDir(documents()).filePath(format + QString::number(++files));
    QDir().mkpath(folder);
    const QString file = QDir(folder).filePath(QStringLiteral("Script.") + extension);
    const Told told = exportTicking(&OutputWizard::ScriptRadioButton, format, file, ticks);
    EXPECT_EQ(told.title, QStringLiteral("File Export Successful.")) << told.text.toStdString();
    return file;
}

#include "OutputSession.h"

#include "app/App.h"
#include "app/PrefContainer.h"
#include "dialogs/output/OutputWizard.h"
#include "mainwindow/OutlinePages.h"
#include "mainwindow/OutlineWindow.h"
#include "output/HtmlDocument.h"
#include "project/ReferenceCodec.h"
#include "support/PdfText.h"
#include "undo/UndoableListbox.h"

#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QProcess>
#include <QUrl>

// Every kind in every format the export wizard offers, each file opened by a reader of its own format:
// poppler for PDF, libxml2's HTML parser for the pages, xmllint and the program's own import for Final
// Draft, the program's imports for RTF and plain text, the library's reader for a reference outline and
// the image reader for the graph. The arc of the sample's first character is one paragraph, which the
// HTML writer makes no page of, so the arc goes out in the other formats.

namespace {

enum class Reader
{
    pdf,
    html,
    finalDraft,
    rtf,
    text,
    schedule,
    reference,
    picture,
};

struct Export
{
    QRadioButton* OutputWizard::*kind;
    const char* name;
    const char* format;
    const char* extension;
    Reader reader;
};

const Export exports[] = {
    {&OutputWizard::OutlineRadioButton, "Outline", "text", "txt", Reader::text},
    {&OutputWizard::OutlineRadioButton, "Outline", "rtf", "rtf", Reader::rtf},
    {&OutputWizard::OutlineRadioButton, "Outline", "pdf", "pdf", Reader::pdf},
    {&OutputWizard::OutlineRadioButton, "Outline", "html", "html", Reader::html},
    {&OutputWizard::OutlineRadioButton, "Outline", "slr", "slr", Reader::reference},
    {&OutputWizard::ScriptRadioButton, "Script", "text", "txt", Reader::text},
    {&OutputWizard::ScriptRadioButton, "Script", "rtf", "rtf", Reader::rtf},
    {&OutputWizard::ScriptRadioButton, "Script", "pdf", "pdf", Reader::pdf},
    {&OutputWizard::ScriptRadioButton, "Script", "html", "html", Reader::html},
    {&OutputWizard::ScriptRadioButton, "Script", "fdx", "fdx", Reader::finalDraft},
    {&OutputWizard::ScriptRadioButton, "Script", "sex", "sex", Reader::schedule},
    {&OutputWizard::NotesRadioButton, "Notes", "text", "txt", Reader::text},
    {&OutputWizard::NotesRadioButton, "Notes", "rtf", "rtf", Reader::rtf},
    {&OutputWizard::NotesRadioButton, "Notes", "pdf", "pdf", Reader::pdf},
    {&OutputWizard::NotesRadioButton, "Notes", "html", "html", Reader::html},
    {&OutputWizard::TasksRadioButton, "Tasks", "text", "txt", Reader::text},
    {&OutputWizard::TasksRadioButton, "Tasks", "rtf", "rtf", Reader::rtf},
    {&OutputWizard::TasksRadioButton, "Tasks", "pdf", "pdf", Reader::pdf},
    {&OutputWizard::TasksRadioButton, "Tasks", "html", "html", Reader::html},
    {&OutputWizard::ProfileRadioButton, "Profile", "text", "txt", Reader::text},
    {&OutputWizard::ProfileRadioButton, "Profile", "rtf", "rtf", Reader::rtf},
    {&OutputWizard::ProfileRadioButton, "Profile", "pdf", "pdf", Reader::pdf},
    {&OutputWizard::ProfileRadioButton, "Profile", "html", "html", Reader::html},
    {&OutputWizard::ArcRadioButton, "Arc", "text", "txt", Reader::text},
    {&OutputWizard::ArcRadioButton, "Arc", "rtf", "rtf", Reader::rtf},
    {&OutputWizard::ArcRadioButton, "Arc", "pdf", "pdf", Reader::pdf},
    {&OutputWizard::FactorRadioButton, "ZeruDezeri", "jpg", "jpg", Reader::picture},
    {&OutputWizard::FactorRadioButton, "ZeruDezeri", "bmp", "bmp", Reader::picture},
};

} // namespace

class ReadBackSession : public OutputSession
{
protected:
    void readBack(const Export& e, const QString& file)
    {
        switch (e.reader) {
        case Reader::pdf: {
            const PdfText pdf(file);
            ASSERT_TRUE(pdf.isValid());
            EXPECT_GT(pdf.pageCount(), 0);
            EXPECT_FALSE(pdf.fonts().isEmpty());
            EXPECT_FALSE(pdf.pageText(1).trimmed().isEmpty());
            break;
        }
        case Reader::html: {
            const HtmlDocument page(QString::fromUtf8(bytesOf(file)));
            ASSERT_TRUE(page.parsed());
            EXPECT_GT(page.count("//body"), 0);
            for (const QString& linked : linkedFiles(file))
                EXPECT_TRUE(QFileInfo::exists(linked)) << linked.toStdString();
            break;
        }
        case Reader::finalDraft:
            EXPECT_EQ(QProcess::execute(QStringLiteral("xmllint"), {QStringLiteral("--noout"), file}), 0);
            importAndReturn(file, finalDraftRow);
            break;
        case Reader::rtf:
            importAndReturn(file, richTextRow);
            break;
        case Reader::text:
            importAndReturn(file, plainTextRow);
            break;
        case Reader::schedule:
            EXPECT_FALSE(bytesOf(file).isEmpty());
            break;
        case Reader::reference: {
            const ReferenceCodec::Decoded outline =
                ReferenceCodec::decodeAll(ReferenceCodec::readRegularFile(file), ReferenceCodec::password());
            ASSERT_EQ(outline.status, ReferenceCodec::Status::Text);
            EXPECT_TRUE(outline.text.startsWith(ReferenceCodec::versionHeader));
            break;
        }
        case Reader::picture:
            EXPECT_FALSE(QImage(file).isNull());
            break;
        }
    }

    // The file comes in as a new project; the day's project is opened again after it.
    void importAndReturn(const QString& file, int row)
    {
        const Told refused = importThroughDialog(file, row);
        EXPECT_EQ(refused.text, QString()) << refused.title.toStdString();
        EXPECT_GT(window().OutlineList->ListCount(), 0);
        answerSavePrompt(1);
        openFile(project);
    }

    // The pages a written page links to, in its folder; links within the page and to the web are left out.
    static QStringList linkedFiles(const QString& page)
    {
        QStringList files;
        const HtmlDocument document(QString::fromUtf8(bytesOf(page)));
        for (const QString& link : document.values("//a/@href")) {
            const QUrl url(link);
            if (link.startsWith(u'#') || !url.scheme().isEmpty())
                continue;
            files << QFileInfo(page).dir().filePath(url.path());
        }
        return files;
    }

    QString project;
};

WRITER_SCENARIO_OF(ReadBackSession, ExportReadBack, everyKindInEveryFormatOpensInItsReader)
{
    App::instance().prefs().PutBoolean(QStringLiteral("launchExport"), false);
    openSample(OutlinePages::outline);
    project = QDir(documents()).filePath(QStringLiteral("Day.slp"));
    saveAs(project);
    const QString folder = QDir(documents()).filePath(QStringLiteral("Exports"));
    QDir().mkpath(folder);
    for (const Export& e : exports) {
        SCOPED_TRACE(QStringLiteral("%1 as %2").arg(QLatin1String(e.name), QLatin1String(e.format)).toStdString());
        const QString file =
            QDir(folder).filePath(QLatin1String(e.name) + QLatin1Char('.') + QLatin1String(e.extension));
        const Told told = exportThroughWizard(e.kind, QLatin1String(e.format), file);
        EXPECT_EQ(told.title, QStringLiteral("File Export Successful.")) << told.text.toStdString();
        if (told.title == QLatin1String("File Export Successful."))
            readBack(e, file);
    }
}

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
// Draft, the program's imports for RTF and plain text, a walk over the scheduling file's records, the
// library's reader for a reference outline and the image reader for the graph. The arc of the sample's
// first character is one paragraph, which the HTML writer makes no page of, so the arc goes out in the
// other formats.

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
            expectScheduleLayout(bytesOf(file));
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

    // The scheduling file walked record by record: the magic, the header record of 21 category names, each
    // scene's heading, cast and length records under its number, and the end mark closing the file.
    static void expectScheduleLayout(const QByteArray& bytes)
    {
        ASSERT_TRUE(bytes.startsWith("SSI*"));
        qsizetype at = 4;
        const auto number = [&bytes, &at](int width) {
            quint32 value = 0;
            for (int k = 0; k < width; ++k)
                value = value << 8 | static_cast<quint8>(bytes.at(at++));
            return value;
        };
        quint32 scenes = 0;
        bool header = true;
        while (at + 6 <= bytes.size()) {
            const quint32 tag = number(2);
            const quint32 length = number(4);
            if (tag == 0x7FFF) {
                EXPECT_EQ(length, 0u);
                break;
            }
            ASSERT_EQ(tag, 0x23u);
            ASSERT_GE(length, 4u);
            ASSERT_LE(at + qsizetype(length), bytes.size());
            const quint32 type = number(2);
            const quint32 scene = number(2);
            const QByteArray payload = bytes.mid(at, length - 4);
            at += length - 4;
            if (std::exchange(header, false)) {
                EXPECT_EQ(type, 0u);
                EXPECT_EQ(length, 0xE2u);
                EXPECT_EQ(payload.count('\0'), 21);
                continue;
            }
            if (type == 1)
                ++scenes;
            EXPECT_EQ(scene, scenes);
            if (type == 1) {
                EXPECT_EQ(payload.count('\t'), 2);
                EXPECT_TRUE(payload.endsWith('\0'));
            } else if (type == 2) {
                EXPECT_TRUE(payload.startsWith(QByteArray(2, '\0')));
            } else {
                ASSERT_EQ(type, 3u);
                ASSERT_EQ(payload.size(), 4);
                EXPECT_LT(static_cast<quint8>(payload.at(3)), 8);
            }
        }
        EXPECT_EQ(at, bytes.size()) << "the file goes on after its end mark";
        EXPECT_GT(scenes, 0u);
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
        SCOPED_TRACE(
            QStringLiteral("%1 as %2").arg(QLatin1String(e.name), QLatin1String(e.format)).toStdString());
        const QString file =
            QDir(folder).filePath(QLatin1String(e.name) + QLatin1Char('.') + QLatin1String(e.extension));
        const Told told = exportThroughWizard(e.kind, QLatin1String(e.format), file);
        EXPECT_EQ(told.title, QStringLiteral("File Export Successful.")) << told.text.toStdString();
        if (told.title == QLatin1String("File Export Successful."))
            readBack(e, file);
    }
}

#include "PrintDaySession.h"

#include "app/App.h"
#include "app/PrefContainer.h"
#include "dialogs/output/ExportWindow.h"
#include "dialogs/spotlight/SpotlightPage.h"
#include "dialogs/wizard/CharacterWindow.h"
#include "editor/CanvasField.h"
#include "formats/import/ImportModule.h"
#include "formats/import/RtfTextReader.h"
#include "formats/import/WindowImportTarget.h"
#include "mainwindow/OutlinePages.h"
#include "output/ExportModule.h"
#include "support/PdfText.h"

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QPushButton>
#include <QRadioButton>
#include <QUrl>

#include <libxml/HTMLparser.h>
#include <libxml/xpath.h>

// File > Export of a character's dialogue spotlight, talking to one listener, in every format the
// wizard offers it in, each file opened by a reader of its kind.

namespace {

QByteArray contents(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The text holds the lines' words in their order, other words (a page's running header) allowed between
// them; the empty text when it does, else the first line whose words run out.
QString missingLine(const QString& text, const QStringList& lines)
{
    const QStringList words = text.simplified().split(u' ');
    qsizetype next = 0;
    for (const QString& line : lines) {
        for (const QString& word : line.simplified().split(u' ')) {
            next = words.indexOf(word, next);
            if (next < 0)
                return line;
            ++next;
        }
    }
    return {};
}

// A written HTML page as a browser's parser reads it: the parser's errors, its text and the targets of
// its links and anchors.
struct HtmlPage
{
    explicit HtmlPage(const QString& path)
    {
        const QByteArray bytes = contents(path);
        // A generic lambda fits the handler's type in every libxml2 version (its error became const).
        const xmlStructuredErrorFunc collect = [](void* errors, auto error) {
            if (error->level >= XML_ERR_ERROR)
                static_cast<QStringList*>(errors)->append(QString::fromUtf8(error->message).trimmed());
        };
        xmlSetStructuredErrorFunc(&errors, collect);
        xmlDocPtr document =
            htmlReadMemory(bytes.constData(), int(bytes.size()), "page.html", "UTF-8", HTML_PARSE_NONET);
        xmlSetStructuredErrorFunc(nullptr, nullptr);
        if (!document) {
            errors << QStringLiteral("not read");
            return;
        }
        text = values(document, "//body");
        links = values(document, "//a/@href");
        anchors = values(document, "//*/@id") + values(document, "//a/@name");
        xmlFreeDoc(document);
    }

    // The errors besides those of the font element the page's caption opens and its navigation closes
    // after the centred block: the page template nests them so, and every browser reads it.
    QStringList errorsBesidesTheCaptionFont() const
    {
        QStringList others = errors;
        others.removeAll(QStringLiteral("Opening and ending tag mismatch: center and font"));
        others.removeAll(QStringLiteral("Unexpected end tag : font"));
        return others;
    }

    static QStringList values(xmlDocPtr document, const char* expression)
    {
        QStringList found;
        xmlXPathContextPtr context = xmlXPathNewContext(document);
        xmlXPathObjectPtr result =
            xmlXPathEvalExpression(reinterpret_cast<const xmlChar*>(expression), context);
        for (int k = 0; result && result->nodesetval && k < result->nodesetval->nodeNr; ++k) {
            xmlChar* value = xmlNodeGetContent(result->nodesetval->nodeTab[k]);
            found << QString::fromUtf8(reinterpret_cast<const char*>(value));
            xmlFree(value);
        }
        xmlXPathFreeObject(result);
        xmlXPathFreeContext(context);
        return found;
    }

    QStringList errors;
    QStringList text;
    QStringList links;
    QStringList anchors;
};

class SpotlightExportSession : public PrintDaySession
{
protected:
    // File > Export, Dialogue Spotlight in the format, the character and the listener chosen on the
    // spotlight page, saved as the file; the record of lines the page collected.
    QStringList exportSpotlight(const QString& format, const QString& path)
    {
        QStringList record;
        ExportModule::chooseSaveFile = [path](const QString&, const QString&) { return path; };
        answerModal(QStringLiteral("the export wizard"), isExportWizard, [&](QWidget& modal) {
            auto& wizard = static_cast<ExportWindow&>(modal);
            click(*wizard.SpotlightRadioButton);
            tickOption(*wizard.formatCanvas, format);
            click(*wizard.NextButton);
            chooseCharacterAndListener(*wizard.spotlight);
            record = ExportModule::spotlightLines;
            click(*wizard.NextButton);
        });
        answerMessage(QStringLiteral("File Export Successful."));
        answerModal(QStringLiteral("the export wizard, done"), isExportWizard,
                    [this](QWidget& modal) { click(*static_cast<ExportWindow&>(modal).ClosePushButton); });
        EXPECT_TRUE(choose(QStringLiteral("FileExport")));
        EXPECT_TRUE(waitUntil([this] { return modalsAnswered() && !ExportWindow::exists(); }));
        settle();
        ExportModule::chooseSaveFile = nullptr;
        return record;
    }

    // Every format the wizard offers the spotlight in, each file read back by its reader.
    void exportEveryFormat();

    // A character made in the profile wizard with its name alone.
    void addCharacter(const QString& name)
    {
        answerModal(QStringLiteral("the character profile wizard"), isCharacterWizard,
                    [this, name](QWidget& modal) {
                        auto& wizard = static_cast<CharacterWindow&>(modal);
                        click(*wizard.NameField);
                        type(name);
                        click(*wizard.OKButton);
                    });
        EXPECT_TRUE(choose(QStringLiteral("ToolsCharacterProfileWizard")));
        settle();
        EXPECT_TRUE(modalsAnswered());
    }

    int htmlPages = 0;
    QString character;
    QString listener;

private:
    static bool isCharacterWizard(QWidget& modal)
    {
        return qobject_cast<CharacterWindow*>(&modal) != nullptr;
    }
    static bool isExportWizard(QWidget& modal) { return qobject_cast<ExportWindow*>(&modal) != nullptr; }

    // The first character whose dialogue is spoken to someone, and the first one spoken to.
    void chooseCharacterAndListener(SpotlightPage& page)
    {
        for (int c = 1; c < page.CharacterMenu->count(); ++c) {
            page.CharacterMenu->setCurrentIndex(c);
            settle();
            if (!page.dataAvailable || page.TalkingToMenu->count() < 2)
                continue;
            page.TalkingToMenu->setCurrentIndex(1);
            settle();
            if (page.dataAvailable) {
                character = page.CharacterMenu->currentText();
                listener = page.TalkingToMenu->currentText();
                return;
            }
        }
        ADD_FAILURE() << "no character of the project speaks to another";
    }
};

// What every file must show: the heading naming both, then the record's lines in order.
QStringList expectedLines(const QString& character, const QString& listener, const QStringList& record)
{
    QStringList lines{QStringLiteral("Dialogue Spotlight: %1 Talking To %2").arg(character, listener)};
    for (const QString& line : record)
        if (!line.trimmed().isEmpty())
            lines << line.split(QChar(13));
    lines.removeAll(QString());
    return lines;
}

} // namespace

void SpotlightExportSession::exportEveryFormat()
{
    App::instance().prefs().PutBoolean(QStringLiteral("launchExport"), false);
    WindowImportTarget progress(window());

    {
        SCOPED_TRACE("text");
        const QString path = documents() + QStringLiteral("/Spotlight.txt");
        const QStringList record = exportSpotlight(QStringLiteral("text"), path);
        ASSERT_FALSE(record.isEmpty());
        const QString text = ImportModule::decodePlainText(contents(path), QStringLiteral("UTF-8"));
        EXPECT_EQ(missingLine(text, expectedLines(character, listener, record)), QString())
            << text.toStdString();
    }
    {
        SCOPED_TRACE("rtf");
        const QString path = documents() + QStringLiteral("/Spotlight.rtf");
        const QStringList record = exportSpotlight(QStringLiteral("rtf"), path);
        const QString text = RtfTextReader::GetRTFText(contents(path), progress);
        EXPECT_EQ(missingLine(text, expectedLines(character, listener, record)), QString())
            << text.toStdString();
    }
    {
        SCOPED_TRACE("html");
        QDir(documents()).mkpath(QStringLiteral("html"));
        const QString path = documents() + QStringLiteral("/html/Spotlight.html");
        const QStringList record = exportSpotlight(QStringLiteral("html"), path);
        const QStringList pages =
            QDir(documents() + QStringLiteral("/html")).entryList({"*.html"}, QDir::Files);
        ASSERT_FALSE(pages.isEmpty());
        htmlPages = int(pages.size());
        QString text;
        for (const QString& name : pages) {
            SCOPED_TRACE(name.toStdString());
            const HtmlPage page(documents() + QStringLiteral("/html/") + name);
            EXPECT_EQ(page.errorsBesidesTheCaptionFont(), QStringList());
            text += page.text.join(u' ') + u' ';
            for (const QString& link : page.links) {
                const QUrl url(link);
                const QString target = url.path().isEmpty() ? name : url.path();
                EXPECT_TRUE(url.isRelative() && pages.contains(target)) << link.toStdString();
                if (url.hasFragment() && pages.contains(target)) {
                    EXPECT_TRUE(HtmlPage(documents() + QStringLiteral("/html/") + target)
                                    .anchors.contains(url.fragment()))
                        << link.toStdString();
                }
            }
        }
        EXPECT_EQ(missingLine(text, expectedLines(character, listener, record)), QString())
            << text.toStdString();
    }
    {
        SCOPED_TRACE("pdf");
        const QString path = documents() + QStringLiteral("/Spotlight.pdf");
        const QStringList record = exportSpotlight(QStringLiteral("pdf"), path);
        const PdfText pdf(path);
        ASSERT_TRUE(pdf.isValid());
        ASSERT_GE(pdf.pageCount(), 1);
        QString text;
        for (int page = 1; page <= pdf.pageCount(); ++page)
            text += pdf.pageText(page) + u' ';
        EXPECT_EQ(missingLine(text, expectedLines(character, listener, record)), QString())
            << text.toStdString();
        EXPECT_FALSE(pdf.fonts().isEmpty());
        EXPECT_EQ(pdf.unembeddedFonts(), QStringList());
        EXPECT_TRUE(pdf.info(QStringLiteral("Creator")).startsWith(QLatin1String("Storyloom")));
        EXPECT_FALSE(pdf.info(QStringLiteral("Title")).isEmpty());
        // Every step heading of the record is a bookmark that opens the page showing it.
        QStringList headings;
        for (const QString& line : record)
            if (line.startsWith(QLatin1String("Step ")))
                headings << line;
        QStringList titles;
        for (const PdfText::OutlineEntry& entry : pdf.outline()) {
            titles << entry.title;
            ASSERT_GE(entry.page, 1) << entry.title.toStdString();
            EXPECT_TRUE(pdf.pageText(entry.page).simplified().contains(entry.title.simplified()))
                << entry.title.toStdString() << " on page " << entry.page;
        }
        EXPECT_EQ(titles, headings);
    }
}

WRITER_SCENARIO_OF(SpotlightExportSession, SpotlightExportDay, theSampleReadsBackInEveryFormat)
{
    openSample(OutlinePages::outline);
    exportEveryFormat();
}

// Many steps of dialogue: the HTML pages link to each other and the PDF bookmarks many pages.
WRITER_SCENARIO_OF(SpotlightExportSession, SpotlightExportDay, aLongScriptReadsBackInEveryFormat)
{
    openSample(OutlinePages::outline);
    fillLongScript();
    for (const char* name : {"ANNA", "MR. SMITH"})
        addCharacter(QLatin1String(name));
    exportEveryFormat();
    EXPECT_GT(htmlPages, 1);
}

#include "HtmlPage.h"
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
#include "support/ScriptedOutputDesktop.h"

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QPushButton>
#include <QRadioButton>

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

class SpotlightExportSession : public PrintDaySession
{
protected:
    // File > Export, Dialogue Spotlight in the format, the character and the listener chosen on the
    // spotlight page, saved as the file; the record of lines the page collected.
    QStringList exportSpotlight(const QString& format, const QString& path)
    {
        QStringList record;
        const ScopedOutputDesktop desktop;
        desktop->savePath = [path](const QString&, const QString&) { return path; };
        answerModal(QStringLiteral("the export wizard"), isExportWizard, [&](QWidget& modal) {
            auto& wizard = static_cast<ExportWindow&>(modal);
            click(*wizard.SpotlightRadioButton);
            tickOption(*wizard.formatCanvas, format);
            click(*wizard.NextButton);
            chooseCharacterAndListener(*wizard.spotlight);
            record = wizard.spotlight->spotlightLines;
            click(*wizard.NextButton);
        });
        answerMessage(QStringLiteral("File Export Successful."));
        answerModal(QStringLiteral("the export wizard, done"), isExportWizard,
                    [this](QWidget& modal) { click(*static_cast<ExportWindow&>(modal).ClosePushButton); });
        EXPECT_TRUE(choose(QStringLiteral("FileExport")));
        EXPECT_TRUE(waitUntil([this] { return modalsAnswered() && !ExportWindow::exists(); }));
        settle();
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
        const WrittenPages written(documents() + QStringLiteral("/html"));
        EXPECT_EQ(written.faults, QStringList());
        htmlPages = int(written.pages.size());
        const QString& text = written.text;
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
        EXPECT_EQ(pdfFaults(pdf), QStringList());
        EXPECT_TRUE(pdf.info(QStringLiteral("Creator")).startsWith(QLatin1String("Storyloom")));
        // Every step heading of the record is a bookmark.
        QStringList headings;
        for (const QString& line : record)
            if (line.startsWith(QLatin1String("Step ")))
                headings << line;
        QStringList titles;
        for (const PdfText::OutlineEntry& entry : pdf.outline())
            titles << entry.title;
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

#include "OutputSession.h"

#include "app/App.h"
#include "app/PrefContainer.h"
#include "dialogs/output/OutputWizard.h"
#include "formats/import/RtfTextReader.h"
#include "formats/import/WindowImportTarget.h"
#include "mainwindow/OutlinePages.h"

#include <QDir>
#include <QFile>

// The sample's steps hold no arc answers, so its arc report is its heading alone. A web page needs more
// than one line: that export writes no file and tells the writer so, where the other formats write the
// heading.
WRITER_SCENARIO_OF(OutputSession, NothingToExport, anArcReportOfItsHeadingAloneMakesNoWebPageAndSaysSo)
{
    App::instance().prefs().PutBoolean(QStringLiteral("launchExport"), false);
    openSample(OutlinePages::outline);
    const QDir folder(documents());

    const QString page = folder.filePath(QStringLiteral("Arc.html"));
    const Told told = exportThroughWizard(&OutputWizard::ArcRadioButton, QStringLiteral("html"), page);
    EXPECT_EQ(told.title, QStringLiteral("Export Failed."));
    EXPECT_EQ(told.text, QStringLiteral("There is nothing to export for the chosen characters and steps."));
    EXPECT_FALSE(QFile::exists(page));
    EXPECT_EQ(folder.entryList({QStringLiteral("*.html")}, QDir::Files), QStringList());

    const auto oneLine = [](const QString& text) {
        const QString line = text.trimmed();
        return !line.isEmpty() && !line.contains(u'\n') && !line.contains(QChar(13));
    };
    const QString text = folder.filePath(QStringLiteral("Arc.txt"));
    EXPECT_EQ(exportThroughWizard(&OutputWizard::ArcRadioButton, QStringLiteral("text"), text).title,
              QStringLiteral("File Export Successful."));
    EXPECT_TRUE(oneLine(QString::fromUtf8(bytesOf(text)))) << bytesOf(text).constData();

    const QString rtf = folder.filePath(QStringLiteral("Arc.rtf"));
    EXPECT_EQ(exportThroughWizard(&OutputWizard::ArcRadioButton, QStringLiteral("rtf"), rtf).title,
              QStringLiteral("File Export Successful."));
    WindowImportTarget progress(window());
    const QString read = RtfTextReader::GetRTFText(bytesOf(rtf), progress);
    EXPECT_TRUE(oneLine(read)) << read.toStdString();
}

#pragma once

#include "PrintGatherHost.h"
#include "app/App.h"
#include "app/PrefContainer.h"
#include "output/ExportModule.h"
#include "output/HTMLModule.h"
#include "support/TestEnvironment.h"

#include <QStringList>

#include <gtest/gtest.h>

#include <functional>

// One paragraph of a gathered export and the format its break record carries.
struct HtmlParagraph
{
    QString text;
    int element = 0;
    int alignment = 0;
    int spacebefore = 0;
    float linespacing = 0;
};

// An HTML export as the export writer sets it up before it calls the writer: the gathered text with its
// records, one line per paragraph (or the lines a test lays out), the kind, the options and the file
// chosen as Story.html, over a main window with script and title fields and a PowerView list.
class HtmlExport : public ::testing::Test
{
protected:
    void SetUp() override
    {
        job.gathered.clear();
        job.exportFont = QStringLiteral("Courier");
        job.exportSize = 12;
        job.lineHeight = 14;
        job.pageWidth = 612;
        job.spaceWidth = 8;
        job.bracketWidth = 8;
        job.leftMargin = 72;
        job.rightMargin = 72;
        job.gathered.PVArray.clear();
        folder = TestEnvironment::makeFolder(QStringLiteral("html-export"));
        job.ExportFile = FolderItem(folder + QStringLiteral("/Story.html"));
        App::instance().prefs().PutInteger(QStringLiteral("ExportEncoding"), 10000);
        window->title.TextFont = QStringLiteral("Georgia");
        choose("Outline", {"titlecontent"});
    }

    void TearDown() override
    {
        job.ExportFile = FolderItem();
        job.gathered.clear();
        job.nLines.clear();
        job.lines = 0;
    }

    void choose(const char* kind, const QStringList& on)
    {
        job.gathered.action = QLatin1String(kind);
        job.gathered.options = {};
        for (const QString& key : on)
            job.gathered.options.setValue(key, true);
    }

    // The paragraphs one after another, each break record carrying its paragraph's format, and the line
    // table of one line per paragraph, its closing carriage return included.
    void gather(const QList<HtmlParagraph>& paragraphs)
    {
        auto& gathered = job.gathered;
        gathered.clear();
        QList<int> breaks;
        for (const HtmlParagraph& paragraph : paragraphs) {
            if (!breaks.isEmpty())
                gathered.text += paragraphBreak;
            breaks << std::max(1, static_cast<int>(gathered.text.size()));
            gathered.text += paragraph.text;
        }
        for (const QChar c : std::as_const(gathered.text)) {
            charProps record;
            record.isLineBreak = gathered.props.size() == 1 || c == paragraphBreak;
            gathered.props << record;
        }
        for (qsizetype k = 0; k < paragraphs.size(); ++k) {
            charProps& record = gathered.props[breaks[k]];
            record.setElement(paragraphs[k].element);
            record.setAlignment(paragraphs[k].alignment);
            record.setSpacebefore(paragraphs[k].spacebefore);
            record.setLinespacing(paragraphs[k].linespacing);
        }
        gathered.propsCount = gathered.upperBound();
        layOut();
    }

    // One line per paragraph over the gathered text.
    void layOut()
    {
        const QString& text = job.gathered.text;
        job.nLines = {0, 1};
        for (qsizetype p = 0; p < text.size(); ++p) {
            if (text[p] == paragraphBreak && p + 1 < text.size())
                job.nLines << static_cast<int>(p) + 2;
        }
        job.nLines << static_cast<int>(text.size()) + 1;
        job.lines = static_cast<int>(job.nLines.size()) - 2;
    }

    // Changes the records of positions from to to (1-based, inclusive).
    void style(int from, int to, const std::function<void(charProps&)>& change)
    {
        for (int p = from; p <= to; ++p)
            change(job.gathered.props[p]);
    }

    // The pages, split as the wizard's choice says.
    QStringList build(const QString& title = {}, bool splitHTML = true)
    {
        HTMLRun run{job};
        run.splitHTML = splitHTML;
        HTMLModule::buildHTML(run, title);
        return run.htmlPages;
    }

    // What one line converts to, with the run's state as the driver's first reset leaves it.
    QString converted(const QString& line, int lineStart)
    {
        HTMLRun run{job};
        HTMLModule::resetHTML(run, true);
        run.body.clear();
        HTMLModule::parseLine(run, line, lineStart);
        return run.body;
    }

    InstalledPrintGatherWindow window;
    QString folder;
    ExportJob job;
};

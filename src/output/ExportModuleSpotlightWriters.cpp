#include "output/ExportModule.h"

#include "app/UtilityModule.h"
#include "output/ExportRun.h"
#include "output/OutputHost.h"

namespace ExportModule {

namespace {

const QChar CR(13);
const QString EOL = QStringLiteral("\n");

// The runs of the spotlight's pieces: one record covering the whole piece. The heading's RTF run lacks
// the hasStyle flag its PDF run has.
const QString headingRunRTF = QStringLiteral("1|10100000000000100000.000.00\u00AC");
const QString headingRunPDF = QStringLiteral("1|10100000000000110000.000.00\u00AC");
const QString stepRun = QStringLiteral("1|10000000000000110000.000.00\u00AC");
const QString voiceOverRun = QStringLiteral("1|00006200620600110000.000.00\u00AC");
const QString plainRun = QStringLiteral("1|00000000000000110000.000.00\u00AC");

bool isStepHeading(const QString& entry)
{
    return entry.left(4) == QLatin1String("Step");
}

const QString& runOf(const QString& entry)
{
    if (isStepHeading(entry))
        return stepRun;
    return entry.left(4) == QLatin1String("VO: ") ? voiceOverRun : plainRun;
}

QString spotlightHeading(const ExportJob& run)
{
    QString heading = QStringLiteral("Dialogue Spotlight: ") + run.exportSpotlightCharacter;
    if (!run.exportSpotlightListener.isEmpty())
        heading += QStringLiteral(" Talking To ") + run.exportSpotlightListener;
    return heading;
}

// Every entry a paragraph followed by an empty one; with marks each step heading is keyed white, so the
// PDF bookmarks it without a colour band.
void buildSpotlightText(ExportJob& run, bool marks)
{
    for (const QString& entry : run.spotlightLines) {
        const bool mark = marks && isStepHeading(entry);
        if (mark)
            run.gathered.stepColorDict.insert(run.gathered.upperBound() + 1, QColor(255, 255, 255));
        setProps(run, entry + CR + CR, runOf(entry));
        if (mark)
            addStepEnd(run, run.gathered.upperBound());
    }
    run.gathered.propsCount = run.gathered.upperBound();
}

// Heading, blank line, then each entry with a blank line after it but the last, which ends the file.
QString spotlightPlainText(const ExportJob& run)
{
    QStringList paragraphs{UtilityModule::convertText(spotlightHeading(run))};
    for (const QString& entry : run.spotlightLines)
        paragraphs << UtilityModule::convertText(entry).replace(CR, EOL);
    return paragraphs.join(EOL + EOL);
}

} // namespace

// The plain text is written from the spotlight's lines; they are gathered all the same, which tells
// whether the spotlight holds anything.
void exportSpotlightTXT(ExportJob& run)
{
    ExportRun::write(
        run, "Export Failed: ExportModule.exportSpotlightTXT", QStringLiteral("ExportSpotlight"),
        QStringLiteral(".txt"), [&] { buildSpotlightText(run, false); },
        [&] {
            if (!ExportRun::commit(run,
                                   ExportRun::plainText(run, spotlightPlainText(run), run.unicodeEncoding)))
                errorMessage(run);
        });
}

void exportSpotlightRTF(ExportJob& run)
{
    ExportRun::write(
        run, "Export Failed: ExportModule.exportSpotlightRTF", QStringLiteral("ExportSpotlight"),
        QStringLiteral(".rtf"),
        [&] {
            setHF(run, spotlightHeading(run), headingRunRTF, QStringLiteral("header"));
            buildSpotlightText(run, false);
        },
        [&] { ExportRun::writeRTF(run, true, false, false); });
}

void exportSpotlightHTML(ExportJob& run)
{
    ExportRun::write(
        run, "Export Failed: ExportModule.exportSpotlightHTML", QStringLiteral("ExportSpotlight"),
        QStringLiteral(".html"), [&] { buildSpotlightText(run, false); },
        [&] {
            run.gathered.text = UtilityModule::convertText(run.gathered.text);
            plainWrap(run);
            if (run.lines > 1)
                OutputHost::setProgressMaximum(run.lines);
            ExportRun::writePages(run, spotlightHeading(run));
        });
}

void exportSpotlightPDF(ExportJob& run)
{
    ExportRun::write(
        run, "Export Failed: ExportModule.exportSpotlightPDF", QStringLiteral("ExportSpotlight"),
        QStringLiteral(".pdf"),
        [&] {
            run.gathered.headerText = spotlightHeading(run);
            run.gathered.headerStyle = headingRunPDF;
            buildSpotlightText(run, true);
        },
        [&] { ExportRun::writePDF(run); });
}

} // namespace ExportModule

/*
 * Turns the spotlight lines held by the run into gathered text with a page header. The header is
 * set first, then the lines are added in list order, each in a style chosen by how it begins. Text
 * and records grow through setProps, so positions taken from the records depend on when they are
 * read.
 */
#include "output/PrintModule.h"

#include "output/ExportModule.h"
#include "platform/FailureTrail.h"

namespace PrintModule {

namespace {

const QString headerStyle = QStringLiteral("1|10100000000000110000.000.00\u00AC");
const QString stepStyle = QStringLiteral("1|10000000000000110000.000.00\u00AC");
const QString voiceOverStyle = QStringLiteral("1|00006200620600110000.000.00\u00AC");
const QString lineStyle = QStringLiteral("1|00000000000000110000.000.00\u00AC");

// Each line is a paragraph followed by an empty one.
const QString lineEnd = QString(2, QChar(13));

void appendLine(PrintRun& run, const QString& line)
{
    // The colour is keyed by the record count before the heading is added and the step end by the
    // count after it, less one, so these calls cannot be swapped around setProps.
    if (line.startsWith(QLatin1String("Step"))) {
        // White keeps PowerView bands off the headings; the step end stops a band that runs into them.
        run.gathered.stepColorDict.insert(int(run.gathered.props.size()), QColor(255, 255, 255));
        setProps(run, line + lineEnd, stepStyle);
        addStepEnd(run, int(run.gathered.props.size()) - 1);
    } else if (line.startsWith(QLatin1String("VO: "))) {
        setProps(run, line + lineEnd, voiceOverStyle);
    } else {
        setProps(run, line + lineEnd, lineStyle);
    }
}

} // namespace

void buildSpotlightData(PrintRun& run)
{
    withTrail("PrintModule.buildSpotlightData", [&] {
        const QStringList& lines = run.spotlightLines;
        // With no lines the run's gathered text and header stay untouched.
        if (lines.isEmpty())
            return;
        run.gathered.headerText = QStringLiteral("Dialogue Spotlight: ") + run.spotlightCharacter;
        if (!run.spotlightTalkingTo.isEmpty())
            run.gathered.headerText += QStringLiteral(" Talking To ") + run.spotlightTalkingTo;
        run.gathered.headerStyle = headerStyle;
        for (const QString& line : lines)
            appendLine(run, line);
    });
}

} // namespace PrintModule

/*
 * Builds the RTF control words for paragraph layout and character format. addRun compares a record
 * with the format held in the RTFRun but does not update it; the caller calls remember once the
 * character is written. Spacing state lives in this object and lasts as long as it does.
 */
#include "output/RtfRunWords.h"

#include "output/ExportJob.h"
#include "output/RTFRun.h"
#include "platform/NumberText.h"

#include <cmath>

RtfRunWords::RtfRunWords(RTFRun& run) : mRun(run), mBodySize(run.job.exportSize) {}

int RtfRunWords::indent(const QString& inches, int pageMargin)
{
    const double points = val(inches) * 72.0;
    return static_cast<int>(std::trunc(points * 20.0)) - pageMargin;
}

void RtfRunWords::addAlignment(QString& words, int alignment)
{
    static const char* const alignments[] = {"\\ql", "\\qc", "\\qr", "\\qj"};
    // Any other code writes nothing, which leaves the reader on the alignment already in force.
    if (alignment >= 0 && alignment <= 3)
        words += QLatin1String(alignments[alignment]);
}

void RtfRunWords::addSpacing(QString& words, const CharFormats::Entry& format)
{
    const int lineSpacing = static_cast<int>(format.linespacing);
    // A point is 20 twips, so a 12-point body gives 240, 360 or 480 for codes 0, 1 and 2.
    if (lineSpacing >= 0 && lineSpacing <= 2)
        mSpacing = mBodySize * (20 + 10 * lineSpacing);
    words += QLatin1String("\\sl") + QString::number(mSpacing);
    // The same field serves both words, so their order matters: an unlisted code here repeats the
    // "\sl" number just written. With 12 points, line spacing 1 and space before 2, the result is
    // "\sl360\sb360".
    if (format.spacebefore == 0)
        mSpacing = 0;
    else if (format.spacebefore == 1)
        mSpacing = mBodySize * 20;
    else if (format.spacebefore == 2)
        mSpacing = mBodySize * 30;
    words += QLatin1String("\\sb") + QString::number(mSpacing);
}

void RtfRunWords::addRun(QString& words, const charProps& record)
{
    if (record.textcolor != mRun.oldTextColor) {
        RtfColor& colors = mRun.colors;
        // Adding first ensures that the lookup below finds a number of 1 or more.
        if (colors.getid(record.textcolor) == 0)
            colors.addcolor(record.textcolor);
        words += QLatin1String("\\cf") + QString::number(colors.getid(record.textcolor));
    }
    if (record.bold != mRun.oldBold)
        words += record.bold ? QLatin1String("\\b") : QLatin1String("\\b0");
    if (record.italic != mRun.oldItalic)
        words += record.italic ? QLatin1String("\\i") : QLatin1String("\\i0");
    if (record.underline != mRun.oldUnderline)
        words += record.underline ? QLatin1String("\\ul") : QLatin1String("\\ulnone");
    if (record.strikeout != mRun.oldStrikeOut)
        words += record.strikeout ? QLatin1String("\\strike") : QLatin1String("\\strike0");
}

void RtfRunWords::remember(const charProps& record)
{
    mRun.oldTextColor = record.textcolor;
    mRun.oldBold = record.bold;
    mRun.oldItalic = record.italic;
    mRun.oldUnderline = record.underline;
    mRun.oldStrikeOut = record.strikeout;
}

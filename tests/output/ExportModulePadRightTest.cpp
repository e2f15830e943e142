/*
 * Checks that padRight fills a label up to a column width for the text and html formats, and ends
 * it with one tab for rtf and pdf.
 */
#include "output/ExportModule.h"

#include <gtest/gtest.h>

namespace {

TEST(ExportPadRight, LabelsFillTheirColumnOrTakeATab)
{
    ExportJob job;
    struct Case
    {
        const char* format;
        QString label;
        int width;
        QString fill;
        QString padded;
    };
    const QString tab(QChar(9));
    // The fill repeats and is cut at the exact width: "Name:" has 5 of 10 characters, so "-+"
    // becomes "-+-+-". A label past the width stays whole and an empty fill adds nothing. The tab
    // is added whatever the label's length.
    const Case cases[] = {
        {"text", "Age:", 25, " ", "Age:" + QString(21, u' ')},
        {"html", "Physical Description:", 25, " ", "Physical Description:    "},
        {"text", "Name:", 10, "-+", "Name:-+-+-"},
        {"text", QString(26, u'x'), 25, " ", QString(26, u'x')},
        {"text", "Age:", 25, "", "Age:"},
        {"rtf", "Age:", 25, " ", "Age:" + tab},
        {"pdf", "", 25, " ", tab},
        {"pdf", QString(30, u'x'), 25, " ", QString(30, u'x') + tab},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.format) + ' ' + c.label.toStdString());
        job.gathered.options = {};
        job.gathered.options.setValue(QLatin1String(c.format), true);
        EXPECT_EQ(ExportModule::padRight(job.gathered, c.label, c.width, c.fill), c.padded);
    }
    job.gathered.options = {};
}

} // namespace

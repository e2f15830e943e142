#include "output/RTFRun.h"

RTFRun::RTFRun(const ExportJob& job) : job(job), codePage(RtfCodePage::fromPreferences())
{
    // Colour 1, which "\cf1" names when a header, footer or title page goes back to the body format.
    colors.addcolor(0);
}

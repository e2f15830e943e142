#pragma once

#include <GlobalParams.h>

#include <string>

// While one lives, poppler's settings are set up and its complaints about the file it reads go to
// standard error as poppler writes them, but only the first few: a damaged file can hold millions (one
// bad entry of a font's character map is one complaint for each character code it covers), and poppler
// writes each unbuffered, which held the import for seconds. The rest are counted, and the count is told
// when the reading ends.
class PopplerComplaints
{
public:
    static constexpr int kept = 20;

    PopplerComplaints();
    ~PopplerComplaints();

    PopplerComplaints(const PopplerComplaints&) = delete;
    PopplerComplaints& operator=(const PopplerComplaints&) = delete;

private:
    static void take(ErrorCategory category, Goffset pos, const char* message);

    GlobalParamsIniter params;
    int mCount = 0;
};

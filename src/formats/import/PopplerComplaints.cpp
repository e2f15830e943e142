#include "formats/import/PopplerComplaints.h"

#include <Error.h>

#include <cstdio>

namespace {

// The reading under way, whose complaints are counted; none between readings.
PopplerComplaints* reading = nullptr;

// One write for each line, as standard error is unbuffered.
void writeLine(const std::string& text)
{
    const std::string line = text + '\n';
    std::fwrite(line.data(), 1, line.size(), stderr);
}

void tellEvery(const std::string& complaint)
{
    writeLine("poppler/" + complaint);
}

std::string complaintOf(Goffset pos, const char* message)
{
    const std::string place = pos >= 0 ? " (" + std::to_string(pos) + ")" : std::string();
    return "error" + place + ": " + message;
}

} // namespace

PopplerComplaints::PopplerComplaints() : params(&PopplerComplaints::take)
{
    // poppler keeps the first callback it was set up with while any reader holds its settings.
    setErrorCallback(&PopplerComplaints::take);
    reading = this;
}

PopplerComplaints::~PopplerComplaints()
{
    reading = nullptr;
    if (mCount > kept)
        writeLine("poppler: " + std::to_string(mCount - kept) + " more complaints about the file left out");
}

void PopplerComplaints::take(ErrorCategory, Goffset pos, const char* message)
{
    if (!reading || ++reading->mCount <= kept)
        tellEvery(complaintOf(pos, message));
}

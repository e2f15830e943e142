#include "formats/import/PopplerComplaints.h"

#include <poppler-global.h>

#include <cstdio>

namespace {

// One write for each line, as standard error is unbuffered.
void writeLine(const std::string& text)
{
    const std::string line = text + '\n';
    std::fwrite(line.data(), 1, line.size(), stderr);
}

void tellEvery(const std::string& complaint, void*)
{
    writeLine("poppler/" + complaint);
}

} // namespace

PopplerComplaints::PopplerComplaints()
{
    poppler::set_debug_error_function(&PopplerComplaints::take, this);
}

PopplerComplaints::~PopplerComplaints()
{
    poppler::set_debug_error_function(&tellEvery, nullptr);
    if (mCount > kept)
        writeLine("poppler: " + std::to_string(mCount - kept) + " more complaints about the file left out");
}

void PopplerComplaints::take(const std::string& complaint, void* closure)
{
    auto& complaints = *static_cast<PopplerComplaints*>(closure);
    if (++complaints.mCount <= kept)
        tellEvery(complaint, nullptr);
}

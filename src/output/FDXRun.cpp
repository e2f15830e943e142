#include "output/FDXRun.h"

#include "output/ExportJob.h"

// About twice the script's characters: tags, indentation and attributes around each run.
FDXRun::FDXRun(const ExportJob& job) : job(job), xs(job.gathered.text.size() * 2 + 65536) {}

#pragma once

struct ReportJob;

// The character profile report: for each character ticked in the wizard, a heading and the chosen
// sections of its profile (basic details, biography, arc, notes, interview, relationships), appended to
// the job's gathered text.
namespace ProfileReport {

void build(const ReportJob& job);

} // namespace ProfileReport

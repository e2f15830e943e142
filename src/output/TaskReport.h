#pragma once

struct ReportJob;

// The story task report: the chosen tasks of the main window's task list, each title and its information,
// grouped under "Tasks To Do:" and "Tasks Complete:" or labelled, appended to the job's gathered text.
namespace TaskReport {

// shares: the progress shares of the whole job (2 when the caller walks the gathered text again). False
// when no task it took has a title or information that is more than blanks: the report is then its
// headings and labels alone.
bool build(const ReportJob& job, int shares);

} // namespace TaskReport

#pragma once

struct ReportJob;

// The story task report: the chosen tasks of the main window's task list, each title and its information,
// grouped under "Tasks To Do:" and "Tasks Complete:" or labelled, appended to the job's gathered text.
namespace TaskReport {

// shares: the progress shares of the whole job (2 when the caller walks the gathered text again).
void build(const ReportJob& job, int shares);

} // namespace TaskReport

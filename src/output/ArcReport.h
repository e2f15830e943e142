#pragma once

struct ReportJob;

// The character arc report: for each chosen step in which a chosen character answered an arc question,
// the step's heading and each answered question with its answer, appended to the job's gathered text.
// "single" makes the report once per character, "joined" groups a step's answers by question.
namespace ArcReport {

// False when no chosen step holds an answer of a chosen character: the report is then its titles alone.
bool build(const ReportJob& job);

} // namespace ArcReport

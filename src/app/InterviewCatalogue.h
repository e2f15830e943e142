#pragma once

#include <QString>

// The character interview: 85 lines joined by Chr(13), seven of them section labels ("%Label%" and the
// label's text), the others questions with the placeholders "%Character%", "%GenderHeShe%",
// "%GenderHisHer%", "%GenderHimHer%" and "%Apostrophe%". Answer n of a stored profile belongs to line n,
// so the order of the lines is part of the project file's format. The profile wizard and the profile
// report read this one text.
namespace InterviewCatalogue {

inline constexpr int lineCount = 85;

const QString& text();

} // namespace InterviewCatalogue

#pragma once

#include <QString>

// The "(CONT'D)" after the cue of a speech that goes on. Other programs write it with a typographic
// apostrophe, "(CONT’D)", which reads as the same mark.
namespace ContinuedCue {

// The text ends with the mark, in any case.
bool endsText(const QString& text);

} // namespace ContinuedCue

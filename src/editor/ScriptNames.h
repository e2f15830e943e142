#pragma once

#include <QString>

// How a character cue becomes a character's name, the same for every road that adds characters from a
// script: the script's own characters, and the imports of plain text, RTF, PDF and FDX files.
namespace ScriptNames {

// Each word starts with a capital and goes on in small letters: "MARY-JANE O'NEIL" gives
// "Mary-Jane O'Neil", and "A GIRL'S VOICE" gives "A Girl's Voice".
QString titleCase(const QString& text);

// The speaker a cue names: the text before its first "(", trimmed, in title case.
QString speakerOf(const QString& cue);

} // namespace ScriptNames

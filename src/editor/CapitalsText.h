#pragma once

#include <QString>

// Capitals for text whose positions must survive the change, such as a slugline copied or written with
// its format records alongside.
namespace CapitalsText {

// Capitals character by character, so the text keeps its length ("ß" stays one character).
QString keepingLength(const QString& text);

} // namespace CapitalsText

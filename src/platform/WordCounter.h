#pragma once

#include <QByteArray>

#include <cstdint>

// The spelling engine's word counter: words are what Unicode's word boundaries enclose (letters, digits
// and the apostrophes and points inside them); spaces and punctuation between them are not words.
namespace WordCounter {

std::int32_t CountWords(const QByteArray& utf8Text);

} // namespace WordCounter

#pragma once

#include <QByteArray>

#include <cstdint>

// The spelling engine's word counter: a word is a non-empty run between the spelling splitter's
// separators (WordMoverUTF8), so "3.5" is two words, "don't" one, and a line feed joins.
namespace WordCounter {

// GUI thread only: the counts share one splitter.
std::int32_t CountWords(const QByteArray& utf8Text);

} // namespace WordCounter

#include "editor/SmartPageBreak.h"

namespace SmartPageBreak {

Choice choose(const Marks& marks, const std::function<int(int position)>& lineOf,
              const std::function<bool(int restart)>& allowed)
{
    const int p = marks.paragraphBreak;
    const int k = marks.keepWith;
    const int s = marks.sentenceStart;
    // A keep-with break above the latest sentence leaves that sentence free to open the page.
    const bool sentenceFree = k == 0 || k < s;
    // A split keeps at least the paragraph's first line on the full page.
    const auto sentenceOnALaterLine = [&] { return marks.paragraphLine + 1 < lineOf(s); };
    if (p > 0 && s <= p && k == 0 && allowed(p))
        return {Move::WholeParagraph, p};
    if (s > 1 && sentenceFree && allowed(s - 1) && sentenceOnALaterLine())
        return {Move::SentenceSplit, s - 1};
    if (k > 0 && allowed(k))
        return {Move::WithKeepWith, k};
    if (p > 0 && sentenceFree && allowed(p))
        return {Move::WholeParagraph, p};
    return {};
}

} // namespace SmartPageBreak

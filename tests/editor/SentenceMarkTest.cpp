#include "editor/SentenceMark.h"

#include <QString>

#include <array>
#include <ostream>
#include <string>

#include <gtest/gtest.h>

namespace {

struct Mark
{
    int sentence = 0;
    int period = 0;
    bool operator==(const Mark&) const = default;
};

void PrintTo(const Mark& mark, std::ostream* out)
{
    *out << "sentence " << mark.sentence << ", full stop " << mark.period;
}

Mark markedOneByOne(Mark mark, const QString& text, int first, int last)
{
    for (int k = first; k <= last; ++k)
        SentenceMark::markOne(mark.sentence, mark.period, k, text[k - 1].unicode(), text[k].unicode());
    return mark;
}

Mark markedAsARun(Mark mark, const QString& text, int first, int last)
{
    SentenceMark::markRun(mark.sentence, mark.period, text.constData(), first, last);
    return mark;
}

// Every run of up to seven characters of full stops, spaces, quotes and letters, with the character after
// it, from a mark with no full stop pending and from one pending on the character before the run: the run
// leaves the mark where marking its characters one by one does.
TEST(SentenceMark, aRunMarksAsItsCharactersOneByOne)
{
    const std::array<QChar, 4> alphabet{u'.', u' ', u'"', u'a'};
    const std::array<Mark, 3> before{Mark{0, 0}, Mark{1, 0}, Mark{2, 2}};
    constexpr int first = 3;
    for (int count = 1; count <= 7; ++count) {
        int variants = 1;
        for (int k = 0; k <= count; ++k)
            variants *= static_cast<int>(alphabet.size());
        for (int variant = 0; variant < variants; ++variant) {
            QString text = QStringLiteral("x.");
            for (int k = 0, rest = variant; k <= count; ++k, rest /= static_cast<int>(alphabet.size()))
                text += alphabet[static_cast<std::size_t>(rest) % alphabet.size()];
            const int last = first + count - 1;
            for (const Mark& mark : before) {
                SCOPED_TRACE("\"" + text.toStdString() + "\" from " + std::to_string(mark.sentence) + "/" +
                             std::to_string(mark.period));
                ASSERT_EQ(markedAsARun(mark, text, first, last), markedOneByOne(mark, text, first, last));
            }
        }
    }
}

} // namespace

#include "app/CharTexts.h"

#include <QHash>

#include <array>
#include <deque>
#include <limits>
#include <stdexcept>

namespace {

// A null text and an empty one are told apart, as a record's own QString told them apart.
bool sameText(const QString& a, const QString& b)
{
    return a.isNull() == b.isNull() && a == b;
}

struct Key
{
    const CharTexts::Entry* entry;
    bool operator==(const Key& other) const
    {
        return sameText(entry->LM, other.entry->LM) && sameText(entry->RM, other.entry->RM) &&
               sameText(entry->ID, other.entry->ID);
    }
};

size_t qHash(const Key& key, size_t seed = 0)
{
    return qHashMulti(seed, key.entry->LM, key.entry->RM, key.entry->ID, key.entry->LM.isNull(),
                      key.entry->RM.isNull(), key.entry->ID.isNull());
}

// The last replacement asked of an entry for each text: a run of records given the same margin asks the
// same question again and again, and the answer costs one short comparison instead of a hash.
struct Step
{
    QString text;
    std::uint32_t to = 0;
    bool known = false;
};

struct Pool
{
    // A deque keeps every entry where it is as the pool grows: a reference from at() stays good.
    std::deque<CharTexts::Entry> entries{CharTexts::Entry{}};
    std::deque<std::array<Step, 3>> steps{std::array<Step, 3>{}};
    QHash<Key, std::uint32_t> indexes{{Key{&entries.front()}, 0}};
    qsizetype textBytes = 0;

    std::uint32_t indexOf(CharTexts::Entry wanted)
    {
        if (const auto found = indexes.constFind(Key{&wanted}); found != indexes.constEnd())
            return found.value();
        if (entries.size() >= std::numeric_limits<std::uint32_t>::max())
            throw std::length_error("Too many margin and page texts");
        const auto index = static_cast<std::uint32_t>(entries.size());
        textBytes += (wanted.LM.size() + wanted.RM.size() + wanted.ID.size()) * qsizetype(sizeof(QChar));
        entries.push_back(std::move(wanted));
        steps.emplace_back();
        indexes.insert(Key{&entries.back()}, index);
        return index;
    }

    template <typename Replace> std::uint32_t replaced(std::uint32_t index, int which, const QString& text,
                                                       Replace replace)
    {
        Step& step = steps[index][which];
        if (step.known && sameText(step.text, text))
            return step.to;
        CharTexts::Entry wanted = entries[index];
        replace(wanted);
        // A deque keeps step where it is while indexOf grows the pool.
        step = {text, indexOf(std::move(wanted)), true};
        return step.to;
    }
};

Pool& pool()
{
    static Pool thePool;
    return thePool;
}

} // namespace

const CharTexts::Entry& CharTexts::at(std::uint32_t index)
{
    return pool().entries[index];
}

std::uint32_t CharTexts::withLM(std::uint32_t index, const QString& text)
{
    return pool().replaced(index, 0, text, [&](Entry& e) { e.LM = text; });
}

std::uint32_t CharTexts::withRM(std::uint32_t index, const QString& text)
{
    return pool().replaced(index, 1, text, [&](Entry& e) { e.RM = text; });
}

std::uint32_t CharTexts::withID(std::uint32_t index, const QString& text)
{
    return pool().replaced(index, 2, text, [&](Entry& e) { e.ID = text; });
}

qsizetype CharTexts::count()
{
    return static_cast<qsizetype>(pool().entries.size());
}

qsizetype CharTexts::bytes()
{
    const Pool& p = pool();
    return p.textBytes + count() * qsizetype(sizeof(Entry) + sizeof(std::array<Step, 3>)) +
           p.indexes.size() * qsizetype(sizeof(Key) + sizeof(std::uint32_t));
}

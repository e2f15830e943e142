#include "app/CharFormats.h"

#include <QHash>

#include <bit>
#include <deque>
#include <limits>
#include <stdexcept>

namespace {

using Entry = CharFormats::Entry;
using Index = CharFormats::Index;

// A null text and an empty one are told apart, as a record's own QString told them apart.
bool same(const QString& a, const QString& b)
{
    return a.isNull() == b.isNull() && a == b;
}

// By their bits: a -0 or a NaN a writer sets comes back as it was set.
bool same(float a, float b)
{
    return std::bit_cast<std::uint32_t>(a) == std::bit_cast<std::uint32_t>(b);
}

bool same(std::int32_t a, std::int32_t b)
{
    return a == b;
}

struct Key
{
    const Entry* entry;
    bool operator==(const Key& other) const
    {
        const Entry& a = *entry;
        const Entry& b = *other.entry;
        return same(a.alignment, b.alignment) && same(a.element, b.element) &&
               same(a.spacebefore, b.spacebefore) && same(a.linespacing, b.linespacing) && same(a.LM, b.LM) &&
               same(a.RM, b.RM);
    }
};

size_t qHash(const Key& key, size_t seed = 0)
{
    const Entry& e = *key.entry;
    return qHashMulti(seed, e.LM, e.RM, e.LM.isNull(), e.RM.isNull(),
                      std::bit_cast<std::uint32_t>(e.linespacing), e.alignment, e.element, e.spacebefore);
}

// The last replacement asked of an entry for one field: a run of records given the same value asks the
// same question again and again, and the answer costs one short comparison instead of a hash.
template <typename T> struct Step
{
    T value{};
    Index to = 0;
    bool known = false;
};

struct Steps
{
    Step<QString> LM;
    Step<QString> RM;
    Step<float> linespacing;
    Step<std::int32_t> alignment;
    Step<std::int32_t> element;
    Step<std::int32_t> spacebefore;
};

struct Pool
{
    // A deque keeps every entry where it is as the pool grows: a reference from at() stays good.
    std::deque<Entry> entries{Entry{}};
    std::deque<Steps> steps{Steps{}};
    QHash<Key, Index> indexes{{Key{&entries.front()}, 0}};
    qsizetype textBytes = 0;

    Index indexOf(Entry wanted)
    {
        if (const auto found = indexes.constFind(Key{&wanted}); found != indexes.constEnd())
            return found.value();
        if (entries.size() >= std::numeric_limits<Index>::max())
            throw std::length_error("Too many paragraph format combinations");
        const auto index = static_cast<Index>(entries.size());
        textBytes += (wanted.LM.size() + wanted.RM.size()) * qsizetype(sizeof(QChar));
        entries.push_back(std::move(wanted));
        steps.emplace_back();
        indexes.insert(Key{&entries.back()}, index);
        return index;
    }

    template <typename T> Index replaced(Index index, T Entry::*field, Step<T> Steps::*stepOf, const T& value)
    {
        if (same(entries[index].*field, value))
            return index;
        Step<T>& step = steps[index].*stepOf;
        if (step.known && same(step.value, value))
            return step.to;
        Entry wanted = entries[index];
        wanted.*field = value;
        // A deque keeps step where it is while indexOf grows the pool.
        step = {value, indexOf(std::move(wanted)), true};
        return step.to;
    }
};

Pool& pool()
{
    static Pool thePool;
    return thePool;
}

} // namespace

const Entry& CharFormats::at(Index index)
{
    return pool().entries[index];
}

Index CharFormats::withLM(Index index, const QString& text)
{
    return pool().replaced(index, &Entry::LM, &Steps::LM, text);
}

Index CharFormats::withRM(Index index, const QString& text)
{
    return pool().replaced(index, &Entry::RM, &Steps::RM, text);
}

Index CharFormats::withLinespacing(Index index, float spacing)
{
    return pool().replaced(index, &Entry::linespacing, &Steps::linespacing, spacing);
}

Index CharFormats::withAlignment(Index index, std::int32_t alignment)
{
    return pool().replaced(index, &Entry::alignment, &Steps::alignment, alignment);
}

Index CharFormats::withElement(Index index, std::int32_t element)
{
    return pool().replaced(index, &Entry::element, &Steps::element, element);
}

Index CharFormats::withSpacebefore(Index index, std::int32_t spacing)
{
    return pool().replaced(index, &Entry::spacebefore, &Steps::spacebefore, spacing);
}

qsizetype CharFormats::count()
{
    return static_cast<qsizetype>(pool().entries.size());
}

qsizetype CharFormats::bytes()
{
    const Pool& p = pool();
    return p.textBytes + count() * qsizetype(sizeof(Entry) + sizeof(Steps)) +
           p.indexes.size() * qsizetype(sizeof(Key) + sizeof(Index));
}

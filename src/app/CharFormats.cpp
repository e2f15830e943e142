/*
 * Stores each distinct combination of paragraph fields once and hands out its index. The with
 * functions in the header return early when the value is unchanged; otherwise they come here,
 * where replaced tries the remembered answer first and then indexOf searches the hash or appends
 * an entry. Entries are never changed or removed, so an index stays valid. All of this shares one
 * Pool, and sEntries has to follow its table.
 */
#include "app/CharFormats.h"

#include <QHash>

#include <deque>
#include <limits>
#include <stdexcept>
#include <vector>

namespace {

using Entry = CharFormats::Entry;
using Index = CharFormats::Index;

// The last replacement asked of an entry for one field: a run of records given the same value asks the
// same question again and again, and the answer costs one short comparison instead of a hash.
template <typename T> struct Step
{
    T value{};
    Index to = 0;
    // Tells an unused step from one whose remembered value happens to equal the default, such as
    // alignment 0.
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

} // namespace

struct CharFormats::Pool
{
    // Compares the entries pointed to, not the addresses, so a temporary entry can be used for a
    // search.
    struct Key
    {
        const Entry* entry;
        bool operator==(const Key& other) const
        {
            const Entry& a = *entry;
            const Entry& b = *other.entry;
            return same(a.alignment, b.alignment) && same(a.element, b.element) &&
                   same(a.spacebefore, b.spacebefore) && same(a.linespacing, b.linespacing) &&
                   same(a.LM, b.LM) && same(a.RM, b.RM);
        }
        friend size_t qHash(const Key& key, size_t seed = 0)
        {
            const Entry& e = *key.entry;
            // Must agree with same(): null flags separate null from empty texts, and the bits of
            // linespacing separate 0 from -0.
            return qHashMulti(seed, e.LM, e.RM, e.LM.isNull(), e.RM.isNull(),
                              std::bit_cast<std::uint32_t>(e.linespacing), e.alignment, e.element,
                              e.spacebefore);
        }
    };

    // A deque keeps every entry where it is as the pool grows: the table's pointers, and a reference from
    // at(), stay good when the table itself moves.
    std::deque<Entry> made;
    // Index 0 is the static blank, which is not in made, so table[1] points to made[0].
    std::vector<const Entry*> table{&sBlank};
    std::deque<Steps> steps{Steps{}};
    QHash<Key, Index> indexes{{Key{&sBlank}, 0}};
    qsizetype textBytes = 0;

    Index indexOf(Entry wanted)
    {
        if (const auto found = indexes.constFind(Key{&wanted}); found != indexes.constEnd())
            return found.value();
        if (table.size() >= std::numeric_limits<Index>::max())
            throw std::length_error("Too many paragraph format combinations");
        const auto index = static_cast<Index>(table.size());
        textBytes += (wanted.LM.size() + wanted.RM.size()) * qsizetype(sizeof(QChar));
        made.push_back(std::move(wanted));
        table.push_back(&made.back());
        // push_back may have moved the table's storage; without this, at() would read through a
        // stale pointer.
        sEntries = table.data();
        // One Steps for each entry, so that steps[index] exists for every index handed out.
        steps.emplace_back();
        indexes.insert(Key{&made.back()}, index);
        return index;
    }

    // In a fresh pool, setting alignment 1 on entry 0 creates entry 1 and remembers it, so asking
    // again returns 1 without hashing. Setting alignment 0 on entry 1 finds entry 0 and adds
    // nothing.
    template <typename T> Index replaced(Index index, T Entry::*field, Step<T> Steps::*stepOf, const T& value)
    {
        Step<T>& step = steps[index].*stepOf;
        if (step.known && same(step.value, value))
            return step.to;
        Entry wanted = at(index);
        wanted.*field = value;
        // A deque keeps step where it is while indexOf grows the pool.
        step = {value, indexOf(std::move(wanted)), true};
        return step.to;
    }
};

CharFormats::Pool& CharFormats::pool()
{
    static Pool thePool;
    return thePool;
}

Index CharFormats::replacedLM(Index index, const QString& text)
{
    return pool().replaced(index, &Entry::LM, &Steps::LM, text);
}

Index CharFormats::replacedRM(Index index, const QString& text)
{
    return pool().replaced(index, &Entry::RM, &Steps::RM, text);
}

Index CharFormats::replacedLinespacing(Index index, float spacing)
{
    return pool().replaced(index, &Entry::linespacing, &Steps::linespacing, spacing);
}

Index CharFormats::replacedAlignment(Index index, std::int32_t alignment)
{
    return pool().replaced(index, &Entry::alignment, &Steps::alignment, alignment);
}

Index CharFormats::replacedElement(Index index, std::int32_t element)
{
    return pool().replaced(index, &Entry::element, &Steps::element, element);
}

Index CharFormats::replacedSpacebefore(Index index, std::int32_t spacing)
{
    return pool().replaced(index, &Entry::spacebefore, &Steps::spacebefore, spacing);
}

qsizetype CharFormats::count()
{
    return static_cast<qsizetype>(pool().table.size());
}

qsizetype CharFormats::bytes()
{
    const Pool& p = pool();
    // An estimate: the spare room and internal bookkeeping of the containers are not counted.
    return p.textBytes + count() * qsizetype(sizeof(Entry) + sizeof(const Entry*) + sizeof(Steps)) +
           p.indexes.size() * qsizetype(sizeof(Pool::Key) + sizeof(Index));
}

#pragma once

#include "platform/RuntimeException.h"

#include <QHash>
#include <QList>
#include <QString>

#include <atomic>
#include <utility>

// The framework's Dictionary with text keys compared ignoring letter case. A key keeps the spelling
// under which it was first stored; entries keep their insertion order. Looking up a missing key with
// Value() raises KeyNotFound, as the Parts expect; Lookup() gives a default instead.
template <typename V> class Dictionary
{
public:
    Dictionary() = default;
    Dictionary(const Dictionary&) = default;
    Dictionary& operator=(const Dictionary&) = default;
    // A dictionary moved from is left empty, as a new one.
    Dictionary(Dictionary&& other) noexcept { *this = std::move(other); }
    Dictionary& operator=(Dictionary&& other) noexcept
    {
        if (this != &other) {
            mEntries = std::exchange(other.mEntries, {});
            mIndex = std::exchange(other.mIndex, {});
            mRevision = std::exchange(other.mRevision, 0);
        }
        return *this;
    }
    ~Dictionary() = default;

    // Taken anew by every change of the entries: two dictionaries of one revision hold the same entries
    // (a copy keeps the revision of what it copied; 0 is a new dictionary's), so a reader may keep what it
    // worked out from one for as long as the revision stays.
    quint64 revision() const { return mRevision; }

    bool HasKey(const QString& key) const { return mIndex.contains(fold(key)); }

    const V& Value(const QString& key) const
    {
        const auto it = mIndex.constFind(fold(key));
        if (it == mIndex.constEnd())
            throw RuntimeException::keyNotFound(key);
        return mEntries.at(*it).second;
    }

    V Lookup(const QString& key, const V& fallback) const
    {
        const auto it = mIndex.constFind(fold(key));
        return it == mIndex.constEnd() ? fallback : mEntries.at(*it).second;
    }

    void setValue(const QString& key, V value)
    {
        const QString folded = fold(key);
        changed();
        if (const auto it = mIndex.constFind(folded); it != mIndex.constEnd()) {
            mEntries[*it].second = std::move(value);
            return;
        }
        mIndex.insert(folded, mEntries.size());
        mEntries.append({key, std::move(value)});
    }

    void Remove(const QString& key)
    {
        const auto it = mIndex.constFind(fold(key));
        if (it == mIndex.constEnd())
            throw RuntimeException::keyNotFound(key);
        changed();
        mEntries.removeAt(*it);
        reindex();
    }

    void Clear()
    {
        changed();
        mEntries.clear();
        mIndex.clear();
    }

    qsizetype Count() const { return mEntries.size(); }
    const QString& Key(qsizetype index) const { return mEntries.at(checked(index)).first; }
    const V& ValueAt(qsizetype index) const { return mEntries.at(checked(index)).second; }

    QStringList Keys() const
    {
        QStringList keys;
        keys.reserve(mEntries.size());
        for (const auto& entry : mEntries)
            keys << entry.first;
        return keys;
    }

private:
    // Folding a plain ASCII key is lowering its capitals. Only other keys need the Unicode tables, which
    // cost far more: the editor looks keys up on every key the writer types.
    static QString fold(const QString& key)
    {
        bool capitals = false;
        for (const QChar c : key) {
            if (c.unicode() >= 0x80)
                return key.toCaseFolded();
            capitals = capitals || (c >= u'A' && c <= u'Z');
        }
        if (!capitals)
            return key;
        QString folded = key;
        for (QChar& c : folded)
            if (c >= u'A' && c <= u'Z')
                c = QChar(c.unicode() + (u'a' - u'A'));
        return folded;
    }

    qsizetype checked(qsizetype index) const
    {
        if (index < 0 || index >= mEntries.size())
            throw RuntimeException::outOfBounds(QString::number(index));
        return index;
    }

    void changed() { mRevision = ++revisions; }

    void reindex()
    {
        mIndex.clear();
        for (qsizetype i = 0; i < mEntries.size(); ++i)
            mIndex.insert(fold(mEntries.at(i).first), i);
    }

    QList<std::pair<QString, V>> mEntries;
    QHash<QString, qsizetype> mIndex;
    quint64 mRevision = 0;
    static inline std::atomic<quint64> revisions{0};
};

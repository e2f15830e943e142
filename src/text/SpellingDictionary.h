#pragma once

#include "platform/Dictionary.h"
#include "text/SpellingEngine.h"

#include <QByteArray>
#include <QHash>
#include <QSet>
#include <QString>
#include <QStringView>

#include <cstdint>
#include <memory>
#include <span>
#include <vector>

// The loaded dictionary resource: its words (for exact lookups and, in file order, for the suggestion
// scan), the sound-code table and the typing-error table. Made whole off the GUI thread by parse() and
// never changed once installed, so the GUI thread reads it without locks.
class SpellingDictionary : public SpellingEngine
{
public:
    // The three sections of a deciphered resource, joined by "<<" TAB ">>": words, sound codes, typos.
    // Text after a third separator is not read; a missing section is empty.
    static std::shared_ptr<SpellingDictionary> parse(const QByteArray& deciphered);

    void loadWords(const QByteArray& section);
    void loadSoundex(const QByteArray& section);
    void loadTypos(const QByteArray& section);

    // A key exactly as stored (the words section is in capitals).
    bool hasWord(QStringView word) const { return mSpellDict.contains(word); }
    // The words in file order, as views of the text the dictionary keeps for as long as it lives.
    const std::vector<QStringView>& words() const { return mDictWords; }
    // The positions in words() of the words of that many characters, in file order.
    std::span<const std::uint32_t> wordsOfLength(qsizetype length) const;
    // The ":"-joined words under a sound code, or an empty text.
    QString soundexWords(const QByteArray& code) const { return mSoundexDict.value(code.toUpper()); }
    bool hasSoundex(const QByteArray& code) const { return mSoundexDict.contains(code.toUpper()); }
    const Dictionary<QString>& typos() const { return mTypoDict; }

    // The upper-cased word, with typographic apostrophes made plain, or one of its derived forms.
    bool accepts(const QString& word) const override;
    bool holdsExactly(const QString& word) const override { return hasWord(word); }
    QStringList suggestionsFor(const QString& word, int limit) const override;

private:
    void indexByLength();

    // The words section in one text, which the word set and list view: a word costs no allocation of its
    // own to build or to free.
    QString mWordText;
    QSet<QStringView> mSpellDict;
    std::vector<QStringView> mDictWords;
    // The positions of mDictWords by length: those of length n from mLengthStarts[n] to
    // mLengthStarts[n + 1] in mByLength, in file order.
    std::vector<std::uint32_t> mByLength;
    std::vector<std::size_t> mLengthStarts;
    QHash<QByteArray, QString> mSoundexDict;
    Dictionary<QString> mTypoDict;
};

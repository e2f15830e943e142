#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>

#include <functional>
#include <optional>
#include <vector>

// One headword with its senses, in parallel lists: sense k is element k of each.
struct wordEntry
{
    QStringList term;
    QStringList example;
    QStringList definition;
    QStringList synonyms;
    QStringList type;
    int count = 0;
    QStringList antonym;

    void append(const QString& term, const QString& type, const QString& example, const QString& definition,
                const QString& synonyms, const QString& antonym);
};

// The thesaurus: headwords (compared without regard to letter case) to their senses. Built once off the
// GUI thread and read-only afterwards.
class ThesaurusTable
{
public:
    // The deciphered data: lines ended by CR, each "headword TAB part of speech TAB definition TAB
    // example TAB synonyms TAB antonyms"; a line without a headword is skipped.
    static ThesaurusTable parse(QByteArray text);
    // The enciphered file; an empty table when it is missing, empty or does not decipher.
    static ThesaurusTable load(const QString& path, const QString& password);

    qsizetype count() const { return mEntries.size(); }
    bool has(const QString& word) const;
    // The headword's senses in file order; nothing when the word is no headword.
    std::optional<wordEntry> entry(const QString& word) const;

    // The headword an inflected form comes from, by the ending rules; the word itself when it is a
    // headword or when no rule finds one.
    QString checkWord(const QString& word) const;
    // The synonym texts of every sense of the word's headword.
    QStringList synonymTexts(const QString& word) const;

private:
    // A headword's first and last line; its lines are chained in file order through mNextLine.
    struct Lines
    {
        qsizetype first = -1;
        qsizetype last = -1;
    };
    // The deciphered text, which mLines view.
    QByteArray mText;
    // Each line with a headword, and the index of the next line of the same headword, or -1.
    std::vector<QByteArrayView> mLines;
    std::vector<qsizetype> mNextLine;
    // Case-folded headwords.
    QHash<QString, Lines> mEntries;
};

// The styled text of a word's thesaurus entry: runs are 1-based start positions and lengths, each
// styling length + 1 characters as the field's records take them.
struct EntryText
{
    struct Run
    {
        int start;
        int length;
        bool operator==(const Run&) const = default;
    };
    QString text;
    QList<Run> bold;
    QList<Run> italic;
    QList<Run> colour;
    int senses = 0;
};

// The entry of a word (already reduced to its headword): every sense numbered with its part of speech,
// definition, example, synonyms and antonyms; for a word without an entry "No Entries Found.", followed
// by those suggestions that are headwords when the word is misspelled. The text comes trimmed.
EntryText entryText(const QString& word, const ThesaurusTable& table,
                    const std::function<bool(const QString&)>& gotWord,
                    const std::function<QStringList(const QString&)>& suggestions);

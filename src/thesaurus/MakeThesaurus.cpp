// Writes the thesaurus data file from the WordNet database: one line per lemma and sense, "lemma TAB part
// of speech TAB gloss TAB first quoted example TAB the synset's other lemmas TAB antonyms", ASCII only,
// each line ended by a CR alone, the whole enciphered with the resource password.
//
// Usage: sl_makethesaurus <wordnet dict folder> <output file> [password]

#include "platform/Cipher.h"

#include <QByteArray>
#include <QFile>
#include <QHash>
#include <QList>
#include <QSaveFile>
#include <QString>
#include <QStringList>

#include <algorithm>
#include <cstdio>

namespace {

struct Synset
{
    QStringList words;
    // Per word (1-based source), the antonyms as (target offset, target word number).
    QHash<int, QList<std::pair<QByteArray, int>>> antonyms;
    QByteArray gloss;
};

struct PartOfSpeech
{
    const char* file;
    const char* name;
    char key;
};

const PartOfSpeech partsOfSpeech[] = {
    {"data.noun", "noun", 'n'},
    {"data.verb", "verb", 'v'},
    {"data.adj", "adjective", 'a'},
    {"data.adv", "adverb", 'r'},
};

// "able(a)" and "New_York" as a writer reads them.
QString lemma(QByteArray word)
{
    if (const qsizetype bracket = word.indexOf('('); bracket > 0)
        word.truncate(bracket);
    return QString::fromLatin1(word.replace('_', ' '));
}

// A field the reader can take back: ASCII, without the separators of fields and lines.
bool isPlainAscii(const QByteArray& field)
{
    return std::all_of(field.begin(), field.end(), [](char c) { return c > 0 && c != '\t' && c != '\r'; });
}

// The definition before the first quoted example, and that example.
std::pair<QByteArray, QByteArray> splitGloss(const QByteArray& gloss)
{
    const qsizetype quote = gloss.indexOf('"');
    QByteArray definition = (quote < 0 ? gloss : gloss.left(quote)).trimmed();
    while (definition.endsWith(';'))
        definition.chop(1);
    QByteArray example;
    if (quote >= 0) {
        const qsizetype end = gloss.indexOf('"', quote + 1);
        example = gloss.mid(quote + 1, end < 0 ? -1 : end - quote - 1);
    }
    return {definition.trimmed(), example.trimmed()};
}

bool readSynsets(const QString& path, QHash<QByteArray, Synset>& synsets, QList<QByteArray>& order)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    while (!file.atEnd()) {
        const QByteArray line = file.readLine();
        if (line.startsWith(' '))
            continue;
        const qsizetype bar = line.indexOf('|');
        const QList<QByteArray> fields = line.left(bar < 0 ? line.size() : bar).simplified().split(' ');
        if (fields.size() < 4)
            continue;
        Synset synset;
        synset.gloss = bar < 0 ? QByteArray() : line.mid(bar + 1).trimmed();
        const int wordCount = fields.at(3).toInt(nullptr, 16);
        qsizetype at = 4;
        for (int w = 0; w < wordCount && at + 1 < fields.size(); ++w, at += 2)
            synset.words << lemma(fields.at(at));
        const int pointers = at < fields.size() ? fields.at(at).toInt() : 0;
        ++at;
        for (int p = 0; p < pointers && at + 3 < fields.size(); ++p, at += 4) {
            if (fields.at(at) != "!")
                continue;
            const QByteArray& sourceTarget = fields.at(at + 3);
            const int source = sourceTarget.left(2).toInt(nullptr, 16);
            const int target = sourceTarget.mid(2).toInt(nullptr, 16);
            synset.antonyms[source].append({fields.at(at + 1), target});
        }
        const QByteArray offset = fields.at(0) + fields.at(2).left(1);
        order << offset;
        synsets.insert(offset, synset);
    }
    return true;
}

} // namespace

int main(int argc, char** argv)
{
    if (argc < 3) {
        std::fprintf(stderr, "usage: %s <wordnet dict folder> <output file> [password]\n", argv[0]);
        return 2;
    }
    const QString folder = QString::fromLocal8Bit(argv[1]);
    const QString password = argc > 3 ? QString::fromLocal8Bit(argv[3]) : QStringLiteral("2597");
    QByteArray text;
    for (const PartOfSpeech& part : partsOfSpeech) {
        QHash<QByteArray, Synset> synsets;
        QList<QByteArray> order;
        if (!readSynsets(folder + QLatin1Char('/') + QLatin1String(part.file), synsets, order)) {
            std::fprintf(stderr, "The WordNet data %s is missing: install the package wordnet-base.\n",
                         part.file);
            return 1;
        }
        for (const QByteArray& offset : order) {
            const Synset& synset = synsets[offset];
            const auto [definition, example] = splitGloss(synset.gloss);
            for (int w = 0; w < synset.words.size(); ++w) {
                QStringList others = synset.words;
                others.removeAt(w);
                QStringList antonyms;
                for (const auto& [target, number] : synset.antonyms.value(w + 1)) {
                    // An adjective satellite's antonym lies among the adjectives as "a" or "s".
                    const auto found =
                        synsets.constFind(target + QByteArray(1, part.key == 'a' ? 'a' : part.key));
                    const auto satellite = synsets.constFind(target + "s");
                    const auto hit = found != synsets.constEnd() ? found : satellite;
                    if (hit != synsets.constEnd() && number >= 1 && number <= hit->words.size())
                        antonyms << hit->words.at(number - 1);
                }
                const QList<QByteArray> fields{synset.words.at(w).toLatin1(),
                                               part.name,
                                               definition,
                                               example,
                                               others.join(QStringLiteral(", ")).toLatin1(),
                                               antonyms.join(QStringLiteral(", ")).toLatin1()};
                if (std::all_of(fields.begin(), fields.end(), isPlainAscii))
                    text += fields.join('\t') + '\r';
            }
        }
    }
    QSaveFile out(QString::fromLocal8Bit(argv[2]));
    if (!out.open(QIODevice::WriteOnly) || out.write(Cipher::Encrypt(text, password, 0)) < 0 ||
        !out.commit()) {
        std::fprintf(stderr, "Cannot write %s\n", argv[2]);
        return 1;
    }
    return 0;
}

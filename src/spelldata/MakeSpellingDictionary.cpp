// Makes the spelling dictionary resource from a plain word list, one word a line:
//   sl_makedictionary WORDLIST OUTPUT
// The words go in capitals with plain apostrophes, without empty or repeated lines; the sound-code
// section lists, under each code, the words that have it; the typing-error section is ours. The whole is
// enciphered with the resource password.

#include "platform/AtomicFileWriter.h"
#include "platform/Cipher.h"
#include "text/SpellingCodes.h"
#include "text/SpellingModule.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMap>
#include <QSet>

#include <cstdio>

namespace {

// Common slips of the keyboard and their corrections.
const char* const typingErrors[] = {
    "teh->the",
    "hte->the",
    "adn->and",
    "nad->and",
    "taht->that",
    "thta->that",
    "wiht->with",
    "whit->with",
    "fo->of",
    "ot->to",
    "recieve->receive",
    "recieved->received",
    "beleive->believe",
    "freind->friend",
    "wierd->weird",
    "untill->until",
    "occured->occurred",
    "seperate->separate",
    "definately->definitely",
    "accomodate->accommodate",
    "goverment->government",
    "tommorow->tomorrow",
    "tomorow->tomorrow",
    "begining->beginning",
    "becuase->because",
    "beacuse->because",
    "wich->which",
    "thier->their",
    "alot->a lot",
    "doesnt->doesn't",
    "dont->don't",
    "cant->can't",
    "wont->won't",
    "didnt->didn't",
    "isnt->isn't",
    "im->I'm",
    "youre->you're",
    "theyre->they're",
    "wouldnt->wouldn't",
    "couldnt->couldn't",
    "shouldnt->shouldn't",
    "knwo->know",
    "konw->know",
    "waht->what",
    "whta->what",
    "jsut->just",
    "becasue->because",
    "agian->again",
    "realy->really",
    "similiar->similar",
    "suprise->surprise",
    "truely->truly",
    "arguement->argument",
    "enviroment->environment",
    "existance->existence",
    "neccessary->necessary",
    "occassion->occasion",
    "publically->publicly",
    "rythm->rhythm",
    "sieze->seize",
    "wether->whether,weather",
};

// A code's list stays short enough for the suggestions to measure every word on it.
constexpr int wordsPerCode = 40;

QByteArray wordsSection(const QString& listPath, QStringList& words)
{
    QFile list(listPath);
    if (!list.open(QIODevice::ReadOnly)) {
        std::fprintf(stderr, "Cannot read %s\n", qUtf8Printable(listPath));
        return {};
    }
    QSet<QString> seen;
    for (const QByteArray& line : list.readAll().split('\n')) {
        QString word = SpellingCodes::upperCase(QString::fromUtf8(line).trimmed());
        word.replace(QChar(0x2019), QLatin1Char('\''));
        if (word.isEmpty() || seen.contains(word))
            continue;
        seen.insert(word);
        words << word;
    }
    return words.join(QLatin1Char('\n')).toUtf8();
}

QByteArray soundexSection(const QStringList& words)
{
    QMap<QByteArray, QByteArrayList> byCode;
    for (const QString& word : words) {
        if (word.endsWith(QLatin1String("'S")))
            continue;
        QByteArrayList& sharing = byCode[SpellingCodes::soundex(word.toUtf8(), true)];
        if (sharing.size() < wordsPerCode)
            sharing << word.toUtf8();
    }
    QByteArrayList lines;
    for (auto it = byCode.cbegin(); it != byCode.cend(); ++it)
        if (!it.key().contains(' '))
            lines << it.key() + ' ' + it.value().join(':');
    return lines.join('\n');
}

QByteArray typoSection()
{
    QByteArrayList lines;
    for (const char* line : typingErrors)
        lines << line;
    return lines.join('\n');
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    if (argc != 3) {
        std::fprintf(stderr, "usage: %s WORDLIST OUTPUT\n", argv[0]);
        return 2;
    }
    QStringList words;
    const QByteArray section = wordsSection(QString::fromLocal8Bit(argv[1]), words);
    if (words.isEmpty())
        return 1;
    const QByteArray separator = QByteArrayLiteral("<<\t>>");
    const QByteArray text = section + separator + soundexSection(words) + separator + typoSection();
    const QString output = QString::fromLocal8Bit(argv[2]);
    QDir().mkpath(QFileInfo(output).absolutePath());
    AtomicFileWriter::writeWhole(output, Cipher::Encrypt(text, SpellingModule::defaultResourcePassword, 0));
    return 0;
}

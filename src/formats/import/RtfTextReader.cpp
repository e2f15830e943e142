#include "formats/import/RtfTextReader.h"

#include "app/UnicodeStuff.h"
#include "app/UtilityModule.h"
#include "formats/import/ImportTarget.h"
#include "output/RTFModuleScanner.h"
#include "platform/FailureTrail.h"
#include "platform/TextLimit.h"

#include <QBuffer>

#include <QScopeGuard>

namespace {

constexpr QChar paragraphEnd(u'\r');
// The status bar counts the file in this many parts.
constexpr int progressParts = 200;
// The file comes in pieces of this many bytes; a piece ends this many characters early, so that a
// control word and its parameter are read whole.
constexpr qint64 pieceBytes = 4 * 1024 * 1024;
constexpr qsizetype lookAhead = 64;

bool isWord(QStringView word, const char16_t* name)
{
    return word == QStringView(name);
}

bool isSkippedDestination(QStringView word)
{
    for (const char16_t* name : {u"fonttbl", u"colortbl", u"stylesheet", u"info", u"pict"})
        if (isWord(word, name))
            return true;
    return false;
}

// What a control word writes, when it writes anything but a letter of the text.
const char16_t* wordText(QStringView word)
{
    struct Written
    {
        const char16_t* word;
        const char16_t* text;
    };
    static const Written written[] = {
        {u"par", u"\r"},           {u"line", u"\r"},       {u"tab", u" "},
        {u"lquote", u"\u2018"},    {u"rquote", u"\u2019"}, {u"ldblquote", u"\u201C"},
        {u"rdblquote", u"\u201D"}, {u"emdash", u"-"},      {u"endash", u"-"}};
    for (const Written& w : written)
        if (word == QStringView(w.word))
            return w.text;
    return nullptr;
}

// The Windows punctuation every writer of screenplays uses, the same in every code page the program
// reads: dashes as hyphens and curly double quotes.
const char16_t* escapeText(int byte)
{
    switch (byte) {
    case 0x93:
        return u"\u201C";
    case 0x94:
        return u"\u201D";
    case 0x96:
        return u"-";
    default:
        return nullptr;
    }
}

} // namespace

RtfTextReader::RtfTextReader(ImportTarget& progress) : progress(progress) {}

QString RtfTextReader::GetRTFText(const QByteArray& bytes, ImportTarget& progress)
{
    return withTrail("ImportModule.GetRTFText", [&] {
        QBuffer buffer;
        buffer.setData(bytes);
        buffer.open(QIODevice::ReadOnly);
        return RtfTextReader(progress).read(buffer, TextLimit::mostCharacters);
    });
}

QString RtfTextReader::read(QIODevice& file, qsizetype most)
{
    // One character per byte, so that the code page decides what the bytes above 127 are. The code page
    // is named in the file's header, at its start.
    encoding = UtilityModule::GetTextEncodingFromCodePage(QString::fromLatin1(file.peek(pieceBytes)), 0);
    progress.beginProgress(progressParts);
    const auto statusBack = qScopeGuard([this] { progress.endProgress(); });
    groups.assign(1, Group{});
    pendingBytes.clear();
    output.clear();
    progressDone = 0;
    stopped = false;
    QString source;
    qint64 wanted = pieceBytes;
    qsizetype position = 0;
    while (true) {
        source = source.mid(position) + QString::fromLatin1(file.read(wanted));
        lastPiece = file.atEnd();
        position = 0;
        readFrom(source, position);
        stopped = output.size() + pendingBytes.size() > most && !lastPiece;
        if (stopped || (lastPiece && resumeAt < 0))
            break;
        // A construct longer than the piece doubles the next one, so that reading it again stays linear.
        wanted = resumeAt == 0 ? wanted * 2 : pieceBytes;
        if (resumeAt >= 0)
            position = resumeAt;
        advanceProgress(file.pos(), file.size());
    }
    flushBytes();
    return output.trimmed();
}

void RtfTextReader::readFrom(QStringView source, qsizetype& position)
{
    resumeAt = -1;
    while (position < source.size() && resumeAt < 0) {
        if (!lastPiece && source.size() - position < lookAhead) {
            resumeAt = position;
            return;
        }
        const QChar c = source[position++];
        if (c == u'{') {
            flushBytes();
            groups.push_back(groups.back());
        } else if (c == u'}') {
            flushBytes();
            if (groups.size() > 1)
                groups.pop_back();
        } else if (c == u'\\') {
            readControl(source, position);
        } else if (c != u'\r' && c != u'\n') {
            appendRun(source, position);
        }
    }
}

bool RtfTextReader::cutShort(QStringView source, qsizetype position) const
{
    return !lastPiece && position >= source.size();
}

// The plain text from the character just read up to the next brace, backslash or line end, at once.
void RtfTextReader::appendRun(QStringView source, qsizetype& position)
{
    const qsizetype start = position - 1;
    while (position < source.size()) {
        const QChar c = source[position];
        if (c == u'{' || c == u'}' || c == u'\\' || c == u'\r' || c == u'\n')
            break;
        ++position;
    }
    pendingBytes.append(source.mid(start, position - start).toLatin1());
}

void RtfTextReader::readControl(QStringView source, qsizetype& position)
{
    // The bytes read so far take the capitals in force now; escapes in a row stay together, since one
    // character of a double-byte code page is two of them.
    if (position < source.size() && source[position] != u'\'')
        flushBytes();
    if (position < source.size() && (source[position] == u'\r' || source[position] == u'\n')) {
        // A backslash before a line end is a paragraph mark, as "\par" is.
        ++position;
        append(QString(paragraphEnd));
        return;
    }
    const qsizetype start = position - 1;
    QStringView word;
    int parameter = 0;
    RTFModule::RtfParseCommand(source, position, word, parameter);
    if (isWord(word, u"*") || isSkippedDestination(word)) {
        RTFModule::RtfIgnoreGroup(source, position);
        if (cutShort(source, position)) {
            resumeAt = start;
            return;
        }
        if (groups.size() > 1)
            groups.pop_back();
        return;
    }
    if (isWord(word, u"bin") && cutShort(source, position + std::max(0, parameter))) {
        resumeAt = start;
        return;
    }
    readWord(word, parameter, source, position);
}

// Words the reader does not know are left out, as RTF asks.
void RtfTextReader::readWord(QStringView word, int parameter, QStringView source, qsizetype& position)
{
    Group& group = groups.back();
    if (isWord(word, u"'")) {
        if (const char16_t* text = escapeText(parameter))
            append(QString::fromUtf16(text));
        else
            appendByte(static_cast<char>(parameter));
    } else if (isWord(word, u"u")) {
        append(QString(QChar(static_cast<char16_t>(parameter < 0 ? parameter + 65536 : parameter))));
        skipFallback(source, position);
    } else if (isWord(word, u"uc")) {
        group.fallbackLength = std::max(0, parameter);
    } else if (isWord(word, u"caps")) {
        group.caps = parameter != 0;
    } else if (isWord(word, u"plain")) {
        group.caps = false;
    } else if (isWord(word, u"bin")) {
        position = std::min<qsizetype>(source.size(), position + std::max(0, parameter));
    } else if (word.size() == 1 && !word.front().isLetter()) {
        const QChar symbol = word.front();
        if (symbol == u'\\' || symbol == u'{' || symbol == u'}')
            appendByte(static_cast<char>(symbol.unicode()));
        else if (symbol == u'~')
            append(QStringLiteral(" "));
        else if (symbol == u'_')
            append(QStringLiteral("-"));
    } else if (const char16_t* text = wordText(word)) {
        append(QString::fromUtf16(text));
    }
}

// The characters written after "\uN" for readers without Unicode: "\ucN" of them, each a character or
// an escape, never past the group's end.
void RtfTextReader::skipFallback(QStringView source, qsizetype& position)
{
    for (int skipped = 0; skipped < groups.back().fallbackLength && position < source.size(); ++skipped) {
        const QChar c = source[position];
        if (c == u'{' || c == u'}')
            return;
        ++position;
        if (c == u'\\') {
            QStringView word;
            int parameter = 0;
            RTFModule::RtfParseCommand(source, position, word, parameter);
        }
    }
}

void RtfTextReader::appendByte(char byte)
{
    pendingBytes.append(byte);
}

void RtfTextReader::append(const QString& text)
{
    flushBytes();
    output += groups.back().caps ? UnicodeStuff::Upper(text) : text;
}

void RtfTextReader::flushBytes()
{
    if (pendingBytes.isEmpty())
        return;
    // Plain ASCII reads the same in every code page the program reads; only the rest needs the converter.
    const bool ascii = std::all_of(pendingBytes.cbegin(), pendingBytes.cend(),
                                   [](char byte) { return static_cast<unsigned char>(byte) < 0x80; });
    const QString text = ascii ? QString::fromLatin1(pendingBytes) : encoding.decode(pendingBytes);
    pendingBytes.clear();
    output += groups.back().caps ? UnicodeStuff::Upper(text) : text;
}

void RtfTextReader::advanceProgress(qint64 position, qint64 size)
{
    if (size <= 0)
        return;
    const int due = static_cast<int>(position * progressParts / size);
    for (; progressDone < due; ++progressDone)
        progress.advanceProgress();
}

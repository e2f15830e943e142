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
// The code page is named in the file's header, at its start: this many bytes of it are searched.
constexpr qint64 headerBytes = 4 * 1024 * 1024;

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

RtfTextReader::RtfTextReader(ImportTarget& progress, qint64 pieceBytes)
    : progress(progress), pieceBytes(pieceBytes)
{}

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
    // One character per byte, so that the code page decides what the bytes above 127 are.
    encoding = UtilityModule::GetTextEncodingFromCodePage(QString::fromLatin1(file.peek(headerBytes)), 0);
    progress.beginProgress(progressParts);
    const auto statusBack = qScopeGuard([this] { progress.endProgress(); });
    groups.reset();
    pendingBytes.clear();
    output.clear();
    control = RtfPendingControl();
    skipDepth = 0;
    binaryLeft = 0;
    fallbackLeft = 0;
    progressDone = 0;
    while (true) {
        const QByteArray piece = file.read(pieceBytes);
        const bool lastPiece = piece.isEmpty() || file.atEnd();
        readPiece(QString::fromLatin1(piece));
        stopped = output.size() + pendingBytes.size() > most && !lastPiece;
        if (stopped || lastPiece)
            break;
        advanceProgress(file.pos(), file.size());
    }
    // A control word at the very end of the file ends there.
    if (!stopped && control.isOpen())
        finishControl();
    flushBytes();
    return output.trimmed();
}

// Each step goes on with what the last piece left open: a control, binary data, a skipped group or a
// fallback; or reads what comes next.
void RtfTextReader::readPiece(QStringView source)
{
    qsizetype position = 0;
    while (position < source.size()) {
        if (control.isOpen())
            readControlPart(source, position);
        else if (binaryLeft > 0)
            skipBinary(source, position);
        else if (skipDepth > 0)
            skipGroupPart(source, position);
        else if (fallbackLeft > 0)
            skipFallbackPart(source, position);
        else
            readCharacter(source, position);
    }
}

void RtfTextReader::readCharacter(QStringView source, qsizetype& position)
{
    const QChar c = source[position++];
    if (c == u'{') {
        flushBytes();
        groups.open();
    } else if (c == u'}') {
        flushBytes();
        groups.close();
    } else if (c == u'\\') {
        startControl(source, position);
    } else if (c != u'\r' && c != u'\n') {
        appendRun(source, position);
    }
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

// A control that ends inside the piece is read at once; one that may run on into the next is taken as
// the pieces come.
void RtfTextReader::startControl(QStringView source, qsizetype& position)
{
    qsizetype end = position;
    QStringView word;
    int parameter = 0;
    RTFModule::RtfParseCommand(source, end, word, parameter);
    if (end < source.size()) {
        position = end;
        endControl(word, parameter);
    } else {
        control.begin();
    }
}

void RtfTextReader::readControlPart(QStringView source, qsizetype& position)
{
    control.take(source, position);
    if (control.hasEnded())
        finishControl();
}

void RtfTextReader::finishControl()
{
    QStringView word;
    int parameter = 0;
    control.finish(word, parameter);
    endControl(word, parameter);
}

// Inside a skipped group only "\bin" counts, for the data it passes over; inside a fallback every control
// is one of its characters.
void RtfTextReader::endControl(QStringView word, int parameter)
{
    if (skipDepth > 0) {
        if (word.compare(u"bin", Qt::CaseInsensitive) == 0 && parameter > 0)
            binaryLeft = parameter;
    } else if (fallbackLeft > 0) {
        --fallbackLeft;
    } else {
        readControl(word, parameter);
    }
}

void RtfTextReader::readControl(QStringView word, int parameter)
{
    // The bytes read so far take the capitals in force now; escapes in a row stay together, since one
    // character of a double-byte code page is two of them.
    if (!isWord(word, u"'"))
        flushBytes();
    if (isWord(word, u"\r") || isWord(word, u"\n")) {
        // A backslash before a line end is a paragraph mark, as "\par" is.
        append(QString(paragraphEnd));
    } else if (isWord(word, u"*") || isSkippedDestination(word)) {
        skipDepth = 1;
    } else {
        readWord(word, parameter);
    }
}

// Words the reader does not know are left out, as RTF asks.
void RtfTextReader::readWord(QStringView word, int parameter)
{
    const RtfGroupStack::State group = groups.current();
    if (isWord(word, u"'")) {
        if (const char16_t* text = escapeText(parameter))
            append(QString::fromUtf16(text));
        else
            appendByte(static_cast<char>(parameter));
    } else if (isWord(word, u"u")) {
        append(QString(QChar(static_cast<char16_t>(parameter < 0 ? parameter + 65536 : parameter))));
        fallbackLeft = group.fallbackLength;
    } else if (isWord(word, u"uc")) {
        groups.setCurrent({group.caps, std::max(0, parameter)});
    } else if (isWord(word, u"caps")) {
        groups.setCurrent({parameter != 0, group.fallbackLength});
    } else if (isWord(word, u"plain")) {
        groups.setCurrent({false, group.fallbackLength});
    } else if (isWord(word, u"bin")) {
        binaryLeft = std::max(0, parameter);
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

void RtfTextReader::skipBinary(QStringView source, qsizetype& position)
{
    const qsizetype passed = std::min<qint64>(binaryLeft, source.size() - position);
    position += passed;
    binaryLeft -= passed;
}

// Escaped braces and the data of "\bin" never count as the group's delimiters. The group's end closes
// the reader's group its brace opened.
void RtfTextReader::skipGroupPart(QStringView source, qsizetype& position)
{
    while (position < source.size()) {
        const QChar c = source[position++];
        if (c == u'{') {
            ++skipDepth;
        } else if (c == u'}') {
            if (--skipDepth > 0)
                continue;
            groups.close();
            return;
        } else if (c == u'\\') {
            startControl(source, position);
            return;
        }
    }
}

// The characters written after "\uN" for readers without Unicode: "\ucN" of them, each a character or
// a control, never past the group's end.
void RtfTextReader::skipFallbackPart(QStringView source, qsizetype& position)
{
    const QChar c = source[position];
    if (c == u'{' || c == u'}') {
        fallbackLeft = 0;
        return;
    }
    ++position;
    if (c == u'\\')
        startControl(source, position);
    else
        --fallbackLeft;
}

void RtfTextReader::appendByte(char byte)
{
    pendingBytes.append(byte);
}

void RtfTextReader::append(const QString& text)
{
    flushBytes();
    output += groups.current().caps ? UnicodeStuff::Upper(text) : text;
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
    output += groups.current().caps ? UnicodeStuff::Upper(text) : text;
}

void RtfTextReader::advanceProgress(qint64 position, qint64 size)
{
    if (size <= 0)
        return;
    const int due = static_cast<int>(position * progressParts / size);
    for (; progressDone < due; ++progressDone)
        progress.advanceProgress();
}

/*
 * Builds an XML document by appending to one byte buffer and tracking which elements are open.
 * Open pushes the element's name, Close pops it to write the matching end tag, and the number of
 * names held sets the indentation of what follows. OpenedEnd links Open to Attribute: while the
 * buffer still ends there, the start tag can take another attribute. Names and values both pass
 * through appendEscaped, which converts them to UTF-8.
 */
#include "output/XMLStringGenerator.h"

#include "platform/RuntimeException.h"

#include <algorithm>

namespace {

const QByteArray CloseAndLine(">\n");

bool isWhiteSpace(char byte)
{
    return byte == ' ' || byte == '\t' || byte == '\n' || byte == '\r';
}

// Writes one code point as one to four bytes and returns the position after them; the caller must
// have made the room. U+00E9 takes the second branch: 0xC0 | 3 and 0x80 | 0x29 give C3 A9.
char* writeUtf8(char* out, char32_t code)
{
    if (code < 0x80) {
        *out++ = static_cast<char>(code);
    } else if (code < 0x800) {
        *out++ = static_cast<char>(0xC0 | (code >> 6));
        *out++ = static_cast<char>(0x80 | (code & 0x3F));
    } else if (code < 0x10000) {
        *out++ = static_cast<char>(0xE0 | (code >> 12));
        *out++ = static_cast<char>(0x80 | ((code >> 6) & 0x3F));
        *out++ = static_cast<char>(0x80 | (code & 0x3F));
    } else {
        *out++ = static_cast<char>(0xF0 | (code >> 18));
        *out++ = static_cast<char>(0x80 | ((code >> 12) & 0x3F));
        *out++ = static_cast<char>(0x80 | ((code >> 6) & 0x3F));
        *out++ = static_cast<char>(0x80 | (code & 0x3F));
    }
    return out;
}

char* writeText(char* out, const char* text)
{
    while (*text)
        *out++ = *text++;
    return out;
}

} // namespace

XMLStringGenerator::XMLStringGenerator(qsizetype reserve)
{
    mBuffer.reserve(reserve);
}

void XMLStringGenerator::setIndent(const QByteArray& unit)
{
    // all_of is true for an empty unit, so an empty one is accepted and turns indentation off.
    if (std::all_of(unit.begin(), unit.end(), isWhiteSpace))
        mIndent = unit;
}

void XMLStringGenerator::AddPI()
{
    // An XML declaration may stand only at the very start of a document, so this call comes before
    // any element.
    mBuffer.append("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n");
}

void XMLStringGenerator::Open(QStringView name, bool lineEnd)
{
    DoIndent(0);
    mBuffer.append('<');
    const qsizetype nameStart = mBuffer.size();
    appendName(name);
    endStartTag(lineEnd);
    ElementStack.append(mOpenNames.size());
    // The name is copied back out of the buffer as UTF-8, without the closing bytes behind it: for
    // "<a>" and a line feed in an empty buffer, 4 - 1 - 2 leaves one byte.
    mOpenNames.append(QByteArrayView(mBuffer).sliced(nameStart, OpenedEnd - nameStart - (lineEnd ? 2 : 1)));
}

void XMLStringGenerator::Attribute(QStringView name, QStringView value, bool lineEnd)
{
    // Any byte appended since the last start tag makes the lengths differ, and an attribute could
    // no longer join that tag.
    if (mBuffer.size() != OpenedEnd)
        return;
    mBuffer.chop(CloseAndLine.size());
    mBuffer.append(' ');
    appendName(name);
    mBuffer.append("=\"");
    appendEscaped(value, Escaping::Attribute);
    mBuffer.append('"');
    endStartTag(lineEnd);
}

void XMLStringGenerator::AttributeIf(QStringView name, QStringView value)
{
    if (!value.isEmpty())
        Attribute(name, value, true);
}

void XMLStringGenerator::Add(QStringView name, QStringView value)
{
    // The element is complete when Add returns, so it never enters ElementStack and needs no
    // Close.
    DoIndent(0);
    mBuffer.append('<');
    appendName(name);
    mBuffer.append('>');
    appendEscaped(value, Escaping::Text);
    mBuffer.append("</");
    appendName(name);
    mBuffer.append(CloseAndLine);
}

void XMLStringGenerator::AddIf(QStringView name, QStringView value)
{
    if (!value.isEmpty())
        Add(name, value);
}

void XMLStringGenerator::AddValue(QStringView value)
{
    appendEscaped(value, Escaping::Text);
}

void XMLStringGenerator::AddWithAttribute(QStringView name, QStringView attributeName, QStringView value)
{
    DoIndent(0);
    mBuffer.append('<');
    appendName(name);
    mBuffer.append(' ');
    appendName(attributeName);
    mBuffer.append("=\"");
    appendEscaped(value, Escaping::Attribute);
    mBuffer.append("\"/");
    mBuffer.append(CloseAndLine);
}

void XMLStringGenerator::Close(bool indent)
{
    if (ElementStack.isEmpty())
        throw RuntimeException::outOfBounds(QStringLiteral("No element is open to close."));
    // The element still counts as open here, hence the -1: with two open, the inner end tag gets
    // one unit.
    if (indent)
        DoIndent(-1);
    mBuffer.append("</");
    // Names lie end to end: with "abc" and "de" open the starts are 0 and 3, so the slice from 3
    // is "de" and truncating there leaves "abc".
    const qsizetype nameStart = ElementStack.takeLast();
    mBuffer.append(QByteArrayView(mOpenNames).sliced(nameStart));
    mOpenNames.truncate(nameStart);
    mBuffer.append(CloseAndLine);
}

void XMLStringGenerator::CloseAll()
{
    while (!ElementStack.isEmpty())
        Close(true);
}

void XMLStringGenerator::DoIndent(int delta)
{
    for (int level = openElements() + delta; level > 0; --level)
        mBuffer.append(mIndent);
}

// Names are the program's own and go out as they are.
void XMLStringGenerator::appendName(QStringView name)
{
    appendEscaped(name, Escaping::None);
}

void XMLStringGenerator::endStartTag(bool lineEnd)
{
    mBuffer.append(lineEnd ? QByteArrayView(CloseAndLine) : QByteArrayView(">"));
    OpenedEnd = mBuffer.size();
}

// UTF-16 to UTF-8 with the escapes in one pass, written straight into room made for the longest result
// (six bytes a unit, "&quot;"). A lone surrogate keeps its own three bytes rather than becoming a
// replacement character, so the parse check refuses the document instead of saving a text that silently
// differs from the script.
void XMLStringGenerator::appendEscaped(QStringView value, Escaping escaping)
{
    const qsizetype start = mBuffer.size();
    mBuffer.resize(start + value.size() * 6);
    // Taken only after the resize, which may move the buffer.
    char* const begin = mBuffer.data();
    char* out = begin + start;
    const bool escaped = escaping != Escaping::None;
    const qsizetype length = value.size();
    for (qsizetype index = 0; index < length; ++index) {
        const char16_t unit = value[index].unicode();
        if (escaped && unit == u'&') {
            out = writeText(out, "&amp;");
        } else if (escaped && unit == u'<') {
            out = writeText(out, "&lt;");
        } else if (escaped && unit == u'>') {
            out = writeText(out, "&gt;");
        } else if (escaping == Escaping::Attribute && unit == u'"') {
            out = writeText(out, "&quot;");
        } else if (QChar::isHighSurrogate(unit) && index + 1 < length &&
                   QChar::isLowSurrogate(value[index + 1].unicode())) {
            out = writeUtf8(out, QChar::surrogateToUcs4(unit, value[index + 1].unicode()));
            // Both units of the pair are used up: U+1F600 arrives as two units and leaves as four
            // bytes.
            ++index;
        } else if (escaped && (QChar::isSurrogate(unit) || unit >= 0xFFFE)) {
            // XML holds neither half of a pair alone nor U+FFFE and U+FFFF: a reader refuses the file.
        } else {
            out = writeUtf8(out, unit);
        }
    }
    // Cuts off the room the worst case left unused: "a<" reserves 12 bytes and keeps 5.
    mBuffer.truncate(out - begin);
}

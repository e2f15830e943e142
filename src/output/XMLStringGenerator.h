#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringView>

// Writes indented XML into one growing UTF-8 buffer: each start tag, end tag and one-line element on a
// line of its own, one indent unit per open element. A start tag is written whole and an attribute is
// spliced into it by cutting its last two bytes (">" and the line feed), so nothing written is ever
// copied again. Values are escaped on the way in: "&", "<", ">" everywhere and the double quote in
// attribute values; the apostrophe never. A character XML cannot hold (a lone surrogate, U+FFFE, U+FFFF)
// is left out of escaped values.
class XMLStringGenerator
{
public:
    // reserve: the bytes the document is expected to take.
    explicit XMLStringGenerator(qsizetype reserve = 0);

    // Only an empty or all-white-space unit is taken; any other text leaves the unit as it was.
    void setIndent(const QByteArray& unit);
    QByteArray Indent() const { return mIndent; }

    void AddPI();
    void Open(QStringView name, bool lineEnd);
    // Written only directly after an Open or Attribute that ended its line; dropped otherwise.
    void Attribute(QStringView name, QStringView value, bool lineEnd);
    void AttributeIf(QStringView name, QStringView value);
    // A text element on one line.
    void Add(QStringView name, QStringView value);
    void AddIf(QStringView name, QStringView value);
    // Element text, escaped, where the buffer stands.
    void AddValue(QStringView value);
    // A self-closing element with one attribute on a line of its own.
    void AddWithAttribute(QStringView name, QStringView attributeName, QStringView value);
    // With indent, the end tag stands at its start tag's depth; without, it follows inline text.
    void Close(bool indent);
    void CloseAll();

    int openElements() const { return static_cast<int>(ElementStack.size()); }
    const QByteArray& bytes() const { return mBuffer; }

private:
    enum class Escaping
    {
        None,
        Text,
        Attribute,
    };

    void DoIndent(int delta);
    void appendName(QStringView name);
    void appendEscaped(QStringView value, Escaping escaping);
    void endStartTag(bool lineEnd);

    QByteArray mBuffer;
    // The UTF-8 names of the open elements end to end, and where each starts: opening and closing the
    // elements of a long script allocates nothing.
    QByteArray mOpenNames;
    QList<qsizetype> ElementStack;
    QByteArray mIndent;
    // The buffer's length right after the last start tag or attribute; -1 before the first.
    qsizetype OpenedEnd = -1;
};

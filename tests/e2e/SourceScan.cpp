/*
 * Lists the std::function variables declared in a source tree's headers, as "file:name" entries.
 * Each header is read with its comments blanked, each std::function is followed to the bracket
 * closing its template arguments, and the text after that decides whether a variable is named
 * there. It matches text and does not parse C++.
 */
#include "SourceScan.h"

#include <QDirIterator>
#include <QFile>
#include <QRegularExpression>

namespace {

// The text with its comments blanked out, strings and characters kept.
QString withoutComments(const QString& text)
{
    QString code = text;
    enum class In
    {
        Code,
        String,
        Character,
        LineComment,
        BlockComment
    } in = In::Code;
    // Characters are overwritten in place and newlines kept, so positions and line numbers stay
    // those of the source.
    for (qsizetype i = 0; i < code.size(); ++i) {
        const QChar c = code.at(i);
        const QChar next = i + 1 < code.size() ? code.at(i + 1) : QChar();
        switch (in) {
        case In::Code:
            if (c == u'"')
                in = In::String;
            else if (c == u'\'')
                in = In::Character;
            else if (c == u'/' && next == u'/')
                in = In::LineComment;
            else if (c == u'/' && next == u'*')
                in = In::BlockComment;
            break;
        case In::String:
        case In::Character:
            // The character after a backslash is skipped, so an escaped quote does not end the
            // literal.
            if (c == u'\\')
                ++i;
            else if (c == (in == In::String ? u'"' : u'\''))
                in = In::Code;
            break;
        case In::LineComment:
            if (c == u'\n')
                in = In::Code;
            else
                code[i] = u' ';
            break;
        case In::BlockComment:
            if (c == u'*' && next == u'/') {
                code[i] = code[i + 1] = u' ';
                // Stepping over the closing slash keeps it from being read as the start of another
                // comment.
                ++i;
                in = In::Code;
            } else if (c != u'\n') {
                code[i] = u' ';
            }
            break;
        }
    }
    return code;
}

// The position just after the bracket that closes the one at `at`, or -1.
qsizetype closing(const QString& code, qsizetype at, QChar open, QChar close)
{
    // In <void(QList<int>)> the depth runs 1, 2, 1, 0, so the inner bracket does not end the
    // search.
    int depth = 0;
    for (qsizetype i = at; i < code.size(); ++i) {
        if (code.at(i) == u'"') {
            for (++i; i < code.size() && code.at(i) != u'"'; ++i)
                if (code.at(i) == u'\\')
                    ++i;
            continue;
        }
        if (code.at(i) == open)
            ++depth;
        else if (code.at(i) == close && --depth == 0)
            return i + 1;
    }
    return -1;
}

// A file that cannot be opened reads as empty text and so adds no hooks.
QString readCode(const QString& path)
{
    QFile source(path);
    return source.open(QIODevice::ReadOnly) ? withoutComments(QString::fromUtf8(source.readAll()))
                                            : QString();
}

} // namespace

QStringList hookDeclarations(const QString& sourceRoot)
{
    static const QRegularExpression function(QStringLiteral(R"(std::function\s*<)"));
    // The name must be followed by a semicolon, an equals sign or a brace, which leaves out
    // parameters and functions returning a std::function.
    static const QRegularExpression declared(QStringLiteral(R"(^\s*(\w+)\s*(?:;|=|\{))"));
    QStringList hooks;
    QDirIterator files(sourceRoot, {QStringLiteral("*.h")}, QDir::Files, QDirIterator::Subdirectories);
    while (files.hasNext()) {
        const QString path = files.next();
        // The extra 1 drops the separator, so the root has to come without a trailing slash.
        const QString file = path.mid(sourceRoot.size() + 1);
        const QString code = readCode(path);
        for (const auto& match : function.globalMatch(code)) {
            // The pattern ends with the opening bracket, so the match's last character is where
            // counting starts.
            const qsizetype end = closing(code, match.capturedEnd() - 1, u'<', u'>');
            if (end < 0)
                continue;
            const auto name = declared.match(code.mid(end, 200));
            if (name.hasMatch())
                hooks << file + QLatin1Char(':') + name.captured(1);
        }
    }
    return hooks;
}

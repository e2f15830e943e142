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

// The call's first argument: from the bracket after the template arguments to the first comma or
// bracket that closes it at its own depth.
QString firstArgument(const QString& code, qsizetype templateStart)
{
    const qsizetype templateEnd = closing(code, templateStart, u'<', u'>');
    const qsizetype open = templateEnd < 0 ? -1 : code.indexOf(u'(', templateEnd);
    if (open < 0)
        return {};
    int depth = 0;
    for (qsizetype i = open + 1; i < code.size(); ++i) {
        const QChar c = code.at(i);
        if (c == u'"') {
            for (++i; i < code.size() && code.at(i) != u'"'; ++i)
                if (code.at(i) == u'\\')
                    ++i;
        } else if (c == u'(') {
            ++depth;
        } else if ((c == u',' || c == u')') && depth == 0) {
            return code.mid(open + 1, i - open - 1).trimmed();
        } else if (c == u')') {
            --depth;
        }
    }
    return {};
}

QStringList literalsIn(const QString& text)
{
    static const QRegularExpression literal(QStringLiteral(R"re("((?:[^"\\]|\\.)*)")re"));
    QStringList found;
    for (const auto& match : literal.globalMatch(text))
        found << match.captured(1);
    return found;
}

// A dotted name that is not a file name ("bold.gif", "registerscript.aspx").
bool looksLikeServiceName(const QString& text)
{
    static const QRegularExpression dotted(QStringLiteral(R"(^[A-Za-z_]\w*(\.[A-Za-z_]\w*)+$)"));
    static const QRegularExpression fileName(
        QStringLiteral(R"(\.(gif|png|jpg|bmp|aspx|dat|txt|log|dic|ths|slp|pdf|rtf|html|fdx|wav|xml)$)"));
    return dotted.match(text).hasMatch() && !fileName.match(text).hasMatch();
}

// Trail texts name methods too, but nobody calls them.
QString withoutTrails(const QString& code)
{
    static const QRegularExpression trail(QStringLiteral(
        R"re(with(?:Stack)?Trail\s*\(\s*(?:QStringLiteral|QLatin1String|u)?\s*\(?\s*"[^"]*")re"));
    QString stripped = code;
    stripped.replace(trail, QStringLiteral("withTrail("));
    return stripped;
}

QString readCode(const QString& path)
{
    QFile source(path);
    return source.open(QIODevice::ReadOnly) ? withoutComments(QString::fromUtf8(source.readAll()))
                                            : QString();
}

} // namespace

ServiceCallScan ServiceCallScan::of(const QString& sourceRoot)
{
    static const QRegularExpression call(QStringLiteral(R"((\w+)\s*(?:\.|->)\s*call\s*<)"));
    ServiceCallScan scan;
    QDirIterator files(sourceRoot, {QStringLiteral("*.cpp"), QStringLiteral("*.h")}, QDir::Files,
                       QDirIterator::Subdirectories);
    while (files.hasNext()) {
        const QString path = files.next();
        const QString file = path.mid(sourceRoot.size() + 1);
        const QString code = readCode(path);
        bool computed = false;
        for (const auto& match : call.globalMatch(code)) {
            const QString table = match.captured(1);
            if (table == QLatin1String("handlers"))
                continue;
            const QString argument = firstArgument(code, match.capturedEnd() - 1);
            const QStringList names = literalsIn(argument);
            if (table != QLatin1String("services") || argument.contains(u'+')) {
                scan.unread << file + QStringLiteral(": ") + match.captured(0) + argument;
                continue;
            }
            if (names.isEmpty())
                computed = true;
            for (const QString& name : names)
                scan.called[name] << file;
        }
        if (!computed)
            continue;
        for (const QString& text : literalsIn(withoutTrails(code)))
            if (looksLikeServiceName(text) && !scan.called.value(text).contains(file))
                scan.called[text] << file;
    }
    return scan;
}

QStringList hookDeclarations(const QString& sourceRoot)
{
    static const QRegularExpression function(QStringLiteral(R"(std::function\s*<)"));
    static const QRegularExpression declared(QStringLiteral(R"(^\s*(\w+)\s*(?:;|=|\{))"));
    QStringList hooks;
    QDirIterator files(sourceRoot, {QStringLiteral("*.h")}, QDir::Files, QDirIterator::Subdirectories);
    while (files.hasNext()) {
        const QString path = files.next();
        const QString file = path.mid(sourceRoot.size() + 1);
        const QString code = readCode(path);
        for (const auto& match : function.globalMatch(code)) {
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

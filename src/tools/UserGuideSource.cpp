/*
 * Turns the marked-up text into chapters in a single pass, line by line and without looking ahead.
 * Each line is trimmed, sorted by its opening characters and has its placeholders filled in from
 * the menus before it is stored. Besides the chapters read so far, the only state carried between
 * lines is a pointer to the block that a plain line would continue. The first failure ends the
 * read and names its line, counted from 1.
 */
#include "tools/UserGuideSource.h"

#include "platform/RuntimeException.h"
#include "tools/MenuShortcuts.h"

#include <QRegularExpression>
#include <QStringList>

namespace {

using Kind = UserGuideSource::Kind;

RuntimeException lineFailure(int lineNumber, const QString& why)
{
    return RuntimeException::invalidArgument(QStringLiteral("Line %1: %2").arg(lineNumber).arg(why));
}

QString expand(const QString& text, const MenuShortcuts& menus, int lineNumber)
{
    static const QRegularExpression placeholder(QStringLiteral("\\{(menu|key):([A-Za-z0-9]+)\\}"));
    QString expanded;
    qsizetype done = 0;
    // Matches are found in the original text, so a caption or shortcut put in is not itself
    // searched for placeholders.
    for (const QRegularExpressionMatch& match : placeholder.globalMatch(text)) {
        expanded += text.mid(done, match.capturedStart() - done);
        try {
            const MenuShortcuts::Entry& item = menus.item(match.captured(2));
            if (match.captured(1) == QLatin1String("menu")) {
                expanded += item.path;
            } else if (item.shortcut.isEmpty()) {
                throw lineFailure(lineNumber, QStringLiteral("\"%1\" has no shortcut.").arg(item.path));
            } else {
                expanded += item.shortcut;
            }
        } catch (RuntimeException& failure) {
            // The lookup knows the missing name but not the line, so its failure is thrown anew
            // with the number. The failure about an absent shortcut, thrown in the same try,
            // already has one and passes on unchanged.
            if (failure.kind() == RuntimeException::Kind::KeyNotFound)
                throw lineFailure(lineNumber, failure.Message);
            throw;
        }
        done = match.capturedEnd();
    }
    expanded += text.mid(done);
    // A brace still here belongs to something the pattern did not match, such as "{menu:}" or a
    // placeholder split over two lines, since each line is expanded by itself.
    if (expanded.contains(QLatin1Char('{')))
        throw lineFailure(lineNumber, QStringLiteral("\"{\" starts no {menu:Item} or {key:Item}."));
    return expanded;
}

class Reader
{
public:
    explicit Reader(const MenuShortcuts& menus) : mMenus(menus) {}

    void readLine(const QString& raw, int lineNumber)
    {
        const QString line = raw.trimmed();
        if (line.isEmpty()) {
            mOpen = nullptr;
            return;
        }
        if (line.startsWith(QLatin1String("# "))) {
            mChapters.append({expand(line.mid(2).trimmed(), mMenus, lineNumber), {}});
            mOpen = nullptr;
            return;
        }
        if (mChapters.isEmpty())
            throw lineFailure(lineNumber, QStringLiteral("text before the first chapter."));
        if (line.startsWith(QLatin1String("## ")))
            closed(Kind::Heading, line.mid(3), lineNumber);
        else if (line == QLatin1String("[shortcuts]"))
            closed(Kind::ShortcutTable, QString(), lineNumber);
        else if (line.startsWith(QLatin1String("- ")))
            open(Kind::ListItem, line.mid(2), lineNumber);
        else if (mOpen)
            mOpen->text += QLatin1Char(' ') + expand(line, mMenus, lineNumber);
        else
            open(Kind::Paragraph, line, lineNumber);
    }

    QList<UserGuideSource::Chapter> chapters() const { return mChapters; }

private:
    // A block that no following line continues.
    void closed(Kind kind, const QString& text, int lineNumber)
    {
        mChapters.last().blocks.append({kind, expand(text.trimmed(), mMenus, lineNumber)});
        mOpen = nullptr;
    }
    void open(Kind kind, const QString& text, int lineNumber)
    {
        closed(kind, text, lineNumber);
        // Taken after the append, which may move the blocks. The pointer stays good because
        // whatever adds a block or chapter later resets it first or straight afterwards.
        mOpen = &mChapters.last().blocks.last();
    }

    const MenuShortcuts& mMenus;
    QList<UserGuideSource::Chapter> mChapters;
    UserGuideSource::Block* mOpen = nullptr;
};

} // namespace

QList<UserGuideSource::Chapter> UserGuideSource::read(const QString& text, const MenuShortcuts& menus)
{
    Reader reader(menus);
    const QStringList lines = text.split(QLatin1Char('\n'));
    for (int i = 0; i < lines.size(); ++i)
        reader.readLine(lines.at(i), i + 1);
    return reader.chapters();
}

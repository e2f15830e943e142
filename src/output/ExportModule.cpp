/*
 * Keeps style strings in step with the text they describe. A style string is cut at "¬", the
 * number before the first "|" is read as a position, and the records that survive are written back
 * in the same form. Trimming works in place on text and style together, while shifting and cutting
 * build a new string and leave their argument as it was.
 */
#include "output/ExportModule.h"

#include "platform/FailureTrail.h"

namespace {

const QChar recordEnd(0x00AC);
const QChar carriageReturn(13);

// Drops the last "¬"-ended record, its "¬" included.
void chopLastRecord(QString& style)
{
    if (style.isEmpty())
        return;
    const qsizetype end = style.endsWith(recordEnd) ? style.size() - 1 : style.size();
    // In "1|a¬5|b¬" end is 7, the search from 6 finds the "¬" at 3, and cutting to 4 leaves
    // "1|a¬".
    const qsizetype previous = style.lastIndexOf(recordEnd, end - 1);
    style.truncate(previous < 0 ? 0 : previous + 1);
}

} // namespace

namespace ExportModule {

void chopLastBreak(QString& text, QString& style, int count)
{
    withTrail("ExportModule.chopLastBreak", [&] {
        int removed = 0;
        while (text.endsWith(carriageReturn) && (count <= 0 || removed < count)) {
            text.chop(1);
            chopLastRecord(style);
            ++removed;
        }
    });
}

QString getStyle(const QString& style, int offset, int after)
{
    return withTrail("ExportModule.getStyle", [&] {
        QString rebuilt;
        rebuilt.reserve(style.size() + 16);
        for (const QStringView record : QStringView(style).split(recordEnd, Qt::SkipEmptyParts)) {
            const qsizetype bar = record.indexOf(QLatin1Char('|'));
            const QStringView number = bar < 0 ? record : record.left(bar);
            int position = number.toInt();
            // The comparison is strict: with offset 3 and after 10, position 10 stays and 11
            // becomes 14.
            if (position > after)
                position += offset;
            rebuilt += QString::number(position);
            rebuilt += QLatin1Char('|');
            if (bar >= 0)
                rebuilt += record.mid(bar + 1);
            rebuilt += recordEnd;
        }
        return rebuilt;
    });
}

QString chopStyle(const QString& style, int cutPos)
{
    return withTrail("ExportModule.chopStyle", [&] {
        QString kept;
        for (const QStringView record : QStringView(style).split(recordEnd, Qt::SkipEmptyParts)) {
            const QList<QStringView> parts = record.split(QLatin1Char('|'));
            const int position = parts.at(0).toInt();
            if (position > cutPos)
                continue;
            kept += QString::number(position);
            kept += QLatin1Char('|');
            // Only the field after the first bar survives, so "4|a|b" comes back as "4|a¬",
            // whereas getStyle keeps everything behind that bar.
            if (parts.size() > 1)
                kept += parts.at(1);
            kept += recordEnd;
        }
        return kept;
    });
}

} // namespace ExportModule

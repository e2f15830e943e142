#pragma once

#include "output/SpotlightCollector.h"

#include <QList>
#include <QString>

// Steps written as the editor stores them: paragraphs joined by Chr(13), each paragraph's element on the
// record of the break before it (position 1 for the first).
namespace SpotlightScript {

enum Element
{
    General = 0,
    Heading = 1,
    Action = 2,
    Cue = 3,
    Paren = 4,
    Speech = 5
};

struct Paragraph
{
    int element;
    QString text;
};

// A flag row of 27 characters with the element digit and the break flag in their places.
inline QString flags(int element, bool isBreak = true)
{
    return QStringLiteral("0000000000000") + QString::number(element) + (isBreak ? u'1' : u'0') +
           QStringLiteral("000000000000");
}

inline QString record(int position, int element, bool isBreak = true)
{
    return QString::number(position) + u'|' + flags(element, isBreak) + QChar(0xAC);
}

inline SpotlightRow step(const QString& title, const QList<Paragraph>& paragraphs)
{
    SpotlightRow row{title, {}, {}};
    for (const Paragraph& paragraph : paragraphs) {
        const int position = row.script.isEmpty() ? 1 : static_cast<int>(row.script.size());
        row.style += record(position, paragraph.element);
        row.script += paragraph.text + QChar(13);
    }
    row.script.chop(1);
    return row;
}

// Fixed measures: 15 pixels a line; a text holding "<3>" is three lines high.
inline SpotlightMetrics fixedMetrics()
{
    return {[] { return 15; },
            [](const QString& text, int) { return text.contains(QLatin1String("<3>")) ? 45 : 15; }};
}

} // namespace SpotlightScript

#pragma once

#include "app/charProps.h"
#include "platform/Dictionary.h"

#include <QColor>
#include <QList>
#include <QMap>
#include <QString>
#include <QVariant>

class Listbox;

// The styled text of one print or export run: one format record per character, record 0 a blank that
// describes no character, so that record k belongs to character k counted from 1. Text and records only
// grow and shrink at the end, which keeps the positions handed out while gathering valid.
struct GatheredText
{
    QString text;
    QList<charProps> props{charProps{}};
    // The last valid position, set by the back end before it lays the text out.
    int propsCount = 0;

    // Positions at which a heading's colour band ends, in order of first arrival.
    QList<int> stepEndPos;
    QList<int> contentStartPos;
    // The first character of each heading line and the colour of its band (white for none).
    QMap<int, QColor> stepColorDict;
    int stepFound = 0;

    // The style of the current step title: "1" or "", the colour as nine digits or "".
    QString boldValue;
    QString italicValue;
    QString underlineValue;
    QString colorValue;

    // The paragraph format the next inserted break carries.
    QString nextElement = QStringLiteral("0");
    QString nextAlignment = QStringLiteral("0");
    QString nextLineSpacing = QStringLiteral("0");
    QString nextSpaceBefore = QStringLiteral("0");
    QString nextLM = QStringLiteral("0.00");
    QString nextRM = QStringLiteral("0.00");

    // The report kind and the wizard's options: a key is on when present; "color" is always present and
    // holds the custom title colour.
    QString action;
    Dictionary<QVariant> options;

    QString headerText;
    QString headerStyle;
    QString footerText;
    QString footerStyle;

    bool option(const char* key) const { return options.HasKey(QLatin1String(key)); }
    int upperBound() const { return static_cast<int>(props.size()) - 1; }

    // The run's start: no text, the blank record 0 alone, no step bookkeeping.
    void clear();
    // Appends text with one record per character decoded from its style string. A record starting past
    // the end of text fails out of bounds before anything is appended.
    void setProps(const QString& piece, const QString& style);
    // Removes every trailing Chr(13) with its record, so the text never ends in empty paragraphs; the count
    // is the back end's and stays.
    void chopPropsBreak();
    void addStepEnd(int pos);

    // A list row's title format values from the options and, when own, the cell's first record.
    void resetStyle(const Listbox& list, int row, int column, bool own);
    // The style string with the title format values forced where the Booleans say.
    QString parseStyle(const QString& style, bool forceBold, bool forceUnderline, bool forceColor) const;
};

#pragma once

#include "app/charProps.h"
#include "editor/TextOpening.h"
#include "platform/Dictionary.h"

#include <QColor>
#include <QList>
#include <QMap>
#include <QString>
#include <QStringList>
#include <QVariant>

class Listbox;

// The styled text of one print or export run: one format record per character, record 0 a blank that
// describes no character (or keeps an emptied first paragraph's format, opensWithEmptiedParagraph), so
// that record k belongs to character k counted from 1. Text and records only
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

    // Where PowerView blocks and sub-blocks start, by 0-based step row, with their names; and every block
    // and sub-block as name, TAB, nine colour digits, in list order. setPVDicts rebuilds them from the
    // PowerView list before every print and export (GatheredTextPowerView.cpp); clear leaves them.
    QMap<int, QString> PVParentDict;
    QMap<int, QString> PVSubDict;
    QStringList PVArray;
    void setPVDicts();

    // How a text opens, over any text and its records, for the layouts that hold them apart: record 0
    // keeps the format of a first paragraph an edit emptied, as a step's stored form keeps it.
    static TextOpening textOpening(const QString& text, const QList<charProps>& props);
    TextOpening textOpening() const { return textOpening(text, props); }
    static bool opensWithEmptiedParagraph(const QString& text, const QList<charProps>& props)
    {
        return textOpening(text, props).opensWithEmptiedParagraph();
    }
    bool opensWithEmptiedParagraph() const { return textOpening().opensWithEmptiedParagraph(); }
    static bool opensWithSharedBreak(const QString& text, const QList<charProps>& props)
    {
        return textOpening(text, props).opensWithSharedBreak();
    }
    bool opensWithSharedBreak() const { return textOpening().opensWithSharedBreak(); }
    int lineFormatRecord(int lineStart, int paragraphBreak) const
    {
        return textOpening().lineFormatRecord(lineStart, paragraphBreak);
    }
    // Whether the record formats a paragraph: a record of the text, or record 0 while it keeps the
    // emptied first paragraph's format.
    bool holdsParagraphFormat(int record) const
    {
        return record <= upperBound() && (record >= 1 || (record == 0 && opensWithEmptiedParagraph()));
    }

    // The paragraph format kept on the run's record that formats a paragraph (a break, for the paragraph
    // after it, or the record that formats the first). A walk over another list of records (the header and
    // footer's, the title page's) reads them with paragraphFormatKeptOn, as this does; a walk that stands
    // on a break reads it once for the paragraph.
    const CharFormats::Entry& paragraphFormatOn(int formatRecord) const
    {
        return paragraphFormatKeptOn(props.at(formatRecord));
    }

    bool option(const char* key) const { return options.HasKey(QLatin1String(key)); }
    bool isScript() const { return action.compare(QLatin1String("Script"), Qt::CaseInsensitive) == 0; }
    int upperBound() const { return static_cast<int>(props.size()) - 1; }

    // The run's start: no text, the blank record 0 alone, no step bookkeeping.
    void clear();
    // The blank record 0 alone, the room of the records kept for the next run.
    void clearProps();
    // Appends text with one record per character decoded from its style string. A record starting past
    // the end of text fails out of bounds before anything is appended.
    void setProps(const QString& piece, const QString& style);
    // Removes every trailing Chr(13) with its record, so the text never ends in empty paragraphs; the count
    // is the back end's and stays.
    void chopPropsBreak();
    void addStepEnd(int pos);
    // A piece that begins with a break after a text that ends with one would leave an empty paragraph:
    // the text's last break gives way to the piece's.
    void dropDoubledBreak(const QString& piece);
    // A step text that begins with a break opens with an empty paragraph. A script keeps it, as the full
    // script shows and numbers it, in the format that the break before it carries; in other reports the
    // doubled break gives way.
    void joinStepText(const QString& piece);
    // Removes the text's last Chr(13), when it ends with one, with its record.
    void dropEndingBreak();

    // The gatherers' own break records (GatheredTextRecords.cpp): a bold heading's first record, a plain
    // break, a break carrying the next paragraph's format with the given element, a step number's record
    // in the current title style.
    static QString headingRecord();
    static QString plainBreakRecord(int position);
    QString nextParagraphRecord(int position, const QString& element) const;
    QString numberLabelRecord() const;

    // The paragraph format the next inserted break carries (GatheredTextBreaks.cpp): neutral, or the
    // first paragraph of the first non-empty step text in rows first to last of the step list, every row
    // counting whether ticked or not.
    void resetBreakProps();
    void setBreakProps(int first, int column, int last);

    // A row's title style from the options and, when own, the title's first record
    // (GatheredTextRowStyle.cpp); the style string with the forced bold, underline and colour in every
    // record.
    void resetStyle(const Listbox& list, int row, int column, bool own);
    QString parseStyle(const QString& style, bool forceBold, bool forceUnderline, bool forceColor) const;
};

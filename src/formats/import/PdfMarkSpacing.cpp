#include "formats/import/PdfMarkSpacing.h"

namespace {

// The marks the wrap breaks after as it does at a space. A hyphen after a letter breaks a word wherever
// it stands, which is read on its own; a dash of hyphens is set tight or apart as the writer sets it.
bool isBreakMark(QChar c)
{
    return QStringLiteral(",;:!?.-").contains(c);
}

QChar classOf(QChar c)
{
    return c.isDigit() ? u'9' : c.isUpper() ? u'A' : u'a';
}

// The shape of the marks in text from start to end, between the word before them, which ends at start,
// and the character after them: the classes of the word's last character and of the one after, the marks
// themselves, and whether the word is a single character, as an initial is ("U.S." against "INT. HOUSE"),
// and then whether marks stand before it too: the writer who sets "a.m" tight sets "a.m. and" apart.
QString shapeOf(const QString& text, qsizetype start, qsizetype end, QChar after)
{
    const QChar before = text.at(start - 1);
    const bool single = start == 1 || !text.at(start - 2).isLetterOrNumber();
    const bool afterMarks = single && start >= 2 && isBreakMark(text.at(start - 2));
    const QString word = afterMarks ? QStringLiteral("2") : single ? QStringLiteral("1") : QString();
    return classOf(before) + word + text.mid(start, end - start) + classOf(after);
}

// Where the run of marks ending at end (exclusive) starts; end when none does or no word stands before it.
qsizetype marksStart(const QString& text, qsizetype end)
{
    qsizetype start = end;
    while (start > 0 && isBreakMark(text.at(start - 1)))
        --start;
    return start > 0 && text.at(start - 1).isLetterOrNumber() ? start : end;
}

} // namespace

void PdfMarkSpacing::note(const QString& lineText)
{
    const QString text = lineText.trimmed();
    for (qsizetype end = 1; end < text.size(); ++end) {
        if (!isBreakMark(text.at(end - 1)) || isBreakMark(text.at(end)))
            continue;
        const qsizetype start = marksStart(text, end);
        if (start == end)
            continue;
        if (text.at(end).isLetterOrNumber())
            ++mTight[shapeOf(text, start, end, text.at(end))];
        else if (text.at(end) == u' ' && end + 1 < text.size() && text.at(end + 1).isLetterOrNumber())
            ++mSpaced[shapeOf(text, start, end, text.at(end + 1))];
    }
}

void PdfMarkSpacing::noteWordMovedWhole()
{
    mWrapsAtSpacesOnly = true;
}

bool PdfMarkSpacing::setsTight(const QString& above, const QString& below) const
{
    if (mWrapsAtSpacesOnly)
        return false;
    const QString text = above.trimmed();
    const qsizetype start = marksStart(text, text.size());
    if (start == text.size() || below.isEmpty() || !below.front().isLetterOrNumber())
        return false;
    const QString shape = shapeOf(text, start, text.size(), below.front());
    const int spacedCount = mSpaced.value(shape);
    // A stop or a colon between two digits sets a number or a time of day.
    const bool number = shape.front() == u'9' && shape.back() == u'9' &&
                        (shape.contains(u'.') || shape.contains(u':')) && start + 1 == text.size();
    return mTight.value(shape) > spacedCount || (number && spacedCount == 0);
}

qsizetype PdfMarkSpacing::tightPieceLength(const QString& lineText)
{
    const QString text = lineText.trimmed();
    const qsizetype space = text.indexOf(u' ');
    const qsizetype word = space < 0 ? text.size() : space;
    for (qsizetype start = 1; start < word; ++start) {
        if (!isBreakMark(text.at(start)) || !text.at(start - 1).isLetterOrNumber())
            continue;
        qsizetype end = start;
        while (end < word && isBreakMark(text.at(end)))
            ++end;
        const bool hyphens = text.mid(start, end - start).count(u'-') == end - start;
        if (end < word && text.at(end).isLetterOrNumber() && !hyphens)
            return end;
        start = end;
    }
    return 0;
}

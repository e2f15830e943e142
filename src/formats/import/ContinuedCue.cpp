/*
 * Compares the text's last eight characters with the mark, so white space after the mark makes the
 * test fail.
 */
#include "formats/import/ContinuedCue.h"

namespace ContinuedCue {

bool endsText(const QString& text)
{
    static const QString mark = QStringLiteral("(CONT'D)");
    if (text.size() < mark.size())
        return false;
    QString end = text.right(mark.size());
    end.replace(QChar(0x2019), u'\'');
    return end.compare(mark, Qt::CaseInsensitive) == 0;
}

} // namespace ContinuedCue

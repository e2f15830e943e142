/*
 * Turns a short styled text, such as a header, footer or title page, into RTF. addText resets the
 * run's style, lets setProps lay one format record per character, then walks the text once. For
 * each character it gathers the control words that changed, writes them, then the escaped
 * character. The RTFRun carries the code page, colour table and last written format between steps.
 */
#include "output/RTFModule.h"

#include "app/charProps.h"
#include "output/ExportModule.h"
#include "output/RtfRunWords.h"
#include "platform/FailureTrail.h"

namespace RTFModule {

namespace {

const QString pageNumberField = QStringLiteral("\\chpgn");

int textIndent(const QString& margin, int pageMargin)
{
    // Only the exact text "0.00" means no indent. With a page margin of 1440, "0.00" gives 0 and
    // "1.50" gives 2160 - 1440 = 720.
    return margin == QLatin1String("0.00") ? 0 : RtfRunWords::indent(margin, pageMargin);
}

void addParagraphWords(QString& words, const charProps& record, bool noParagraphBreaks, const RTFRun& run,
                       RtfRunWords& runs)
{
    const CharFormats::Entry& format = paragraphFormatKeptOn(record);
    if (!noParagraphBreaks) {
        // The break comes first, so that the words after it describe the paragraph it opens.
        if (record.isLineBreak)
            words += QLatin1String("\\par");
        words += QLatin1String("\\li") + QString::number(textIndent(format.LM, run.LeftMargin));
        words += QLatin1String("\\ri") + QString::number(textIndent(format.RM, run.RightMargin));
    }
    RtfRunWords::addAlignment(words, format.alignment);
    runs.addSpacing(words, format);
}

// The page-number field a header or footer carries passes through as a control word; every other
// backslash is text. Answers the UTF-16 units written for.
qsizetype appendTextCharacter(QString& out, QStringView text, qsizetype at, RtfCodePage& page)
{
    const QChar c = text[at];
    if (c == u'{')
        out += QLatin1String("\\{");
    else if (c == u'}')
        out += QLatin1String("\\}");
    else if (c == u'\\')
        out += text.mid(at, pageNumberField.size()) == pageNumberField ? QStringLiteral("\\")
                                                                       : QStringLiteral("\\\\");
    else
        return page.append(out, text, at);
    return 1;
}

} // namespace

QString addText(RTFRun& run, const QString& text, const QString& style, bool noParagraphBreaks)
{
    return withTrail("RTFModule.addText", [&] {
        resetStyle(run);
        // An empty header or title page still carries its field's style record at 1, which no character
        // holds: there is nothing to decode.
        if (text.isEmpty())
            return QString();
        QList<charProps> props;
        setProps(text, style, props, QStringView(&paragraphBreak, 1), QString(), QString());
        RtfRunWords runs(run);
        QString out;
        QString words;
        for (qsizetype i = 0; i < text.size();) {
            // Records count from 1 and the text from 0, hence i + 1. A surrogate pair uses the
            // record of its first unit.
            const charProps& record = props.at(i + 1);
            if (record.isLineBreak || i == 0)
                addParagraphWords(words, record, noParagraphBreaks, run, runs);
            runs.addRun(words, record);
            if (!words.isEmpty()) {
                out += words;
                // The space ends the last control word; without it "\b" before "old" would read as
                // "\bold".
                out += u' ';
                words.clear();
            }
            // A break writes no character of its own; its paragraph words stand for it.
            const qsizetype units = record.isLineBreak ? 1 : appendTextCharacter(out, text, i, run.codePage);
            runs.remember(record);
            i += units;
        }
        return out;
    });
}

} // namespace RTFModule

#include "output/RTFModule.h"

#include "editor/CharacterStyle.h"
#include "editor/StylePlaces.h"
#include "platform/RuntimeException.h"

namespace RTFModule {

namespace {

constexpr int flagCount = 27;

void fillRunningStyle(QList<charProps>& props, int from, int to, const CharacterStyle& running)
{
    for (int k = from; k <= to; ++k)
        if (!running.matches(props[k]))
            running.applyTo(props[k]);
}

} // namespace

void resetStyle(RTFRun& run)
{
    run.oldTextColor = 0;
    run.oldBold = false;
    run.oldItalic = false;
    run.oldUnderline = false;
    run.oldStrikeOut = false;
}

void setProps(QStringView text, const QString& style, QList<charProps>& props, QStringView lineBreaks,
              const QString& initialLM, const QString& initialRM)
{
    const int first = static_cast<int>(props.size());
    const int n = static_cast<int>(text.size());
    props.resize(first + 1 + n);
    for (int k = 0; k <= n; ++k) {
        charProps& record = props[first + k];
        record.isLineBreak = k > 0 && lineBreaks.contains(text[k - 1]);
        record.setLM(initialLM);
        record.setRM(initialRM);
    }
    CharacterStyle running;
    int last = 0;
    for (const StyleRecord& record : readStyleRecords(style)) {
        if (record.flags.size() < flagCount)
            continue;
        const int p = record.position;
        if (p < 0 || p > n)
            throw RuntimeException::outOfBounds(QStringLiteral("style record at %1 of %2").arg(p).arg(n));
        fillRunningStyle(props, first + last + 1, first + p - 1, running);
        last = p;
        charProps& target = props[first + p];
        const FlagRow flags(record.flags);
        if (p == 1 || !target.isLineBreak)
            running = flags.style();
        if (p == 1 || target.isLineBreak) {
            flags.style().applyTo(target);
            flags.paragraphTo(target);
        } else {
            running.applyTo(target);
        }
    }
    if (last > 0 && last < n)
        fillRunningStyle(props, first + last + 1, first + n, running);
}

} // namespace RTFModule

#include "editor/CanvasFieldModel.h"
#include "editor/LineWrapper.h"
#include "platform/FailureTrail.h"

void CanvasFieldModel::wrapText(const QString& editKind, bool cacheCheck, int editPosition)
{
    withTrail("CanvasField.WrapText", [&] {
        layOut(editPosition, 0);
        if (cacheCheck && firstline <= currentline && currentline <= lastline)
            checkLineCache(editKind);
    });
}

void CanvasFieldModel::wrapAfterLine(int editedLine)
{
    withTrail("CanvasField.WrapText",
              [&] { layOut(0, Pages >= 1 ? pageStartOf(std::max(editedLine - 1, 1)) : 0); });
}

void CanvasFieldModel::layOut(int editPosition, int firstLine)
{
    LineWrapper pass(*this, editPosition, firstLine);
    const bool stoppedEarly = pass.run();
    // An early stop trusts the old tail of the tables; when that tail does not add up, lay out the whole
    // text rather than leave a layout the caret and the drawing cannot rely on.
    if (stoppedEarly && !pass.tablesAddUp()) {
        ++wrapFallbacks;
        Pages = 0;
        LineWrapper(*this, textLength()).run();
    }
    linesLaidOut();
}

void CanvasFieldModel::updateWrap()
{
    withTrail("CanvasField.updateWrap", [&] {
        updateWrapPos = 0;
        wrapText(QString(), false, textLength());
    });
}

double CanvasFieldModel::wideWidth(const QString& character, int style)
{
    const char32_t code = character.size() == 2 ? QChar::surrogateToUcs4(character[0], character[1])
                                                : character.at(0).unicode();
    const quint64 key = quint64(style) << 32 | code;
    if (const auto it = wideWidths.constFind(key); it != wideWidths.constEnd())
        return *it;
    double measured = WrapregWidths.value('M');
    if (measureWideCharacter)
        measured = measureWideCharacter(character, style);
    wideWidths.insert(key, measured);
    return measured;
}

void CanvasFieldModel::checkLineCache(const QString& editKind)
{
    const int current = currentline;
    if (!oldLineProps.contains(current))
        return;
    const bool adding = editKind == QLatin1String("add");
    if (adding && charPos >= 2) {
        lineProps& cached = *oldLineProps[current];
        if (!cached.props.isEmpty() && !cached.props.last().isLineBreak) {
            const charProps& last = cached.props.last();
            charProps lineEnd;
            lineEnd.setAlignment(last.alignment());
            lineEnd.setElement(last.element());
            applyPlainStyle(lineEnd);
            lineEnd.isLineBreak = true;
            lineEnd.setSpacebefore(last.spacebefore());
            lineEnd.setLinespacing(last.linespacing());
            lineEnd.setLM(last.LM());
            lineEnd.setRM(last.RM());
            cached.props.append(lineEnd);
            cached.text += QChar(13);
        }
    }
    // Where each cached line moves: -1 drops it.
    const auto moved = [&](int k) {
        if (adding)
            return k <= current ? k : k + 1;
        if (editKind == QLatin1String("backspace"))
            return k < current - 1 ? k : k <= current ? -1 : k - 1;
        if (editKind == QLatin1String("delete")) {
            const int dropped = charPos == 1 ? current : current + 1;
            return k < dropped ? k : k == dropped ? -1 : k - 1;
        }
        return -1;
    };
    QMap<int, std::shared_ptr<lineProps>> renumbered;
    for (auto it = oldLineProps.cbegin(); it != oldLineProps.cend(); ++it) {
        if (const int line = moved(it.key()); line >= 0)
            renumbered.insert(line, it.value());
    }
    oldLineProps = std::move(renumbered);
}

namespace {

// The line that begins at a position with exactly the cached text, 0 when none.
int lineBeginningWith(const QList<int>& starts, const QString& text, const lineProps& cached, int position)
{
    if (starts.size() < 3)
        return 0;
    const auto first = starts.cbegin() + 1;
    const auto closing = starts.cend() - 1;
    const auto found = std::lower_bound(first, closing, position);
    if (found == closing || *found != position || *(found + 1) - position != cached.text.size())
        return 0;
    return QStringView(text).sliced(position - 1, cached.text.size()) == cached.text
               ? static_cast<int>(found - starts.cbegin())
               : 0;
}

} // namespace

void CanvasFieldModel::followMovedLines()
{
    // A record still under a line that begins where it began, or where the edit's change of length moved
    // that beginning, stays: that line is the one the reuse test would judge it against anyway.
    const int length = textLength();
    const auto stays = [&](int line, const std::shared_ptr<lineProps>& cached) {
        if (!cached || line < 1 || line >= nLines.size())
            return !cached;
        return nLines[line] == cached->start || nLines[line] == length - cached->startFromEnd;
    };
    bool anyMoved = false;
    for (auto it = oldLineProps.cbegin(); it != oldLineProps.cend() && !anyMoved; ++it)
        anyMoved = !stays(it.key(), it.value());
    if (!anyMoved)
        return;
    QMap<int, std::shared_ptr<lineProps>> followed;
    QList<std::pair<int, std::shared_ptr<lineProps>>> unfound;
    for (auto it = oldLineProps.cbegin(); it != oldLineProps.cend(); ++it) {
        if (stays(it.key(), it.value()))
            followed.insert(it.key(), it.value());
    }
    for (auto it = oldLineProps.cbegin(); it != oldLineProps.cend(); ++it) {
        const std::shared_ptr<lineProps>& cached = it.value();
        if (stays(it.key(), cached))
            continue;
        int line = lineBeginningWith(nLines, mText, *cached, length - cached->startFromEnd);
        if (line == 0)
            line = lineBeginningWith(nLines, mText, *cached, cached->start);
        if (line != 0 && !followed.contains(line))
            followed.insert(line, cached);
        else
            unfound.append({it.key(), cached});
    }
    // A record found nowhere is left under its number, where the reuse test judges it as before.
    for (const auto& [line, cached] : unfound) {
        if (!followed.contains(line))
            followed.insert(line, cached);
    }
    oldLineProps = std::move(followed);
}

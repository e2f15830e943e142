#include "editor/render/FieldRenderer.h"

#include "editor/CanvasFieldModel.h"

#include <QStringView>

#include <algorithm>

// The line cache follows the lines as an edit renumbers them, so that a pass judges each picture
// against the line that now holds its text.

void FieldRenderer::checkLineCache(const QString& editKind)
{
    const int current = mModel.currentline;
    if (!oldLineProps.contains(current))
        return;
    const bool adding = editKind == QLatin1String("add");
    if (adding && mModel.charPos >= 2) {
        lineProps& cached = *oldLineProps[current];
        if (!cached.props.isEmpty() && !cached.props.last().isLineBreak) {
            const charProps& last = cached.props.last();
            charProps lineEnd;
            lineEnd.setSharedFormats(last.sharedFormats());
            mModel.applyPlainStyle(lineEnd);
            lineEnd.isLineBreak = true;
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
            const int dropped = mModel.charPos == 1 ? current : current + 1;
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

void FieldRenderer::followMovedLines()
{
    // A record still under a line that begins where it began, or where the edit's change of length moved
    // that beginning, stays: that line is the one the reuse test would judge it against anyway.
    const int length = mModel.textLength();
    const auto stays = [&](int line, const std::shared_ptr<lineProps>& cached) {
        if (!cached || line < 1 || line >= mModel.nLines.size())
            return !cached;
        return mModel.nLines[line] == cached->start || mModel.nLines[line] == length - cached->startFromEnd;
    };
    bool anyMoved = false;
    for (auto it = oldLineProps.cbegin(); it != oldLineProps.cend() && !anyMoved; ++it)
        anyMoved = !stays(it.key(), it.value());
    if (!anyMoved)
        return;
    const QString text = mModel.Text();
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
        int line = lineBeginningWith(mModel.nLines, text, *cached, length - cached->startFromEnd);
        if (line == 0)
            line = lineBeginningWith(mModel.nLines, text, *cached, cached->start);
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

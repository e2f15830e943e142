#pragma once

#include "support/LayoutChecks.h"

#include "editor/CanvasField.h"

#include <QList>
#include <QString>

#include <algorithm>
#include <string>

// The script field's layout after the writer's keys against the same text laid out from nothing, for the
// sessions that hold the keys' incremental passes to a whole wrap.
namespace LaidOutAnewCheck {

// What the writer sees of the layout: where each line starts, the page it is on and the lines that open
// pages.
struct Layout
{
    QList<int> lineStarts;
    QList<int> pageAtLine;
    int pages = 0;
    QList<int> pageStartLines;
    bool operator==(const Layout&) const = default;
};

inline Layout layoutOf(const CanvasFieldModel& field)
{
    Layout layout{field.nLines, field.PageAtLine, field.Pages, {}};
    for (int line = 2; line < field.PageAtLine.size(); ++line)
        if (field.PageAtLine[line] > field.PageAtLine[line - 1])
            layout.pageStartLines << line;
    return layout;
}

// The script field's text and formats in a model of their own, laid out from nothing on the field's page,
// widths and element table. A whole wrap of the field itself would read again the forced breaks and page
// identities that the passes of the keys left on its records; here no record holds any.
class LaidOutAnew : public CanvasFieldModel
{
public:
    explicit LaidOutAnew(const CanvasField& field)
        : header(field.getHeaderOffset(false)), footer(field.getFooterOffset(false)),
          width(field.controlWidth())
    {
        LayoutChecks::takeTextUnlaidOut(*this, field);
        elementDict = field.elementDict;
        WrapregWidths = field.WrapregWidths;
        WrapboldWidths = field.WrapboldWidths;
        WrapitalicWidths = field.WrapitalicWidths;
        WrapbiuWidths = field.WrapbiuWidths;
        bracketWidth = field.bracketWidth;
        wrapTextHeight = field.wrapTextHeight;
        wrapCapitalHWidth = field.wrapCapitalHWidth;
        measureWideCharacter = field.measureWideCharacter;
        measureStyledTable = field.measureStyledTable;
        Multiline = field.Multiline;
        ScriptFormat = field.ScriptFormat;
        FullContentMode = field.FullContentMode;
        SmartBreaks = field.SmartBreaks;
        sceneNumberLeft = field.sceneNumberLeft;
        sceneNumberRight = field.sceneNumberRight;
        PageView = field.PageView;
        PrintWrap = field.PrintWrap;
        PageWidth = field.PageWidth;
        PageHeight = field.PageHeight;
        LeftMargin = field.LeftMargin;
        RightMargin = field.RightMargin;
        TopMargin = field.TopMargin;
        BottomMargin = field.BottomMargin;
        Padding = field.Padding;
        MinWrapWidth = field.MinWrapWidth;
        Zoom = field.Zoom;
        SelStart = field.SelStart;
        wrapText(QString(), false, textLength());
    }

    // Only the unzoomed bands count: this model is laid out, never drawn.
    int getHeaderOffset(bool) const override { return header; }
    int getFooterOffset(bool) const override { return footer; }
    int controlWidth() const override { return width; }

private:
    const int header;
    const int footer;
    const int width;
};

// Where the two layouts part, as a reader of the failure looks for it on the page.
inline std::string firstDifference(const CanvasFieldModel& field, const Layout& typed, const Layout& anew)
{
    const auto at = [](const QList<int>& table, int k) { return k < table.size() ? table[k] : -1; };
    const int longest = static_cast<int>(std::max(typed.lineStarts.size(), anew.lineStarts.size()));
    int line = 1;
    while (line < longest && at(typed.lineStarts, line) == at(anew.lineStarts, line) &&
           at(typed.pageAtLine, line) == at(anew.pageAtLine, line))
        ++line;
    const QString shown = field.Text().mid(std::max(at(anew.lineStarts, line), 1) - 1, 70);
    return QStringLiteral("line %1 starts at %2 on page %3 after the key, at %4 on page %5 laid out anew "
                          "(%6 and %7 pages); laid out anew it reads \"%8\"")
        .arg(line)
        .arg(at(typed.lineStarts, line))
        .arg(at(typed.pageAtLine, line))
        .arg(at(anew.lineStarts, line))
        .arg(at(anew.pageAtLine, line))
        .arg(typed.pages)
        .arg(anew.pages)
        .arg(QString(shown).replace(QChar(paragraphBreak), QStringLiteral("[Return]")))
        .toStdString();
}

} // namespace LaidOutAnewCheck

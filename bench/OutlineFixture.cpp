/*
 * Cuts a script into steps of near-equal paragraph counts and puts them into the real outline
 * window's list. makeOutline loads the script into a field model, then reads each step's text and
 * style records back by 1-based position. outline keeps every size it has made, and longOutline is
 * one of those sizes. mainWindow registers a host before it asks for the window; fill then swaps
 * the list's rows and sets the step count and current step to match.
 */
#include "OutlineFixture.h"

#include "app/App.h"
#include "app/MethodsOutlineState.h"
#include "editor/CanvasFieldModel.h"
#include "editor/ElementTable.h"
#include "mainwindow/OutlineWindow.h"
#include "mainwindow/OutlineWindowHost.h"
#include "platform/FlagGuard.h"
#include "program/ProgramLayers.h"
#include "undo/UndoableListbox.h"

#include <map>
#include <memory>

namespace OutlineFixture {

namespace {

const QString plainStyle = QStringLiteral("1|00000000000000100000.000.00\u00AC");

// The script's text with its records, so each step's style string comes out in stored form.
struct LoadedScript
{
    explicit LoadedScript(const ScriptFixture::Script& script)
    {
        model.ScriptFormat = true;
        ElementTable::fillFallback(model.elementDict);
        model.createProps(0);
        model.setTextValue(script.text);
        // Positions are 1-based here, so one more than the text's length puts the caret after the
        // last character.
        model.SelStart = static_cast<int>(script.text.size()) + 1;
        model.buildCharProps(script.text, QStringLiteral("add"));
        model.applyStyleString(script.style);
    }

    CanvasFieldModel model;
};

} // namespace

Outline makeOutline(const ScriptFixture::Script& script, int steps)
{
    const LoadedScript loaded(script);
    const QString& text = script.text;
    // 1-based positions of each paragraph's first character.
    QList<int> starts{1};
    // A break at 0-based k has the 1-based position k + 1, so the next paragraph starts at k + 2:
    // AB, a break and CD give the starts 1 and 4.
    for (qsizetype k = 0; k < text.size(); ++k)
        if (text[k] == QChar(13))
            starts << static_cast<int>(k) + 2;
    const int paragraphs = static_cast<int>(starts.size());
    Outline outline;
    for (int step = 0; step < steps; ++step) {
        // Ten paragraphs in four steps are cut at 0, 2, 5, 7 and 10, so none is lost or shared
        // between steps. The product is taken in 64 bits so that it can't overflow an int.
        const int firstParagraph = static_cast<int>(qint64(paragraphs) * step / steps);
        const int endParagraph = static_cast<int>(qint64(paragraphs) * (step + 1) / steps);
        QStringList row(12);
        row[0] = QString::number(step + 1) + QLatin1Char('.');
        row[1] = QStringLiteral("Step %1").arg(step + 1);
        row[2] = plainStyle;
        row[3] = QStringLiteral("What happens in step %1, and why it matters to the story.").arg(step + 1);
        row[4] = plainStyle;
        // With more steps than paragraphs some ranges are empty, and those steps keep empty script
        // and style cells.
        if (endParagraph > firstParagraph) {
            const int first = starts[firstParagraph];
            // The step ends before the break that opens the next step's first paragraph.
            const int last =
                endParagraph < paragraphs ? starts[endParagraph] - 2 : static_cast<int>(text.size());
            row[6] = text.mid(first - 1, last - first + 1);
            row[7] = loaded.model.styleRecords(first, last, true);
        }
        row[8] = QStringLiteral("Notes on step %1.").arg(step + 1);
        row[9] = plainStyle;
        row[11] = QStringLiteral("0:0:0:0:0:0:0:0:0:0:0:0:0");
        outline.rows << row;
    }
    return outline;
}

const Outline& outline(int pages)
{
    // A std::map doesn't move its entries on insertion, so references handed out earlier stay
    // valid when another size is added.
    static std::map<int, Outline> made;
    auto it = made.find(pages);
    if (it == made.end())
        it = made.emplace(pages, makeOutline(ScriptFixture::script(pages), 2 * pages)).first;
    return it->second;
}

const Outline& longOutline()
{
    return outline(150);
}

OutlineWindow& mainWindow()
{
    if (!App::instance().hasMainWindowHost())
        App::instance().setMainWindowHost(std::make_unique<OutlineWindowHost>());
    // The layers above the window, as main() puts them together: the window asks them for the project's
    // file from its first activation on.
    ProgramLayers::install();
    return OutlineWindow::instance();
}

void fill(OutlineWindow& window, const Outline& outline)
{
    const FlagGuard building(Methods::ProcessingData, true);
    UndoableListbox& list = *window.OutlineList;
    list.DeleteAllRows();
    for (const QStringList& row : outline.rows)
        list.AddRow(row);
    Methods::Steps = static_cast<int>(outline.rows.size());
    list.setListIndex(0);
    list.lastSetIndex = 0;
    Methods::CurrentStep = 1;
}

} // namespace OutlineFixture

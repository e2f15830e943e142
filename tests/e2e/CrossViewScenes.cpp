#include "CrossViewScenes.h"

#include "controls/KillerToolBar.h"
#include "mainwindow/OutlineWindow.h"
#include "mainwindow/script/SceneListPanel.h"
#include "mainwindow/script/ScriptPage.h"
#include "platform/Listbox.h"

using OutlinePages::cards;
using OutlinePages::script;

namespace {

Listbox& scenesOf(OutlineWindow& window)
{
    return *window.scriptPage().sceneListPanel().SceneList;
}

} // namespace

QStringList CrossViewScenes::sceneListHeadings() const
{
    const Listbox& list = scenesOf(window());
    QStringList headings;
    for (int row = 0; row < list.ListCount(); ++row)
        headings << list.Cell(row, 2);
    return headings;
}

// Up goes before the row above, down after the row below: before the row after that, or to the end of the
// script when the row below is the last. A row whose scene goes on into the next step, or whose place is
// not a heading's, is left where it is: the move then finds a scene or a place of its own, which the model
// does not foresee. Nor does a scene go down past an empty last step: it already ends where the script's
// last marker stands, which the move takes for the scene's own end, and it stays.
QString CrossViewScenes::moveShownScene(int picked, bool up)
{
    const QList<CrossViewModel::SceneRow> rows = mModel.sceneRows();
    // A single Replace leaves the headings the list shows as they were until the next edit, which does no
    // harm to a move while the rows keep their places.
    EXPECT_EQ(scenesOf(window()).ListCount(), rows.size())
        << "the scene list's rows: " << sceneListHeadings().join(QStringLiteral(" / ")).toStdString();
    const int row = picked % int(rows.size());
    const int target = up ? row - 1 : row + 2;
    const bool toTheEnd = !up && row + 2 == rows.size();
    if (target < 0 || (!toTheEnd && target >= rows.size()) || !mModel.sceneWithinItsStep(rows.at(row)) ||
        (toTheEnd ? rows.constLast().index < 0 : !mModel.opensScene(rows.at(target))))
        return {};
    const QString heading = mModel.paragraph(rows.at(row).step, rows.at(row).index);
    clickRow(scenesOf(window()), row);
    clickButton(*window().bottomToolbar, up ? QStringLiteral("up") : QStringLiteral("down"));
    settle();
    mModel.moveScene(rows.at(row), toTheEnd ? std::nullopt : std::optional(rows.at(target)));
    return QStringLiteral("Move Scene \"%1\" (row %2, step %3) %4")
        .arg(heading)
        .arg(row + 1)
        .arg(rows.at(row).step + 1)
        .arg(up ? QStringLiteral("up") : QStringLiteral("down"));
}

// The scene list is the full script's alone.
QString CrossViewScenes::moveScene(int picked, bool up)
{
    const bool stepByStep = !mModel.fullScript;
    if (stepByStep)
        toView(true);
    toPage(script);
    QStringList done{moveShownScene(picked, up)};
    if (!stepByStep)
        return done.constFirst();
    expectModel(mModel, QStringLiteral(", then Full Script, ") + done.constFirst());
    keepModel();
    toView(false);
    done.prepend(QStringLiteral("Full Script"));
    done << QStringLiteral("Step By Step");
    done.removeAll(QString());
    return done.join(QStringLiteral(", "));
}

QString CrossViewScenes::showCards()
{
    const int before = mModel.page;
    toPage(cards);
    expectModel(mModel, QStringLiteral(", then the cards page"));
    toPage(before);
    return QStringLiteral("the cards page and back");
}

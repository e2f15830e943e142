#include "platform/Listbox.h"

#include <QApplication>
#include <QGuiApplication>
#include <QImage>
#include <QScreen>

#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace {

constexpr int shownRows = 12;

// A list of the cells in the given rows, of two columns, shown as a window of its own.
std::unique_ptr<Listbox> shownList(const QList<QStringList>& rows)
{
    auto list = std::make_unique<Listbox>(nullptr, 2);
    list->setColumnWidths(QStringLiteral("60,*"));
    list->setDefaultRowHeight(16);
    list->resize(200, 16 * shownRows);
    for (const QStringList& cells : rows)
        list->AddRow(cells);
    list->show();
    QApplication::processEvents();
    return list;
}

// The pixels the window shows once the events the change posted (a layout, the repaints) have run.
QImage onScreen(Listbox& list)
{
    for (int pass = 0; pass < 3; ++pass)
        QApplication::processEvents();
    return QGuiApplication::primaryScreen()->grabWindow(list.winId()).toImage();
}

QList<QStringList> numberedRows(int count)
{
    QList<QStringList> rows;
    for (int row = 0; row < count; ++row)
        rows.append({QString::number(row), QStringLiteral("scene %1").arg(row)});
    return rows;
}

struct RewriteCase
{
    const char* name;
    // What is done to a shown list of the first rows, which ends with the rows given.
    std::function<void(Listbox&)> change;
    QList<QStringList> after;
};

} // namespace

// A cell written repaints its row whether the view has laid the rows out or has rows still to lay out:
// the window then shows what a list made with the same rows shows.
TEST(ListboxRepaint, aRewrittenCellShowsAsAListFilledAfreshShowsIt)
{
    QList<QStringList> rewritten = numberedRows(shownRows - 2);
    rewritten[3][1] = QStringLiteral("INT. HOUSE");
    QList<QStringList> grown = numberedRows(shownRows - 2);
    grown.append({QStringLiteral("10"), QStringLiteral("EXT. YARD")});
    grown.append({QStringLiteral("11"), QStringLiteral("scene 11")});
    grown[2][1] = QStringLiteral("EXT. STREET");
    const RewriteCase cases[] = {
        {"rows laid out", [](Listbox& list) { list.setCell(3, 1, QStringLiteral("INT. HOUSE")); }, rewritten},
        {"rows added just before",
         [](Listbox& list) {
             list.AddRow({QStringLiteral("10"), QStringLiteral("scene 10")});
             list.AddRow({QStringLiteral("11"), QStringLiteral("scene 11")});
             list.setCell(10, 1, QStringLiteral("EXT. YARD"));
             list.setCell(2, 1, QStringLiteral("EXT. STREET"));
         },
         grown},
    };
    for (const RewriteCase& c : cases) {
        SCOPED_TRACE(c.name);
        QImage shown;
        {
            const std::unique_ptr<Listbox> list = shownList(numberedRows(shownRows - 2));
            onScreen(*list);
            c.change(*list);
            shown = onScreen(*list);
        }
        const std::unique_ptr<Listbox> afresh = shownList(c.after);
        EXPECT_EQ(shown, onScreen(*afresh));
    }
}

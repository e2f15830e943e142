/*
 * Checks how updatePV() numbers the rows of a PowerView list and how getPVColor() picks the colour
 * of a step, both over the built-in structure. fill() leaves the start cells blank, so updatePV()
 * has to run before the starts mean anything. The same structure is tried with its points folded
 * into the section rows and with the points as rows of their own.
 */
#include "mainwindow/MethodsPowerViewSteps.h"
#include "mainwindow/MethodsPowerView.h"
#include "platform/Listbox.h"

#include <gtest/gtest.h>

namespace {

// The built-in structure as section rows, each followed by its point rows when expanded.
void fill(Listbox& list, bool expanded)
{
    list.DeleteAllRows();
    int position = 0;
    for (const Methods::StructureSection& section : Methods::defaultStructure()) {
        // In a collapsed list the points are present just as this packed text in column 5.
        QString points;
        for (const Methods::StructurePoint& point : section.points)
            points += point.name + '\t' + point.colour + '\t' + QString::number(point.offset) + '\t' +
                      QString::number(point.length) + QStringLiteral("\t") + Methods::pointEnd;
        // Column 1 is the start step, left for updatePV(). A section row carries its position in
        // column 7, a point row its offset in column 6.
        list.AddRow(QStringList{section.name, QString(), QString::number(section.length), section.description,
                                section.colour, points, QString(), QString::number(position++)});
        if (expanded)
            for (const Methods::StructurePoint& point : section.points)
                list.AddRow(QStringList{point.name, QString(), QString::number(point.length), QString(),
                                        point.colour, QString(), QString::number(point.offset), QString()});
    }
}

QStringList column(const Listbox& list, int c)
{
    QStringList cells;
    for (int row = 0; row < list.ListCount(); ++row)
        cells << list.Cell(row, c);
    return cells;
}

} // namespace

TEST(PowerViewSteps, startStepsOfSectionsAndShownPoints)
{
    Listbox list(nullptr, 8);
    fill(list, false);
    Methods::updatePV(list);
    // A section starts where the one before it ends: 2 + 12 = 14, 14 + 21 = 35, 35 + 10 = 45.
    EXPECT_EQ(column(list, 1), QStringList({"1", "2", "14", "35", "45"}));
    fill(list, true);
    Methods::updatePV(list);
    EXPECT_EQ(column(list, 1), QStringList({"1", "2", "8", "14", "23", "29", "35", "45"}));
    // Row 4 is the Mid-Point of Act II, which starts at 14, so an offset of 6.5 gives 20.5 and the
    // fraction is kept.
    list.setCell(4, 6, QStringLiteral("6.5"));
    Methods::updatePV(list);
    EXPECT_EQ(list.Cell(4, 1), "20.5");
}

TEST(PowerViewSteps, theColourOfAStep)
{
    Listbox list(nullptr, 8);
    EXPECT_EQ(Methods::getPVColor(list, 0), QColor(255, 255, 255));
    for (bool expanded : {false, true}) {
        fill(list, expanded);
        Methods::updatePV(list);
        const std::pair<int, QColor> cases[] = {
            {0, {255, 255, 159}},   {1, {255, 198, 140}},  {7, {255, 219, 219}},  {8, {255, 198, 140}},
            {22, {249, 232, 198}},  {28, {255, 219, 219}}, {44, {179, 253, 174}}, {45, {179, 253, 174}},
            {100, {179, 253, 174}}, {-1, {179, 253, 174}},
        };
        for (const auto& [step, colour] : cases)
            EXPECT_EQ(Methods::getPVColor(list, step), colour) << step << (expanded ? " expanded" : "");
    }
}

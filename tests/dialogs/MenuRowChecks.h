#pragma once

#include <QComboBox>
#include <QStyle>
#include <QStyleOptionComboBox>
#include <QWidget>

#include <gtest/gtest.h>

// The band a closed menu draws its shown row in: the field beside the arrow, less the label's own margin.
inline QRect shownRowBand(const QComboBox& menu)
{
    QStyleOptionComboBox option;
    option.initFrom(&menu);
    option.frame = menu.hasFrame();
    option.editable = menu.isEditable();
    option.subControls = QStyle::SC_All;
    return menu.style()
        ->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, &menu)
        .adjusted(1, 0, -1, 0);
}

// Each row of the menu shows whole when chosen, in the menu's own font, and the menu keeps its design width.
inline void expectEveryRowShownWhole(const QComboBox& menu, int designWidth)
{
    EXPECT_GE(menu.width(), designWidth);
    const QFontMetrics metrics(menu.font());
    const int band = shownRowBand(menu).width();
    for (int i = 0; i < menu.count(); ++i)
        EXPECT_LE(metrics.horizontalAdvance(menu.itemText(i)), band)
            << menu.itemText(i).toStdString() << " in a menu " << menu.width() << " wide";
}

// The controls lie within bounds, shown, and no two of them overlap.
inline void expectApartWithin(const QList<const QWidget*>& controls, const QRect& bounds)
{
    for (qsizetype i = 0; i < controls.size(); ++i) {
        const QRect place = controls[i]->geometry();
        EXPECT_TRUE(controls[i]->isVisibleTo(controls[i]->parentWidget())) << i;
        EXPECT_TRUE(bounds.contains(place))
            << i << " at " << place.x() << "," << place.y() << " " << place.width() << "x" << place.height();
        for (qsizetype j = i + 1; j < controls.size(); ++j)
            EXPECT_FALSE(place.intersects(controls[j]->geometry())) << i << " and " << j;
    }
}

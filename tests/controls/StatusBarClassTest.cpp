#include "controls/StatusBarClass.h"

#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

TEST(StatusBarClass, labelsSectionsAndProgress)
{
    StatusBarClass bar;
    bar.resize(780, 20);
    bar.reset();
    EXPECT_TRUE(bar.ProgressActive);
    bar.setMaximum(1000);
    bar.setValue(5000);
    EXPECT_EQ(bar.Value(), 1000);
    bar.setLabel(QStringLiteral("Step 1"), 0);
    EXPECT_FALSE(bar.ProgressActive);
    EXPECT_EQ(bar.label(), QStringLiteral("Step 1"));

    bar.addSection(QStringLiteral("Step 3 of 40"), 1, 115, true, false, false, QString(), false, QString(),
                   QString());
    bar.addSection(QStringLiteral("A PowerView section whose name is long"), 2, 120, true, true, false,
                   QString(), false, QString(), QString());
    ASSERT_EQ(bar.sections().size(), 2u);
    EXPECT_EQ(bar.sections()[0].width, 115);
    EXPECT_GT(bar.sections()[1].width, 120);
    bar.setLabel(QStringLiteral("Step 4 of 40"), 1);
    EXPECT_EQ(bar.sections()[0].label, QStringLiteral("Step 4 of 40"));
    bar.setLabel(QStringLiteral("ignored"), 7);
    bar.resetSections(true);
    EXPECT_TRUE(bar.sections().empty());
}

TEST(StatusBarClass, aClickOnAClickableSectionReportsItsLabel)
{
    StatusBarClass bar;
    bar.resize(780, 20);
    bar.setLabel(QString(), 0);
    bar.addSection(QStringLiteral("Step Mode"), 1, 115, true, false, true, QStringLiteral("Switch Mode"),
                   true, QString(), QStringLiteral("Grey"));
    bar.addSection(QStringLiteral("Page 1 of 2"), 2, 115, true, false, false, QString(), false, QString(),
                   QString());
    QSignalSpy clicks(&bar, &StatusBarClass::MouseClick);
    QTest::mouseClick(&bar, Qt::LeftButton, {}, QPoint(700, 10));
    QTest::mouseClick(&bar, Qt::LeftButton, {}, QPoint(600, 10));
    ASSERT_EQ(clicks.size(), 1);
    EXPECT_EQ(clicks.first().first().toString(), QStringLiteral("Step Mode"));
}

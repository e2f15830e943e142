#include "app/HelpTags.h"

#include <QLabel>
#include <QWidget>

#include <gtest/gtest.h>

TEST(HelpTags, aTagHangsBesideThePointerAndAnEmptyTextKeepsIt)
{
    HelpTags::ShowTag(100, 200, QStringLiteral("First Step"));
    QWidget* tag = HelpTags::shownTag();
    ASSERT_NE(tag, nullptr);
    EXPECT_EQ(tag->pos(), QPoint(115, 200));
    EXPECT_EQ(qobject_cast<QLabel*>(tag)->text(), "First Step");
    EXPECT_EQ(qobject_cast<QLabel*>(tag)->textFormat(), Qt::PlainText);

    HelpTags::ShowTag(300, 40, QString());
    EXPECT_EQ(HelpTags::shownTag(), tag);
    EXPECT_EQ(tag->pos(), QPoint(115, 200));

    HelpTags::ShowTag(300, 40, QStringLiteral("<b>Next</b>"));
    EXPECT_EQ(HelpTags::shownTag(), tag) << "the next tag takes the old one's place";
    EXPECT_EQ(tag->pos(), QPoint(315, 40));

    HelpTags::HideTag();
    EXPECT_EQ(HelpTags::shownTag(), nullptr);
    HelpTags::HideTag();
}

/*
 * Checks where a help tag appears, what replaces it and what takes it away. The tests share one
 * tag through HelpTags::shownTag(), which is null when none is shown, so each test hides its last
 * tag before it ends.
 */
#include "app/HelpTags.h"

#include <QCoreApplication>
#include <QLabel>
#include <QWidget>

#include <gtest/gtest.h>

#include <memory>

TEST(HelpTags, aTagHangsBesideThePointerAndAnEmptyTextKeepsIt)
{
    QWidget owner;
    HelpTags::ShowTag(owner, 100, 200, QStringLiteral("First Step"));
    QWidget* tag = HelpTags::shownTag();
    ASSERT_NE(tag, nullptr);
    // The tag stands 15 to the right of the given x and keeps y: 100 becomes 115 here, and 300
    // becomes 315 below.
    EXPECT_EQ(tag->pos(), QPoint(115, 200));
    EXPECT_EQ(qobject_cast<QLabel*>(tag)->text(), "First Step");
    EXPECT_EQ(qobject_cast<QLabel*>(tag)->textFormat(), Qt::PlainText);

    HelpTags::ShowTag(owner, 300, 40, QString());
    EXPECT_EQ(HelpTags::shownTag(), tag);
    EXPECT_EQ(tag->pos(), QPoint(115, 200));

    // Plain text format keeps the angle brackets visible as characters instead of turning the word
    // bold.
    HelpTags::ShowTag(owner, 300, 40, QStringLiteral("<b>Next</b>"));
    EXPECT_EQ(HelpTags::shownTag(), tag) << "the next tag takes the old one's place";
    EXPECT_EQ(tag->pos(), QPoint(315, 40));

    HelpTags::HideTag();
    EXPECT_EQ(HelpTags::shownTag(), nullptr);
    // Hiding with no tag shown has to be harmless.
    HelpTags::HideTag();
}

TEST(HelpTags, aTagGoesWithTheControlAndTheWindowThatShowedIt)
{
    struct Case
    {
        const char* what;
        // Takes the owning pointer by reference so that a case can destroy the window itself, and
        // the control with it as its child.
        std::function<void(std::unique_ptr<QWidget>&, QWidget&)> goAway;
    };
    const Case cases[] = {
        {"the control hidden", [](std::unique_ptr<QWidget>&, QWidget& control) { control.hide(); }},
        {"the window closed", [](std::unique_ptr<QWidget>& window, QWidget&) { window->close(); }},
        {"the control destroyed", [](std::unique_ptr<QWidget>&, QWidget& control) {
             control.deleteLater();
             // deleteLater only posts an event. No event loop runs here, so it is delivered by
             // hand, before the tag is checked.
             QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
         }},
        {"the window destroyed", [](std::unique_ptr<QWidget>& window, QWidget&) { window.reset(); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        auto window = std::make_unique<QWidget>();
        auto* control = new QWidget(window.get());
        window->show();
        HelpTags::ShowTag(*control, 10, 10, QStringLiteral("Close Print Preview"));
        ASSERT_NE(HelpTags::shownTag(), nullptr);
        c.goAway(window, *control);
        EXPECT_EQ(HelpTags::shownTag(), nullptr);
    }

    QWidget first;
    QWidget second;
    first.show();
    second.show();
    HelpTags::ShowTag(first, 10, 10, QStringLiteral("Print"));
    HelpTags::ShowTag(second, 10, 10, QStringLiteral("Next Page"));
    // The second control has taken over the tag, so hiding the first must not remove it.
    first.hide();
    EXPECT_NE(HelpTags::shownTag(), nullptr) << "the tag follows the control that showed it last";
    HelpTags::HideTag();
}

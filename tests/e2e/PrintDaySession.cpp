#include "PrintDaySession.h"

#include "OutlineFixture.h"
#include "controls/PreferencePane.h"
#include "controls/PreferencePaneItem.h"
#include "controls/PreferencePaneSection.h"

namespace {

// Every item of an option pane's sections stands in a band of this height below the section's header.
constexpr int itemHeight = 50;

} // namespace

void PrintDaySession::tickOption(PreferencePane& pane, const QString& key)
{
    for (int s = 0; s < int(pane.Sections.size()); ++s) {
        PreferencePaneSection& section = *pane.Sections.at(size_t(s));
        for (int i = 0; i < section.Count(); ++i) {
            PreferencePaneItem& item = *section.Items.at(size_t(i));
            if (item.Name != key)
                continue;
            if (item.isOn())
                return;
            if (!section.Visible)
                click(pane, QPoint(120, sectionTop(pane, s) + 10));
            const int band = sectionTop(pane, s) + PreferencePaneSection::headerHeight + i * itemHeight;
            click(pane, QPoint(120, band + itemHeight / 2));
            EXPECT_TRUE(item.isOn()) << key.toStdString();
            return;
        }
    }
    ADD_FAILURE() << "the pane offers no option " << key.toStdString();
}

int PrintDaySession::sectionTop(PreferencePane& pane, int section)
{
    int top = 0;
    for (int s = 0; s < section; ++s)
        top += pane.Sections.at(size_t(s))->Height();
    return top;
}

void PrintDaySession::fillLongScript()
{
    OutlineFixture::fill(window(), OutlineFixture::longOutline());
    settle();
}

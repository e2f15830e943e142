/*
 * Turns the arrow keys and Space into focus moves and clicks on the pane. Each call flattens the
 * sections into a fresh list of stops and looks up the focused one in it, so no position is stored
 * here that could go stale when sections open or close. Moves set the focus flags on sections and
 * options, and Space goes through the section's own mouse handling.
 */
#include "controls/PreferencePaneKeys.h"

#include "controls/PreferencePane.h"
#include "controls/PreferencePaneItem.h"

#include <algorithm>

namespace {

// The top of an option below its section's top.
int optionTop(const PreferencePaneSection& section, int item)
{
    // Uses the same sum as the section's hit test. With options 50 high, option 2 starts at 22 +
    // 50 + 50 = 122.
    int top = PreferencePaneSection::headerHeight;
    for (int i = 0; i < item; ++i)
        top += section.Items[i]->ControlHeight();
    return top;
}

} // namespace

// Lists the stops from top to bottom. With three enabled sections and only the second open,
// holding two options, the list is (0,-1), (1,-1), (1,0), (1,1), (2,-1).
QList<PreferencePaneKeys::Stop> PreferencePaneKeys::stops() const
{
    QList<Stop> all;
    for (int s = 0; s < static_cast<int>(mPane.Sections.size()); ++s) {
        const PreferencePaneSection& section = *mPane.Sections[s];
        if (!section.enabled)
            continue;
        all.append({s, -1});
        if (section.Visible)
            for (int i = 0; i < section.Count(); ++i)
                all.append({s, i});
    }
    return all;
}

std::optional<qsizetype> PreferencePaneKeys::current(const QList<Stop>& all) const
{
    const auto focused = std::find_if(mPane.Sections.begin(), mPane.Sections.end(),
                                      [](const auto& section) { return section->HasFocus; });
    if (focused == mPane.Sections.end())
        return std::nullopt;
    const PreferencePaneSection& section = **focused;
    const auto option = std::find_if(section.Items.begin(), section.Items.end(),
                                     [](const auto& item) { return item->HasFocus; });
    // A closed section counts as being on its header, even if one of its options still has the
    // focus flag.
    const Stop wanted{static_cast<int>(focused - mPane.Sections.begin()),
                      section.Visible && option != section.Items.end()
                          ? static_cast<int>(option - section.Items.begin())
                          : -1};
    const auto at = std::find_if(all.begin(), all.end(), [&wanted](const Stop& stop) {
        return stop.section == wanted.section && stop.item == wanted.item;
    });
    // A focused section that is disabled has no stop in the list, so it ends up here as no
    // position.
    return at == all.end() ? std::nullopt : std::optional<qsizetype>(at - all.begin());
}

void PreferencePaneKeys::moveTo(const Stop& stop)
{
    mPane.ClearFocus();
    PreferencePaneSection& section = *mPane.Sections[stop.section];
    section.SetFocus();
    if (stop.item >= 0)
        section.Items[stop.item]->SetFocus();
    // Needed for header stops: a section's SetFocus only sets its flag, while an option's also
    // refreshes the pane.
    mPane.RefreshPic();
}

void PreferencePaneKeys::press(const Stop& stop)
{
    PreferencePaneSection& section = *mPane.Sections[stop.section];
    // At the band's left edge, so never on a colour swatch: the colour chooser is the mouse's.
    section.MouseUp(0, stop.item < 0 ? 0 : optionTop(section, stop.item));
}

bool PreferencePaneKeys::keyPress(int key)
{
    if (key != Qt::Key_Up && key != Qt::Key_Down && key != Qt::Key_Space)
        return false;
    const QList<Stop> all = stops();
    if (all.isEmpty())
        return true;
    const std::optional<qsizetype> at = current(all);
    if (key == Qt::Key_Space) {
        if (at)
            press(all[*at]);
        return true;
    }
    const qsizetype step = key == Qt::Key_Down ? 1 : -1;
    // Without a current stop either arrow goes to the first one. Otherwise the ends hold: among
    // five stops, Down on index 4 stays at 4.
    moveTo(all[at ? std::clamp<qsizetype>(*at + step, 0, all.size() - 1) : 0]);
    return true;
}

std::optional<QRect> PreferencePaneKeys::currentBand() const
{
    const QList<Stop> all = stops();
    const std::optional<qsizetype> at = current(all);
    if (!at)
        return std::nullopt;
    const Stop& stop = all[*at];
    // Sections above count with their full height, disabled ones included, because they take up
    // room even though they are no stops.
    int top = 0;
    for (int s = 0; s < stop.section; ++s)
        top += mPane.Sections[s]->Height();
    PreferencePaneSection& section = *mPane.Sections[stop.section];
    if (stop.item < 0)
        return QRect(0, top, mPane.width(), PreferencePaneSection::headerHeight);
    return QRect(0, top + optionTop(section, stop.item), mPane.width(),
                 section.Items[stop.item]->ControlHeight());
}

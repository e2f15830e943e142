#pragma once

#include <QList>
#include <QRect>

#include <optional>

class PreferencePane;

// The keyboard of an option pane: the arrows move it from option to option, over the section headers and
// the options of the open sections, and Space chooses what it is on as a click would (a header opens its
// section, a radio option is chosen, a check option turns over). The place it is on is the pane's
// focused section and, below that section's header, its focused option.
class PreferencePaneKeys
{
public:
    explicit PreferencePaneKeys(PreferencePane& pane) : mPane(pane) {}

    // True when the key was one of the pane's own and was acted on.
    bool keyPress(int key);
    // The band the keyboard is on, in pane coordinates; none while it is on no enabled band.
    std::optional<QRect> currentBand() const;

private:
    struct Stop
    {
        int section = 0;
        // -1 for the section's header.
        int item = -1;
    };

    QList<Stop> stops() const;
    std::optional<qsizetype> current(const QList<Stop>& all) const;
    void moveTo(const Stop& stop);
    void press(const Stop& stop);

    PreferencePane& mPane;
};

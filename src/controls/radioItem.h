#pragma once

#include "controls/OptionItem.h"

#include <functional>
#include <optional>

// A radio option: choosing it clears the section's other radio items and the items it lists in linked,
// and reports the choice to the pane's owner. It may carry a colour swatch the user picks a colour from.
class radioItem : public OptionItem
{
public:
    using OptionItem::OptionItem;

    // Asks the user for a colour (the prompt, the colour to start from); nullopt when cancelled. Tests
    // replace it so that no dialog blocks.
    using ColorChooser = std::function<std::optional<QColor>(const QString& prompt, const QColor& start)>;
    static void setColorChooser(ColorChooser chooser);

    void drawPic(Graphics& g, int y, int paneWidth) override;

protected:
    void MouseUp(int x, int y) override;

private:
    bool onSwatch(int x, int y) const;
};

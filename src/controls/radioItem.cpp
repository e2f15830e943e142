/*
 * Handles a click on a radio option and paints its band, with a colour swatch if it has one. A
 * click first settles which items of the section are on, then may ask for a colour, then reports
 * to the pane and refreshes.
 */
#include "controls/radioItem.h"

#include "controls/ControlPictures.h"
#include "controls/PreferencePane.h"
#include "controls/PreferencePaneSection.h"
#include "platform/Graphics.h"
#include "platform/Picture.h"
#include "platform/RuntimeException.h"

#include <QColorDialog>

namespace {

// One chooser serves all radio items. It is returned by reference so that setColorChooser can
// replace it in place.
radioItem::ColorChooser& colorChooser()
{
    static radioItem::ColorChooser chooser = [](const QString& prompt,
                                                const QColor& start) -> std::optional<QColor> {
        const QColor chosen = QColorDialog::getColor(start, nullptr, prompt);
        return chosen.isValid() ? std::optional<QColor>(chosen) : std::nullopt;
    };
    return chooser;
}

} // namespace

void radioItem::setColorChooser(ColorChooser chooser)
{
    colorChooser() = std::move(chooser);
}

bool radioItem::onSwatch(int x, int y) const
{
    // Both edges count: at a width of 300 the swatch takes x from 255 to 278 and y from 12 to 35.
    // These numbers must move together with the drawing offsets in drawPic.
    return x >= width - 45 && x <= width - 22 && y >= 12 && y <= 35;
}

void radioItem::MouseUp(int x, int y)
{
    PreferencePaneSection& section = requireObject(ParentSection, "radioItem.ParentSection");
    // An option that is already on skips the clearing but can still open the colour chooser and is
    // reported again.
    if (!isOn()) {
        Value = true;
        for (qsizetype i = 0; i < static_cast<qsizetype>(section.Items.size()); ++i) {
            PreferencePaneItem& other = *section.Items[i];
            // The name, ignoring case, tells this item from the others, so names must differ
            // within a section for the clearing to work. The entries of linked are indexes into
            // section.Items.
            const bool sameName = other.Name.compare(Name, Qt::CaseInsensitive) == 0;
            if (!sameName && (dynamic_cast<radioItem*>(&other) || linked.contains(static_cast<int>(i))))
                other.Value = false;
        }
    }
    if (colorPicker && onSwatch(x, y)) {
        if (const auto chosen = colorChooser()(QStringLiteral("Select a Color"), colorValue))
            colorValue = *chosen;
    }
    // Reported after the colour is stored, so the owner already finds the new one in colorValue.
    requireObject(section.ParentPreferencePane, "PreferencePaneSection.ParentPreferencePane")
        .flagSelection(Name, isOn());
    Refresh();
}

void radioItem::drawPic(Graphics& g, int y, int)
{
    Picture& band = drawBand("radioon.gif", "radiooff.gif", 10);
    if (colorPicker) {
        Graphics& bg = band.graphics();
        Picture& frame = ControlPictures::named(QStringLiteral("checkboxoff.gif"));
        frame.Transparent = true;
        // The swatch goes onto the band before showBand puts the band on the pane.
        bg.DrawPicture(frame, width - 45, 7);
        bg.ForeColor = colorValue;
        bg.FillRect(width - 42, 16, 18, 18);
    }
    showBand(g, y);
}

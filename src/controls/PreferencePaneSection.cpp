/*
 * Builds options from text recipes, stacks them under a header and sends mouse and key input to
 * them. Positions coming in are relative to the section's top; itemAt finds the option, which then
 * gets a y relative to its own top. A release on the header opens the section and closes the
 * others, so the section needs ParentPreferencePane set before input or a refresh reaches it.
 * Redraws go up to the pane, which draws the sections again.
 */
#include "controls/PreferencePaneSection.h"

#include "controls/ControlPictures.h"
#include "controls/PreferencePane.h"
#include "controls/checkItem.h"
#include "controls/radioItem.h"
#include "platform/Graphics.h"
#include "platform/Picture.h"
#include "platform/RuntimeException.h"

namespace {

// Missing fields read as empty strings, so a short recipe still makes an option: "c|k|Name" gives
// a check item with no description and an unset Value. A "|" inside a title or description would
// shift the fields after it.
std::unique_ptr<PreferencePaneItem> itemFromRecipe(const QString& recipe)
{
    const QStringList fields = recipe.split(u'|');
    const QString key = fields.value(1);
    std::unique_ptr<PreferencePaneItem> item;
    if (fields.value(0).compare(QLatin1String("c"), Qt::CaseInsensitive) == 0)
        item = std::make_unique<checkItem>(key);
    else
        item = std::make_unique<radioItem>(key);
    item->Title = fields.value(2);
    item->Description = fields.value(3);
    if (fields.value(4) == QLatin1String("1"))
        item->Value = true;
    return item;
}

Picture& drawer(const char* name)
{
    Picture& picture = ControlPictures::named(QLatin1String(name));
    picture.Transparent = true;
    return picture;
}

} // namespace

PreferencePaneSection::PreferencePaneSection(const QString& name, const QString& title, int width,
                                             const QStringList& recipes)
    : Title(title), Name(name), Width(width)
{
    for (const QString& recipe : recipes)
        AddItem(itemFromRecipe(recipe));
}

PreferencePaneSection::~PreferencePaneSection() = default;

// Takes ownership and gives the item its way back to the section. The item copies Width here, so
// the constructor must have set it before adding.
void PreferencePaneSection::AddItem(std::unique_ptr<PreferencePaneItem> item)
{
    item->ParentSection = this;
    item->width = Width;
    Items.push_back(std::move(item));
}

int PreferencePaneSection::Height()
{
    if (!Visible)
        return headerHeight;
    // 0 stands for not yet summed, which is unambiguous because a sum includes at least the
    // header. Three items of 50 give 22 + 150 = 172.
    if (CachedHeight == 0) {
        CachedHeight = headerHeight;
        for (const auto& item : Items)
            CachedHeight += item->ControlHeight();
    }
    return CachedHeight;
}

void PreferencePaneSection::DrawHeader(Graphics& g, int& y, int width)
{
    struct Band
    {
        int rows;
        int shade;
    };
    g.ForeColor = QColor(237, 237, 237);
    g.FillRect(0, y, width, headerHeight);
    // Each band is painted over the one before, from the same top. The result from the top is 11
    // rows of shade 251, 3 of 247, 3 of 241 and the last 5 of the 237 base.
    for (const Band band : {Band{17, 241}, Band{14, 247}, Band{11, 251}}) {
        g.ForeColor = QColor(band.shade, band.shade, band.shade);
        g.FillRect(0, y, width, band.rows);
    }
    g.ForeColor = QColor(151, 151, 151);
    g.DrawRect(0, y, width, headerHeight);
    g.ForeColor = QColor(128, 128, 128);
    g.DrawLine(0, y, width, y);
    g.DrawPicture(drawer(Visible ? "CloseDrawer.gif" : "OpenDrawer.gif"), 0, y + 2);
    g.Bold = true;
    g.TextSize = 12;
    g.ForeColor = enabled ? QColor(Qt::black) : QColor(128, 128, 128);
    // The offset comes from the same picture in both states, so the title doesn't jump when the
    // section opens.
    g.DrawString(Title, drawer("CloseDrawer.gif").Width() + 4, y + 15);
    y += headerHeight;
}

void PreferencePaneSection::Draw(Graphics& g, int& y, int width)
{
    DrawHeader(g, y, width);
    if (!Visible)
        return;
    g.ForeColor = Qt::white;
    g.FillRect(0, y, width, Height());
    g.ForeColor = Qt::black;
    for (const auto& item : Items)
        item->Draw(g, y, width);
}

// Ranges include the top row and exclude the bottom one: with items 50 high, y = 71 is the first
// item and y = 72 the second, with top = 72. It doesn't look at Visible. Without a hit, top ends
// below the last item.
PreferencePaneItem* PreferencePaneSection::itemAt(int y, int& top) const
{
    top = headerHeight;
    for (const auto& item : Items) {
        const int height = item->ControlHeight();
        if (y >= top && y < top + height)
            return item.get();
        top += height;
    }
    return nullptr;
}

void PreferencePaneSection::MouseDown(int x, int y)
{
    int top = 0;
    if (PreferencePaneItem* item = itemAt(y, top)) {
        // The old focus must go first, since SetFocus on the item clears no other item's flag.
        ClearFocus();
        item->SetFocus();
        item->CallMouseDown(x, y - top);
    }
}

void PreferencePaneSection::MouseMove(int x, int y)
{
    int top = 0;
    if (PreferencePaneItem* item = itemAt(y, top))
        item->CallMouseMove(x, y - top);
}

void PreferencePaneSection::KeyDown(const QString& key)
{
    for (const auto& item : Items) {
        if (item->HasFocus) {
            item->CallKeyDown(key);
            return;
        }
    }
}

void PreferencePaneSection::MouseUp(int x, int y)
{
    if (y >= headerHeight) {
        int top = 0;
        if (PreferencePaneItem* item = itemAt(y, top)) {
            ClearFocus();
            item->SetFocus();
            item->CallMouseUp(x, y - top);
        }
        return;
    }
    // A header release never closes its own section: an open one stays open. A disabled closed
    // section stays closed and leaves the others as they are.
    if (!Visible && enabled)
        Visible = true;
    if (Visible) {
        for (const auto& other :
             requireObject(ParentPreferencePane, "PreferencePaneSection.ParentPreferencePane").Sections)
            if (other->Visible && other->Name.compare(Name, Qt::CaseInsensitive) != 0)
                other->Visible = false;
    }
    Refresh();
}

void PreferencePaneSection::Refresh()
{
    requireObject(ParentPreferencePane, "PreferencePaneSection.ParentPreferencePane").RefreshPic();
}

void PreferencePaneSection::DeleteAllItems()
{
    Items.clear();
}

// Runs the LostFocus hook of every item, focused or not, and leaves the section's own HasFocus as
// it is.
void PreferencePaneSection::ClearFocus()
{
    for (const auto& item : Items)
        item->ClearFocus();
}

Dictionary<QVariant> PreferencePaneSection::GetData() const
{
    Dictionary<QVariant> data;
    for (const auto& item : Items) {
        data.setValue(item->Name, item->Value);
        // The key is fixed, so several colour items in one section would share this one entry.
        if (item->colorPicker)
            data.setValue(QStringLiteral("color"), item->colorValue);
    }
    return data;
}

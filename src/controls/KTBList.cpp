/*
 * Fills in catalogue entries for the three kinds of toolbar item: button, spacer and embedded
 * control. Each constructor also stores the starting index and visibility as defaults, so they
 * survive later changes to Index and Visible. Spacers and controls get placeholder pictures.
 */
#include "controls/KTBList.h"

#include "platform/Picture.h"
#include "platform/RuntimeException.h"

KTBList::KTBList(const QString& name, const QString& caption, const QString& helpTag,
                 std::shared_ptr<Picture> icon, std::shared_ptr<Picture> iconMask,
                 std::shared_ptr<Picture> icon16, std::shared_ptr<Picture> iconMask16, bool visible,
                 bool enabled, bool selected, int index, QMenu* menu, bool sticky)
    : Name(name), Caption(caption), HelpTag(helpTag), Icon(std::move(icon)), IconMask(std::move(iconMask)),
      Visible(visible), Enabled(enabled), Icon16(std::move(icon16)), IconMask16(std::move(iconMask16)),
      Selected(selected), Index(index), DefaultIndex(index), DefaultVisible(visible), Menu(menu),
      Sticky(sticky)
{}

// Has no Name, and starts enabled; IsSpace is what tells it from the other kinds.
KTBList::KTBList(bool visible, int index)
    : Caption(QStringLiteral("----")), Visible(visible), Enabled(true), IsSpace(true), Index(index),
      DefaultIndex(index), DefaultVisible(visible)
{
    usePlaceholderPictures();
}

// The width is read while the fields are being set up, so a null control fails before an entry
// exists. The control must already have the width that is to serve as its default.
KTBList::KTBList(const QString& name, const QString& caption, const QString& helpTag, bool visible, int index,
                 QWidget* control, bool stretch)
    : Name(name), Caption(caption), HelpTag(helpTag), Visible(visible), Enabled(true), Index(index),
      DefaultIndex(index), DefaultVisible(visible), RectControl(control),
      DefaultWidth(requireObject(control).width()), Stretch(stretch)
{
    usePlaceholderPictures();
}

// Spacers and controls have no icon; one 1 x 1 picture in all four fields keeps every picture reader safe.
void KTBList::usePlaceholderPictures()
{
    // All four fields share this one picture, so drawing into one would show in the others.
    Icon = std::make_shared<Picture>(1, 1);
    IconMask = Icon;
    Icon16 = Icon;
    IconMask16 = Icon;
}

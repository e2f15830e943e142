#include "controls/KillerToolBar.h"

#include "controls/KTBMenuPresenter.h"
#include "controls/KTBStyle.h"
#include "controls/KTBWindow.h"
#include "platform/FailureTrail.h"
#include "platform/Graphics.h"
#include "platform/Picture.h"
#include "platform/RuntimeException.h"

#include <QMetaMethod>

#include <algorithm>

namespace {

struct StyleFlags
{
    bool useCaption;
    bool useIcon;
    bool smallIcon;
};

constexpr StyleFlags styleFlags[] = {{true, true, false},
                                     {true, true, true},
                                     {false, true, false},
                                     {false, true, true},
                                     {false, false, false}};
constexpr int styleCount = 5;
constexpr int customizeStyle = 5;

} // namespace

const QStringList& KillerToolBar::styleNames()
{
    static const QStringList names{QStringLiteral("Big Icons with Labels"),
                                   QStringLiteral("Small Icons with Labels"), QStringLiteral("Big Icons"),
                                   QStringLiteral("Small Icons"), QStringLiteral("Labels Only")};
    return names;
}

KillerToolBar::KillerToolBar(QWidget* parent)
    : FailureGuarded(parent), mPresenter(std::make_shared<QtMenuPresenter>())
{
    setMouseTracking(true);
    // Everything shown comes from the retained picture; nothing needs erasing underneath.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

KillerToolBar::~KillerToolBar() = default;

void KillerToolBar::Setup(const QString& name, int left, int top, int width, int height, bool vertical,
                          std::shared_ptr<KTBStyle> drawingStyle, int displayStyle, bool preference,
                          int iconSize)
{
    withTrail("KToolbar.Setup", [&] {
        setGeometry(left, top, width, this->height());
        setObjectName(name);
        mName = name;
        mVertical = vertical;
        ButtonStyle = std::move(drawingStyle);
        mToolbarStyle = displayStyle >= 1 && displayStyle <= 4 ? displayStyle : 0;
        DefaultStyle = mToolbarStyle;
        SetToolbarStyle(mToolbarStyle);
        SetBarHeight(height);
        mIsPreference = preference;
        mIconSize = iconSize;
    });
}

void KillerToolBar::CreateButton(const QString& name, const QString& caption, const QString& helpTag,
                                 std::shared_ptr<Picture> icon, std::shared_ptr<Picture> iconMask,
                                 std::shared_ptr<Picture> icon16, std::shared_ptr<Picture> iconMask16,
                                 bool visible, bool enabled, QMenu* menu, bool sticky)
{
    withTrail("KToolbar.CreateButton", [&] {
        // A picture whose width differs from its height is a strip: the icon left, its mask right.
        if (requireObject(icon.get()).Width() != icon->Height()) {
            icon = ExtractIcon(*icon);
            iconMask = ExtractMask(requireObject(iconMask.get()));
        }
        if (requireObject(icon16.get()).Width() != icon16->Height()) {
            icon16 = ExtractIcon(*icon16);
            iconMask16 = ExtractMask(requireObject(iconMask16.get()));
        }
        if (icon->Width() == icon16->Width()) {
            icon16 = IconResize(*icon16, 16);
            iconMask16 = IconResize(requireObject(iconMask16.get()), 16);
        }
        icon = IconResize(*icon, mIconSize);
        iconMask = IconResize(requireObject(iconMask.get()), mIconSize);
        const int position = static_cast<int>(ButtonsAvail.size());
        ButtonsAvail.emplace_back(name, caption, helpTag, std::move(icon), std::move(iconMask),
                                  std::move(icon16), std::move(iconMask16), visible, enabled, false, position,
                                  menu, sticky);
    });
}

void KillerToolBar::CreateSpacer(bool visible)
{
    withTrail("KToolbar.CreateSpacer",
              [&] { ButtonsAvail.emplace_back(visible, static_cast<int>(ButtonsAvail.size())); });
}

void KillerToolBar::CreateControl(const QString& name, const QString& caption, const QString& helpTag,
                                  bool visible, QWidget* control, bool stretch)
{
    withTrail("KToolbar.CreateControl", [&] {
        // The layout shows the control again where it fits.
        requireObject(control).setVisible(false);
        const bool granted = stretch && !mFoundStretch;
        KTBList entry(name, caption, helpTag, visible, static_cast<int>(ButtonsAvail.size()), control,
                      granted);
        ButtonsAvail.push_back(std::move(entry));
        mFoundStretch = mFoundStretch || granted;
    });
}

void KillerToolBar::SetToolbarStyle(int style)
{
    withTrail("KToolbar.SetToolbarStyle", [&] {
        if (style == customizeStyle) {
            CustomizeToolbar();
            return;
        }
        if (style > customizeStyle)
            return;
        if (style >= 0) {
            mUseCaption = styleFlags[style].useCaption;
            mUseIcon = styleFlags[style].useIcon;
            SmallIcon = styleFlags[style].smallIcon;
        }
        mToolbarStyle = style;
        MouseMoveBtn.reset();
        Update();
        refreshToolbar();
    });
}

int KillerToolBar::GetToolbarStyle() const
{
    for (int style = 0; style < styleCount; ++style)
        if (styleFlags[style].useCaption == mUseCaption && styleFlags[style].useIcon == mUseIcon &&
            styleFlags[style].smallIcon == SmallIcon)
            return style;
    return customizeStyle;
}

void KillerToolBar::SetButtonStyle(std::shared_ptr<KTBStyle> drawingStyle)
{
    withTrail("KToolbar.SetButtonStyle", [&] {
        ButtonStyle = std::move(drawingStyle);
        Update();
        refreshToolbar();
    });
}

KTBList* KillerToolBar::entryNamed(const QString& name)
{
    const auto found = std::find_if(ButtonsAvail.begin(), ButtonsAvail.end(),
                                    [&](const KTBList& entry) { return sameName(entry.Name, name); });
    return found == ButtonsAvail.end() ? nullptr : &*found;
}

bool KillerToolBar::ButtonEnabled(const QString& name)
{
    return withTrail("KToolbar.ButtonEnabled", [&] {
        const KTBList* entry = entryNamed(name);
        return entry && entry->Enabled;
    });
}

void KillerToolBar::EnableButton(const QString& name, bool enabled, bool redraw)
{
    withTrail("KToolbar.EnableButton", [&] {
        // Entries of that name already holding the value are passed over: the next one may not.
        const auto found = std::find_if(ButtonsAvail.begin(), ButtonsAvail.end(), [&](const KTBList& entry) {
            return sameName(entry.Name, name) && entry.Enabled != enabled;
        });
        if (found == ButtonsAvail.end())
            return;
        found->Enabled = enabled;
        const bool hasControl = !found->RectControl.isNull();
        if (redraw && !redrawnAlone(*found)) {
            Update();
            if (hasControl)
                refreshToolbar();
        }
    });
}

bool KillerToolBar::ButtonSelected(const QString& name)
{
    return withTrail("KToolbar.ButtonSelected", [&] {
        const KTBList* entry = entryNamed(name);
        return entry && entry->Selected;
    });
}

void KillerToolBar::SelectButton(const QString& name, bool selected, bool redraw)
{
    withTrail("KToolbar.SelectButton", [&] {
        KTBList* entry = entryNamed(name);
        if (!entry)
            return;
        entry->Selected = selected;
        if (redraw && !redrawnAlone(*entry))
            Update();
    });
}

void KillerToolBar::EnableAll(bool enabled)
{
    withTrail("KToolbar.EnableAll", [&] {
        for (KTBList& entry : ButtonsAvail)
            entry.Enabled = enabled;
        Update();
    });
}

void KillerToolBar::DeselectAllButtons()
{
    withTrail("KToolbar.DeselctAllButtons", [&] {
        for (KTBList& entry : ButtonsAvail)
            entry.Selected = false;
    });
}

void KillerToolBar::setButtonColor(const QString& name, const QColor& colour, bool redraw)
{
    withTrail("KToolbar.SetButtonColor", [&] {
        KTBList* entry = entryNamed(name);
        if (!entry)
            return;
        entry->buttonColor = colour;
        if (redraw)
            Update();
    });
}

void KillerToolBar::setButtonIcon(const QString& name, std::shared_ptr<Picture> icon,
                                  std::shared_ptr<Picture> mask, int size, bool redraw)
{
    withTrail("KToolbar.SetButtonIcon", [&] {
        KTBList* entry = entryNamed(name);
        if (!entry)
            return;
        if (requireObject(icon.get()).Width() != icon->Height()) {
            icon = ExtractIcon(*icon);
            mask = ExtractMask(requireObject(mask.get()));
        }
        entry->Icon = IconResize(*icon, size);
        entry->IconMask = IconResize(requireObject(mask.get()), size);
        if (redraw)
            Update();
    });
}

std::shared_ptr<Picture> KillerToolBar::IconResize(Picture& pic, int size)
{
    return withTrail("KToolbar.IconResize", [&] {
        int width = size;
        int height = size;
        if (pic.Width() > pic.Height())
            height = static_cast<int>(size * (double(pic.Height()) / pic.Width()));
        else if (pic.Height() > pic.Width())
            width = static_cast<int>(size * (double(pic.Width()) / pic.Height()));
        auto resized = std::make_shared<Picture>(width, height);
        resized->graphics().DrawPicture(pic, 0, 0, width, height, 0, 0, pic.Width(), pic.Height());
        return resized;
    });
}

namespace {

std::shared_ptr<Picture> stripHalf(Picture& strip, int column)
{
    const int half = strip.Width() / 2;
    auto picture = std::make_shared<Picture>(half, strip.Height());
    picture->graphics().DrawPicture(strip, 0, 0, half, strip.Height(), column, 0, half, strip.Height());
    return picture;
}

} // namespace

std::shared_ptr<Picture> KillerToolBar::ExtractIcon(Picture& strip)
{
    return withTrail("KToolbar.ExtractIcon", [&] { return stripHalf(strip, 0); });
}

std::shared_ptr<Picture> KillerToolBar::ExtractMask(Picture& strip)
{
    return withTrail("KToolbar.ExtractMask", [&] { return stripHalf(strip, strip.Width() / 2); });
}

void KillerToolBar::ReplaceArrayItem(int from, int to)
{
    withTrail("KToolbar.ReplaceArrayItem", [&] {
        const int count = static_cast<int>(ButtonsAvail.size());
        if (from < 0 || from >= count || to < 0 || to >= count)
            throw RuntimeException::outOfBounds(QStringLiteral("ReplaceArrayItem"));
        KTBList entry = std::move(ButtonsAvail[from]);
        ButtonsAvail.erase(ButtonsAvail.begin() + from);
        ButtonsAvail.insert(ButtonsAvail.begin() + to, std::move(entry));
        ReIndexArray();
    });
}

void KillerToolBar::ReIndexArray()
{
    withTrail("KToolbar.REIndexArray", [&] {
        for (size_t position = 0; position < ButtonsAvail.size(); ++position)
            ButtonsAvail[position].Index = static_cast<int>(position);
    });
}

void KillerToolBar::MouseClick(KTBButton& button)
{
    withTrail("KToolbar.MouseClick", [&] {
        if (hasHandler(&KillerToolBar::Action))
            Q_EMIT Action(button.Name, button.Caption);
    });
}

void KillerToolBar::HelpTagShow(const QString& text)
{
    withTrail("KToolbar.HelpTagShow", [&] {
        if (!hasHandler(&KillerToolBar::HelpTagText))
            return;
        // A window's help-tag handler failing must not stop the hover that asked for it.
        try {
            Q_EMIT HelpTagText(text);
        } catch (...) {
        }
    });
}

void KillerToolBar::LostFocus(bool lost)
{
    withTrail("KToolbar.LostFocus", [&] {
        hasLostFocus = lost;
        refreshToolbar();
    });
}

QPoint KillerToolBar::dropDownPoint(const QPoint& windowTopLeft, const QRect& control,
                                    const KTBButton& button, bool vertical)
{
    if (vertical)
        return {windowTopLeft.x() + control.left() + control.width(),
                windowTopLeft.y() + control.top() + button.y};
    return {windowTopLeft.x() + control.left() + button.x,
            windowTopLeft.y() + control.top() + control.height()};
}

void KillerToolBar::setMenuPresenter(std::shared_ptr<KTBMenuPresenter> presenter)
{
    mPresenter = std::move(presenter);
}

void KillerToolBar::CustomizeToolbar()
{
    withTrail("KToolbar.CustomizeToolbar", [&] {
        KTBWindow::openFor(*this, QStringLiteral("Customize ") + mName, styleNames(), mToolbarStyle);
    });
}

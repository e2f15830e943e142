/*
 * Draws a strip of picture tabs and switches the pages bound to them. The first show emits Open
 * and then sets FirstRun, which makes the next compose place the tabs from left to right; later
 * ones reuse those positions. Clicks and setTab change the Selected flags, and compose reads them
 * to decide which tab is drawn in front.
 */
#include "controls/PanelTabClass.h"

#include "controls/ControlPictures.h"
#include "platform/FailureTrail.h"
#include "platform/Graphics.h"
#include "platform/Picture.h"

#include <QMouseEvent>
#include <QPainter>

namespace {

int widthOf(const std::shared_ptr<Picture>& picture)
{
    return picture ? picture->Width() : 0;
}

void drawIfAny(Graphics& g, const std::shared_ptr<Picture>& picture, int x, int y)
{
    if (picture)
        g.DrawPicture(*picture, x, y);
}

} // namespace

PanelTabClass::PanelTabClass(QWidget* parent) : FailureGuarded(parent) {}

void PanelTabClass::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    Event_Open();
}

void PanelTabClass::Event_Open()
{
    // Tests and sets in one step, so a second show, even one caused by an Open handler, does not
    // open again.
    if (std::exchange(mOpened, true))
        return;
    Q_EMIT Open();
    // Set after Open, since a drawing made while the tabs are still being added would use up the
    // one layout.
    FirstRun = true;
}

// The height is not tested: any y in the strip counts.
pTabClass* PanelTabClass::inBounds(pTabClass& tab, int x, int) const
{
    return withTrail("PanelTabs.inBounds", [&]() -> pTabClass* {
        // A tab without a picture has no width to hit.
        if (!tab.ImageSelected)
            return nullptr;
        return tab.x <= x && x <= tab.x + tab.ImageSelected->Width() ? &tab : nullptr;
    });
}

void PanelTabClass::drawTabs()
{
    withTrail("PanelTabs.drawTabs", [&] {
        compose();
        update();
    });
}

void PanelTabClass::compose()
{
    if (width() <= 0 || height() <= 0)
        return;
    const auto strip = std::make_unique<Picture>(width(), height());
    Graphics& g = strip->graphics();
    Picture& background = ControlPictures::named(QStringLiteral("tabbg.gif"));
    g.DrawPicture(background, 0, 1, strip->Width(), strip->Height(), 0, 0, background.Width(),
                  background.Height());
    strip->Transparent = true;

    if (FirstRun) {
        int x = 0;
        for (std::size_t i = 0; i < Tabs.size(); ++i) {
            pTabClass& tab = *Tabs[i];
            // Each tab starts where the unselected picture before it ends: pictures 80 and 60 wide
            // put the first three tabs at 0, 80 and 140. A missing picture adds nothing.
            if (i > 0)
                x += widthOf(Tabs[i - 1]->ImageOff);
            drawIfAny(g, i == 0 ? tab.ImageSelected : tab.ImageOff, x, 1);
            tab.x = x;
            tab.y = 1;
        }
        FirstRun = false;
    } else {
        pTabClass* selected = nullptr;
        for (const auto& tab : Tabs)
            if (tab->Selected)
                selected = tab.get();
        // The order matters: the other tabs first, then the line along the bottom, then the
        // selected tab, which covers both where they overlap.
        for (const auto& tab : Tabs)
            if (tab.get() != selected)
                drawIfAny(g, tab->ImageOff, tab->x, tab->y);
        g.ForeColor = QColor(0x73, 0x73, 0x73);
        g.DrawLine(0, height() - 1, width(), height() - 1);
        if (selected)
            drawIfAny(g, selected->ImageSelected, selected->x, selected->y);
    }
    // White pixels of the strip are not copied to the screen.
    QImage shown(width(), height(), QImage::Format_ARGB32_Premultiplied);
    shown.fill(Qt::transparent);
    Graphics(shown).DrawPicture(*strip, 0, 0);
    mShown = shown;
}

void PanelTabClass::paintEvent(QPaintEvent*)
{
    // Composing again here makes the strip follow the widget's current size.
    compose();
    QPainter(this).drawImage(0, 0, mShown);
}

void PanelTabClass::mousePressEvent(QMouseEvent* event)
{
    Q_EMIT MouseDown();
    const QPoint at = event->position().toPoint();
    for (const auto& tab : Tabs)
        tab->Selected = false;
    for (const auto& tab : Tabs) {
        if (!inBounds(*tab, at.x(), at.y()))
            continue;
        tab->Selected = true;
        // A tab bound to no panel is still selected and drawn, but turns no page.
        if (tab->BoundTo)
            tab->BoundTo->setCurrentIndex(tab->Index);
        drawTabs();
    }
    // The strip takes no mouse-up.
    event->ignore();
}

// Changes only which tab looks selected; the bound page stays as it is. An index out of range
// leaves no tab selected.
void PanelTabClass::setTab(int index)
{
    withTrail("PanelTabs.setTab", [&] {
        for (const auto& tab : Tabs)
            tab->Selected = false;
        if (index >= 0 && index < static_cast<int>(Tabs.size()))
            Tabs[index]->Selected = true;
        drawTabs();
    });
}

void PanelTabClass::changeTitle(int index, const QString& text)
{
    withTrail("PanelTabs.changeTitle", [&] {
        if (index < 0 || index >= static_cast<int>(Tabs.size()))
            return;
        pTabClass& tab = *Tabs[index];
        tab.Text = text;
        // Both pictures have the fixed width of size 0, whatever the length of the text, and the
        // tab keeps its position.
        tab.ImageOff = getImageOff(text, 0);
        tab.ImageSelected = getImageSelected(text, 0);
        drawTabs();
    });
}

std::shared_ptr<Picture> PanelTabClass::getImageOff(const QString& text, int size) const
{
    return withTrail("PanelTabs.getImageOff",
                     [&] { return tabImage(text, size, TabFaces::forSize(size).offBackground); });
}

std::shared_ptr<Picture> PanelTabClass::getImageSelected(const QString& text, int size) const
{
    return withTrail("PanelTabs.getImageSelected",
                     [&] { return tabImage(text, size, TabFaces::forSize(size).selectedBackground); });
}

std::shared_ptr<Picture> PanelTabClass::tabImage(const QString& text, int size, const char* background) const
{
    const TabFaces::Size& face = TabFaces::forSize(size);
    auto picture = std::make_shared<Picture>(face.width, face.height);
    picture->graphics().ForeColor = Qt::black;
    picture->graphics().DrawPicture(ControlPictures::named(QLatin1String(background)), 0, 0);
    // Drawn after the background, which would otherwise cover it.
    TabFaces::drawCaption(*picture, text, face);
    picture->image();
    return picture;
}

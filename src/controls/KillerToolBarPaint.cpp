#include "controls/KillerToolBar.h"

#include "controls/KTBStyle.h"
#include "platform/FailureTrail.h"
#include "platform/Graphics.h"
#include "platform/Picture.h"
#include "platform/RuntimeException.h"

#include <QApplication>
#include <QMenu>
#include <QMessageBox>
#include <QPaintEvent>
#include <QPainter>
#include <QTimer>

#include <algorithm>

namespace {

KillerToolBar::BufferFailureReporter& bufferFailureReporter()
{
    static KillerToolBar::BufferFailureReporter reporter;
    return reporter;
}

// Without a picture to draw into the bar cannot show anything; the program says so and ends through its
// ordinary quit, which offers to save a changed project first.
void reportBufferFailure()
{
    if (bufferFailureReporter()) {
        bufferFailureReporter()();
        return;
    }
    QMessageBox::critical(
        nullptr, QStringLiteral("Storyloom"),
        QStringLiteral("You have insufficient memory to perform this action: PrepareBuffer"));
    QApplication::closeAllWindows();
}

// Whether a laid-out item shows its catalogue entry as the entry is now, its enabled and selected state
// aside, as Update would lay it out.
bool showsEntry(const KTBButton& button, const KTBList& source, bool smallIcon)
{
    if (!source.Visible || source.IsSpace != button.IsSpace)
        return false;
    if (source.IsSpace)
        return true;
    if (source.Name != button.Name || source.Caption != button.Caption ||
        source.RectControl != button.RectControl)
        return false;
    return !source.RectControl.isNull() ||
           ((smallIcon ? source.Icon16 : source.Icon) == button.Icon &&
            (smallIcon ? source.IconMask16 : source.IconMask) == button.IconMask &&
            source.Menu == button.Menu && source.Sticky == button.Sticky &&
            source.buttonColor == button.buttonColor);
}

// Whether it shows the entry's enabled and selected state: a spacer has none, a control no selection.
bool showsState(const KTBButton& button, const KTBList& source)
{
    return source.IsSpace || (source.Enabled == button.Enabled &&
                              (!source.RectControl.isNull() || source.Selected == button.Selected));
}

} // namespace

void KillerToolBar::setBufferFailureReporter(BufferFailureReporter reporter)
{
    bufferFailureReporter() = std::move(reporter);
}

std::unique_ptr<Picture> KillerToolBar::newBufferPicture(int width, int height)
{
    auto picture = std::make_unique<Picture>(width, height);
    if (picture->image().isNull())
        return nullptr;
    return picture;
}

Graphics& KillerToolBar::controlGraphics()
{
    const int w = std::max(width(), 1);
    const int h = std::max(height(), 1);
    if (!mScreen || mScreen->Width() != w || mScreen->Height() != h) {
        // Until the first full redraw copies the buffer here, the bar shows the window's own colour.
        mScreen = std::make_unique<Picture>(w, h);
        mScreen->graphics().ForeColor = palette().color(QPalette::Window);
        mScreen->graphics().FillRect(0, 0, w, h);
    }
    return mScreen->graphics();
}

QImage KillerToolBar::shownImage()
{
    controlGraphics();
    return mScreen->image();
}

void KillerToolBar::refreshToolbar()
{
    withTrail("KToolbar.RefreshToolbar", [&] {
        if (!PrepareBuffer())
            return;
        PrepareButtons(0, 0, width(), height());
        if (!ButtonsUsed.empty()) {
            const KTBButton& last = *ButtonsUsed.back();
            LastButtonEnd = mVertical ? last.y + last.Height : last.x + last.Width;
        }
        StretchControl();
    });
}

void KillerToolBar::refreshButtons()
{
    withTrail("KToolbar.RefreshButtons", [&] {
        if (!gBuffer)
            return;
        const auto buttons = ButtonsUsed;
        for (const auto& button : buttons)
            button->PaintButton(gBuffer->graphics());
    });
}

bool KillerToolBar::PrepareBuffer()
{
    return withTrail("KToolbar.PrepareBuffer", [&] {
        const int w = std::max(width(), 1);
        const int h = std::max(height(), 1);
        if (!gBuffer || gBuffer->Width() != w || gBuffer->Height() != h)
            gBuffer = newBufferPicture(w, h);
        else
            gBuffer->graphics().ClearRect(0, 0, w, h);
        if (!gBuffer) {
            // Never a message box inside a paint or a mouse handler: it is queued, once.
            if (!std::exchange(mBufferFailed, true))
                QTimer::singleShot(0, qApp, reportBufferFailure);
            return false;
        }
        if (ButtonStyle)
            ButtonStyle->ToolbarBackground(gBuffer->graphics(), *this);
        // Faces blend over what lies under them: one drawn again alone is drawn over these pixels.
        mBackground = std::make_unique<Picture>(gBuffer->image());
        lastWidth = width();
        return true;
    });
}

void KillerToolBar::PrepareButtons(int x, int y, int width, int height)
{
    withTrail("KToolbar.PrepareButtons", [&] {
        if (ButtonsUsed.empty())
            return;
        MoreMenu = std::make_shared<QMenu>();
        TotalVisibleButtons = -1;
        const int extent = mVertical ? this->height() : this->width();
        int sum = 0;
        // The arrow's room is kept only once a pass has hidden a button.
        if (hasMore && extent < LastButtonEnd)
            sum = requireObject(ButtonStyle.get()).GetMoreArrowWidth(gBuffer->graphics());
        const auto buttons = ButtonsUsed;
        for (const auto& button : buttons) {
            sum += mVertical ? button->Height : button->Width;
            if (sum <= extent)
                DrawButtonsPaint(*button);
            else
                DrawButtonsHide(*button);
        }
        if (hasMore) {
            const bool stretchAtFloor = StretchBtn && this->width() < LastButtonEnd &&
                                        StretchBtn->RectControl &&
                                        StretchBtn->RectControl->width() == StretchDefault;
            if (mVertical || !StretchBtn || stretchAtFloor)
                buttons.front()->DrawMoreArrow(gBuffer->graphics());
        }
        SetErase();
        DrawButton(x, y, width, height);
    });
}

void KillerToolBar::DrawButtonsPaint(KTBButton& button)
{
    withTrail("KToolbar.DrawButtonsPaint", [&] {
        button.IsHidden = false;
        button.PaintButton(gBuffer->graphics());
        if (button.RectControl)
            button.RectControl->setVisible(true);
        hasMore = false;
        ++TotalVisibleButtons;
    });
}

void KillerToolBar::DrawButtonsHide(KTBButton& button)
{
    withTrail("KToolbar.DrawButtonsHide", [&] {
        if (button.RectControl)
            button.RectControl->setVisible(false);
        if (button.IsSpace)
            return;
        button.IsHidden = true;
        if (button.Menu) {
            QMenu* submenu = MoreMenu->addMenu(button.Caption);
            for (QAction* item : button.Menu->actions()) {
                if (item->isSeparator()) {
                    submenu->addSeparator();
                    continue;
                }
                submenu->addAction(item->text())->setData(item->data());
            }
        } else {
            QAction* item = MoreMenu->addAction(button.Caption);
            item->setData(button.Name);
            item->setEnabled(button.Enabled);
        }
        hasMore = true;
    });
}

void KillerToolBar::SetErase()
{
    withTrail("KToolbar.SetErase", [&] {
        const int last = lastShownIndex();
        bool erase = false;
        for (int i = 0; i <= last && !erase; ++i)
            erase = !ButtonsUsed[i]->RectControl.isNull();
        mEraseBackground = erase;
    });
}

// A button's place and size do not hang on its enabled and selected state, and each face draws inside its
// button's rectangle: a state change draws that one face again, on the bar's background, rather than the
// whole bar (a disabled face washes its icon out through two pictures of its own).
bool KillerToolBar::redrawnAlone(const KTBList& entry)
{
    KTBButton* const shown = laidOutButtonOf(entry);
    if (!shown || shown->IsHidden || !shown->RectControl.isNull() || !gBuffer || !mBackground ||
        mIsDragging || resizing || gBuffer->Width() != width() || gBuffer->Height() != height() ||
        mBackground->Width() != width() || mBackground->Height() != height())
        return false;
    shown->Enabled = entry.Enabled;
    shown->Selected = entry.Selected;
    Graphics& g = gBuffer->graphics();
    const QRect face(shown->x, shown->y, shown->Width, shown->Height);
    g.ClearRect(face.x(), face.y(), face.width(), face.height());
    g.DrawPicture(*mBackground, face.x(), face.y(), face.width(), face.height(), face.x(), face.y(),
                  face.width(), face.height());
    repaintPlain(*shown);
    return true;
}

KTBButton* KillerToolBar::laidOutButtonOf(const KTBList& entry) const
{
    const auto visible = std::count_if(ButtonsAvail.cbegin(), ButtonsAvail.cend(),
                                       [](const KTBList& each) { return each.Visible; });
    if (static_cast<std::size_t>(visible) != ButtonsUsed.size())
        return nullptr;
    KTBButton* found = nullptr;
    for (const auto& button : ButtonsUsed) {
        if (button->IndexAvail < 0 || button->IndexAvail >= static_cast<int>(ButtonsAvail.size()))
            return nullptr;
        const KTBList& source = ButtonsAvail[static_cast<std::size_t>(button->IndexAvail)];
        if (!showsEntry(*button, source, SmallIcon))
            return nullptr;
        if (&source == &entry)
            found = button.get();
        else if (!showsState(*button, source))
            return nullptr;
    }
    return found;
}

void KillerToolBar::DrawButton(int x, int y, int width, int height)
{
    withTrail("KToolbar.DrawButton", [&] {
        if (!gBuffer)
            return;
        const QRect band = QRect(x, y, width, height).intersected(rect());
        if (band.isEmpty())
            return;
        controlGraphics().DrawPicture(*gBuffer, band.x(), band.y(), band.width(), band.height(), band.x(),
                                      band.y(), band.width(), band.height());
        update(band);
    });
}

void KillerToolBar::DrawGradient(Graphics& g, int x, int y, int width, int height, const QColor& first,
                                 const QColor& second)
{
    withTrail("KToolbar.DrawGradient", [&] {
        const auto blend = [](int top, int bottom, double t) {
            return static_cast<int>(top * (1 - t) + bottom * t);
        };
        for (int k = 0; k <= height; ++k) {
            // A band of height 0 is its one top row.
            const double t = height == 0 ? 0 : double(k) / height;
            g.ForeColor = QColor(blend(second.red(), first.red(), t), blend(second.green(), first.green(), t),
                                 blend(second.blue(), first.blue(), t));
            // The row from x to x + width, both ends included; a one-pixel band draws far faster than a line.
            g.FillRect(x, y + k, width + 1, 1);
        }
    });
}

void KillerToolBar::Event_Paint()
{
    withTrail("KToolbar.Paint", [&] {
        if (!resizing) {
            refreshToolbar();
            return;
        }
        if (!gBuffer)
            return;
        Graphics& g = controlGraphics();
        const int stripWidth = g.Width() - lastWidth > 0 ? g.Width() - lastWidth : 1;
        const int stripHeight = std::max(g.Height(), 1);
        Picture strip(stripWidth, stripHeight);
        if (ButtonStyle)
            ButtonStyle->updateBackground(strip.graphics(), *this, 0, stripWidth);
        g.DrawPicture(*gBuffer, 0, 0);
        g.DrawPicture(strip, lastWidth, 0);
    });
}

void KillerToolBar::paintEvent(QPaintEvent* event)
{
    // A paint shows the retained picture; only a new size (or the first show) redraws the bar first.
    if (!mScreen || mScreen->Width() != std::max(width(), 1) || mScreen->Height() != std::max(height(), 1))
        Event_Paint();
    QPainter painter(this);
    painter.drawImage(event->rect(), shownImage(), event->rect());
}

/*
 * Shows a column of sections and passes mouse and keys on to them. The first show measures the
 * pane, lets the owner fill it in Open, opens the first section and draws. compose builds the
 * whole pane in panePic, and paintEvent copies that and adds the keyboard frame. Mouse events
 * reach the section found by adding up heights, with y counted from its top. Focus is cleared
 * everywhere before a section receives it.
 */
#include "controls/PreferencePane.h"

#include "app/MethodsSounds.h"
#include "controls/ControlPictures.h"
#include "controls/PreferencePaneItem.h"
#include "platform/FailureTrail.h"
#include "platform/Graphics.h"
#include "platform/Picture.h"

#include <QKeyEvent>
#include <QMetaMethod>
#include <QMouseEvent>
#include <QPainter>
#include <QPen>

#include <algorithm>

namespace {

constexpr int focusFrameWidth = 2;

bool named(const QString& name, const char* wanted)
{
    return name.compare(QLatin1String(wanted), Qt::CaseInsensitive) == 0;
}

// One channel of the background gradient: white at the top row, grey (128) at the bottom row.
int gradientChannel(int row, int height)
{
    // A pane of no height has only its top row.
    const double t = height > 0 ? static_cast<double>(row) / height : 0.0;
    // Halfway down, t is 0.5 and 64 + 127.5 is cut to 191.
    return static_cast<int>(t * 128 + (1.0 - t) * 255);
}

} // namespace

PreferencePane::PreferencePane(QWidget* parent) : FailureGuarded(parent)
{
    setFocusPolicy(Qt::StrongFocus);
    // Without tracking, move events would arrive only while a button is held.
    setMouseTracking(true);
    // Qt then does not clear the widget before painting, so paintEvent has to cover all of it; the
    // picture is as large as the pane.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

PreferencePane::~PreferencePane() = default;

void PreferencePane::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    if (std::exchange(mOpened, true))
        return;
    withTrail("PreferencePane.Open", [&] {
        // Comes before Open, because AddSection hands each section the width measured here.
        initialize();
        InitImages();
        Q_EMIT Open();
        if (!Sections.empty())
            Sections.front()->SetFocus();
        openSection(0, true);
        RefreshPic();
    });
}

void PreferencePane::InitImages()
{
    withTrail("PreferencePane.InitImages", [&] {
        for (const char* drawer : {"OpenDrawer.gif", "CloseDrawer.gif"})
            ControlPictures::named(QLatin1String(drawer)).Transparent = true;
    });
}

// The pane takes ownership, and the section gets a pointer back to it. DeleteAllSections destroys
// the sections, so pointers to them must not be kept beyond that.
void PreferencePane::AddSection(std::unique_ptr<PreferencePaneSection> section)
{
    section->ParentPreferencePane = this;
    section->Width = myWidth;
    Sections.push_back(std::move(section));
}

void PreferencePane::DeleteAllSections()
{
    Sections.clear();
}

void PreferencePane::openSection(int index, bool exclusive)
{
    withTrail("PreferencePane.OpenSection", [&] {
        // An index out of range opens and closes nothing, but the pane is still redrawn.
        if (index >= 0 && index < static_cast<int>(Sections.size())) {
            Sections[index]->Visible = true;
            if (exclusive)
                for (int i = 0; i < static_cast<int>(Sections.size()); ++i)
                    if (i != index)
                        Sections[i]->Visible = false;
        }
        RefreshPic();
    });
}

void PreferencePane::flagSelection(const QString& key, bool value)
{
    Q_EMIT itemSelection(key, value);
}

Dictionary<Dictionary<QVariant>> PreferencePane::GetData() const
{
    Dictionary<Dictionary<QVariant>> data;
    for (const auto& section : Sections)
        data.setValue(section->Name, section->GetData());
    return data;
}

void PreferencePane::ClearFocus()
{
    for (const auto& section : Sections) {
        section->HasFocus = false;
        section->ClearFocus();
    }
}

// Focuses the first visible section and in it the first item that is on. Without a visible section
// the focus is merely cleared; without a chosen item it stays with the section.
void PreferencePane::focusChosenItem()
{
    ClearFocus();
    const auto open =
        std::find_if(Sections.begin(), Sections.end(), [](const auto& section) { return section->Visible; });
    if (open == Sections.end())
        return;
    PreferencePaneSection& section = **open;
    section.SetFocus();
    const auto chosen = std::find_if(section.Items.begin(), section.Items.end(),
                                     [](const auto& item) { return item->isOn(); });
    if (chosen != section.Items.end())
        (*chosen)->SetFocus();
    RefreshPic();
}

void PreferencePane::Update()
{
    for (const auto& section : Sections)
        section->Height();
}

void PreferencePane::initialize()
{
    withTrail("PreferencePane.Initialize", [&] {
        myWidth = width();
        myHeight = height();
        // At least 1 by 1, so a pane without a size still has a picture. The former picture is
        // destroyed, so a Graphics reference taken from it must not be used after this.
        panePic = std::make_unique<Picture>(qMax(1, width()), qMax(1, height()));
        Graphics& g = panePic->graphics();
        g.TextFont = Methods::DisplayTextFont;
        g.TextSize = Methods::DisplayTextSize;
        // With fewer than two sections the gradient is left out.
        if (Sections.size() < 2)
            return;
        const int h = height();
        for (int row = 0; row <= h; ++row) {
            const int channel = gradientChannel(row, h);
            g.ForeColor = QColor(channel, channel, channel);
            g.DrawLine(-1, row, panePic->Width(), row);
        }
    });
}

void PreferencePane::DrawControl(Graphics& g, int paneWidth)
{
    withTrail("PreferencePane.DrawControl", [&] {
        // Settled before anything is drawn, since the title sections it disables may come above
        // the content section.
        bool contentOnly = false;
        for (const auto& section : Sections) {
            if (!named(section->Name, "content"))
                continue;
            for (const auto& item : section->Items)
                contentOnly = contentOnly || (named(item->Name, "content") && item->isOn());
            if (contentOnly)
                break;
        }
        int y = 0;
        for (const auto& section : Sections) {
            // Without content-only every section is enabled again; with it, sections other than
            // the two title ones keep the state they had.
            if (!contentOnly)
                section->enabled = true;
            else if (named(section->Name, "titleformat") || named(section->Name, "titlecolor"))
                section->enabled = false;
            section->Draw(g, y, paneWidth);
        }
    });
}

void PreferencePane::compose()
{
    Update();
    // Starts a fresh picture, so it has to precede the drawing; the grey border comes last to lie
    // over the sections.
    initialize();
    DrawControl(panePic->graphics(), myWidth);
    Graphics& g = panePic->graphics();
    g.ForeColor = QColor(128, 128, 128);
    g.DrawRect(0, 0, width(), height());
    panePic->image();
}

void PreferencePane::RefreshPic()
{
    withTrail("PreferencePane.RefreshPic", [&] {
        compose();
        // Spares the paint requested below a second compose.
        mComposedForPaint = true;
        update();
    });
}

bool PreferencePane::pictureFitsPane() const
{
    return panePic && panePic->Width() == qMax(1, width()) && panePic->Height() == qMax(1, height());
}

void PreferencePane::paintEvent(QPaintEvent*)
{
    // The flag serves one paint: it is reset each time, so a paint that RefreshPic did not prepare
    // composes anew. The size check catches a resize between the two.
    if (!std::exchange(mComposedForPaint, false) || !pictureFitsPane())
        compose();
    QPainter g(this);
    g.drawImage(0, 0, panePic->image());
    if (const std::optional<QRect> band = mKeys.currentBand(); band && hasFocus()) {
        // Drawn by the pane, not the style: a style may draw a focus frame faintly, or only after Tab.
        g.setPen(QPen(palette().color(QPalette::Highlight), focusFrameWidth));
        g.setBrush(Qt::NoBrush);
        // A band at 0, 100 of 300 by 50 gives a frame at 3, 102 of 294 by 46, which keeps the
        // pen's width inside the band.
        g.drawRect(QRectF(band->adjusted(3, 2, -3, -2)));
    }
    // Emitted last, so whatever a handler draws lies on top.
    Q_EMIT Paint(g);
}

// With sections 40, 120 and 30 high, y 45 finds the second and sets top to 40, so the caller
// passes on 5. Below the last section the result is null.
PreferencePaneSection* PreferencePane::sectionAt(int y, int& top) const
{
    top = 0;
    for (const auto& section : Sections) {
        const int height = section->Height();
        if (y >= top && y < top + height)
            return section.get();
        top += height;
    }
    return nullptr;
}

void PreferencePane::mousePressEvent(QMouseEvent* event)
{
    setFocus();
    const QPoint at = event->position().toPoint();
    int top = 0;
    ClearFocus();
    if (PreferencePaneSection* section = sectionAt(at.y(), top)) {
        section->SetFocus();
        section->MouseDown(at.x(), at.y() - top);
    } else {
        // No section was hit to react to the press, so the pane itself shows that the focus is
        // gone.
        RefreshPic();
    }
    event->accept();
}

void PreferencePane::mouseReleaseEvent(QMouseEvent* event)
{
    const QPoint at = event->position().toPoint();
    int top = 0;
    if (PreferencePaneSection* section = sectionAt(at.y(), top)) {
        // The section under the release takes the focus, even when the press was on another; a
        // release outside all sections leaves the focus alone.
        ClearFocus();
        section->SetFocus();
        section->MouseUp(at.x(), at.y() - top);
    }
}

void PreferencePane::mouseMoveEvent(QMouseEvent* event)
{
    const QPoint at = event->position().toPoint();
    int top = 0;
    if (PreferencePaneSection* section = sectionAt(at.y(), top))
        section->MouseMove(at.x(), at.y() - top);
}

void PreferencePane::keyPressEvent(QKeyEvent* event)
{
    setFocus();
    const auto focused =
        std::find_if(Sections.begin(), Sections.end(), [](const auto& section) { return section->HasFocus; });
    // A pane filled anew has no section with the focus: the arrows and Space still reach its options.
    if (focused == Sections.end()) {
        // Here a key that mKeys does not use is ignored, whichever it is, and Qt offers it to the
        // parent widget.
        event->setAccepted(mKeys.keyPress(event->key()));
        return;
    }
    (*focused)->KeyDown(event->text());
    Q_EMIT KeyDown(event->text());
    // keyPress runs first for every key; only one it does not use and passesOn lets through is
    // ignored.
    if (mKeys.keyPress(event->key()) || !passesOn(*event))
        event->accept();
    else
        event->ignore();
}

// Escape, and Return when the owner does not hear the pane's keys, go on to the window: they cancel it or
// press its default button.
bool PreferencePane::passesOn(const QKeyEvent& event) const
{
    switch (event.key()) {
    case Qt::Key_Escape:
        return true;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        return !isSignalConnected(QMetaMethod::fromSignal(&PreferencePane::KeyDown));
    default:
        return false;
    }
}

// The band the keyboard is on is framed only while the pane has the keyboard.
void PreferencePane::focusInEvent(QFocusEvent* event)
{
    QWidget::focusInEvent(event);
    update();
}

void PreferencePane::focusOutEvent(QFocusEvent* event)
{
    QWidget::focusOutEvent(event);
    // paintEvent draws the frame only with the focus, so this repaint removes it.
    update();
}

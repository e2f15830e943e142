/*
 * Keeps the state behind a self-drawn bar and decides when it is drawn again: setters change the
 * label, sections or progress, and updateCanvas composes the result on an off-screen picture that
 * painting copies to the widget. Labels set in a row are merged into one queued drawing through
 * mLabelsPending, and code that depends on the drawn state calls drawPendingLabels first. Drawing
 * also lays the sections' left edges, which the mouse handlers need for their hit test.
 * ProgressActive chooses between the texts and the progress fill.
 */
#include "controls/StatusBarClass.h"

#include "app/MethodsDisplay.h"
#include "app/MethodsStatus.h"
#include "controls/ControlText.h"
#include "platform/FailureTrail.h"
#include "platform/Graphics.h"
#include "platform/Picture.h"
#include "platform/RuntimeException.h"

#include <QHelpEvent>
#include <QMetaMethod>
#include <QMouseEvent>
#include <QToolTip>

#include <algorithm>
#include <limits>
#include <utility>

sbSection::sbSection(const QString& label, int width, bool resize, bool resizeToFit, bool clickable,
                     const QString& helpTag, bool hoverHighlight, const QString& hoverColor,
                     const QString& bgColor)
    : label(label), width(width), resize(resize), resizeToFit(resizeToFit), startWidth(width),
      helpTag(helpTag), clickable(clickable), bgColor(bgColor), hoverColor(hoverColor),
      hoverHighlight(hoverHighlight)
{}

StatusBarClass::StatusBarClass(QWidget* parent) : picCanvas(parent)
{
    // Without tracking, Qt sends move events only while a button is held, and the hover help in
    // setMessage would not follow the mouse.
    setMouseTracking(true);
}

StatusBarClass::~StatusBarClass() = default;

QSize StatusBarClass::sizeHint() const
{
    return {600, 22};
}

// The surface is replaced when the widget's size changes, and what was drawn on it is not carried
// over, so don't hold the returned reference across a resize. The minimum of 1 keeps a picture
// possible for a widget of no width or height.
Graphics& StatusBarClass::controlGraphics()
{
    const int w = std::max(width(), 1);
    const int h = std::max(height(), 1);
    if (!mScreen || mScreen->Width() != w || mScreen->Height() != h)
        mScreen = std::make_unique<Picture>(w, h);
    return mScreen->graphics();
}

QImage StatusBarClass::shownImage()
{
    // This does not recurse when updateCanvas calls shownImage, because updateCanvas clears the
    // pending flag first.
    drawPendingLabels();
    controlGraphics();
    return mScreen->image();
}

void StatusBarClass::showOnScreen(bool immediately)
{
    // paintEvent may compose the bar itself and then copies the picture to the widget, so asking
    // for another paint from inside it would be redundant, and repaint would re-enter it.
    if (mPainting)
        return;
    if (immediately)
        repaint();
    else
        update();
}

int StatusBarClass::sectionsWidth() const
{
    int total = 0;
    for (const sbSection& section : Sections)
        total += section.width;
    return total;
}

void StatusBarClass::setValue(int newValue)
{
    // Growth adds up over calls until it makes a step. With a maximum of 1000 the step is 5: going
    // from 0 to 4 one at a time draws nothing, and 5 draws and starts the count again. A falling
    // value adds no growth.
    withTrail("StatusBar.setValue", [&] {
        if (newValue > value) {
            // Summed in 64 bits and capped, since the growth could overflow an int.
            const qint64 grown = qint64(incrementValue) + newValue - value;
            incrementValue = int(std::min<qint64>(grown, std::numeric_limits<int>::max()));
        }
        value = newValue > maximum ? maximum : newValue;
        if (incrementValue >= increment || value == maximum) {
            incrementValue = 0;
            updateCanvas();
        }
    });
}

void StatusBarClass::setMaximum(int newMaximum)
{
    withTrail("StatusBar.setMaximum", [&] {
        maximum = newMaximum;
        // Whole-number division: 1000 gives 5, and 201 still gives 1. The current value is not cut
        // to a lower maximum here; progressFillWidth clamps the fill instead.
        increment = newMaximum <= 200 ? 1 : newMaximum / 200;
        updateCanvas();
    });
}

void StatusBarClass::setShowPercent(bool show)
{
    showPercent = show;
    updateCanvas();
}

void StatusBarClass::setTextSize(int size)
{
    textSize = size;
    updateCanvas();
}

void StatusBarClass::setLabel(const QString& text, int index)
{
    withTrail("StatusBar.setLabel", [&] {
        // A label of any index ends the progress display, otherwise updateCanvas would draw the
        // fill instead of the texts.
        ProgressActive = false;
        if (index == 0) {
            mLabel = text;
        } else if (index >= 1 && index <= static_cast<int>(Sections.size())) {
            checkSize(text, index);
            Sections[index - 1].label = text;
        }
        drawLabelsSoon();
    });
}

void StatusBarClass::drawLabelsSoon()
{
    // The first label queues the drawing, and later ones find the flag set and share it. If
    // something draws the bar sooner, the queued call finds the flag cleared and does nothing.
    if (std::exchange(mLabelsPending, true))
        return;
    QMetaObject::invokeMethod(this, &StatusBarClass::drawPendingLabels, Qt::QueuedConnection);
}

void StatusBarClass::drawPendingLabels()
{
    if (mLabelsPending)
        updateCanvas();
}

void StatusBarClass::setProgressActive(bool active)
{
    // Must come before the switch: in progress mode updateCanvas clears the pending flag without
    // drawing the labels.
    drawPendingLabels();
    ProgressActive = active;
}

QString StatusBarClass::truncateLabel(Graphics& g, const QString& text, int index)
{
    return withTrail("StatusBar.truncateLabel", [&]() -> QString {
        // With sections, the main label gets what they leave: a bar of 600 with sections of 100
        // and 150 gives 600 - 250 - 25 = 325. Without sections any index gets this room.
        double room = width() - 50;
        if (!Sections.empty() && index != 0) {
            if (index < 1 || index > static_cast<int>(Sections.size()))
                throw RuntimeException::outOfBounds(QStringLiteral("truncateLabel"));
            room = Sections[index - 1].width - 25;
        } else if (!Sections.empty()) {
            room = width() - sectionsWidth() - 25;
        }
        // The first prefix whose width reaches the room. Prefix widths never shrink as characters are
        // added, so halving the range finds the same prefix as adding one character at a time. The range
        // grows from a short prefix by doubling, so a label of megabytes (a step named by one long
        // paragraph) is measured only as far as the room reaches, not whole.
        int fits = 0;
        int reaches = std::min<int>(64, text.size());
        while (reaches < text.size() && ControlText::StringWidth(g, text.left(reaches)) < room) {
            fits = reaches;
            reaches = std::min<int>(2 * reaches, text.size());
        }
        if (reaches == text.size() && ControlText::StringWidth(g, text) < room)
            return text;
        // Throughout, the prefix of fits characters is narrower than the room and that of reaches
        // characters is not. If 90 characters are the first to reach it, doubling stops at 64 and
        // 128, then 96, 80, 88, 92, 90 and 89 are tried, leaving reaches at 90.
        while (reaches - fits > 1) {
            const int middle = (fits + reaches) / 2;
            (ControlText::StringWidth(g, text.left(middle)) < room ? fits : reaches) = middle;
        }
        // Only the last character reaching the room: the whole text still shows.
        if (reaches == text.size())
            return text;
        return text.left(reaches).trimmed() + QStringLiteral("...");
    });
}

void StatusBarClass::addSection(const QString& label, int index, int width, bool resize, bool resizeToFit,
                                bool clickable, const QString& helpTag, bool hoverHighlight,
                                const QString& hoverColor, const QString& bgColor)
{
    withTrail("StatusBar.addSection", [&] {
        const sbSection added(label, width, resize, resizeToFit, clickable, helpTag, hoverHighlight,
                              hoverColor, bgColor);
        // Any index past the end appends at the next place, without a gap; an index below 1
        // changes no section.
        if (index > static_cast<int>(Sections.size())) {
            Sections.push_back(added);
        } else if (index >= 1) {
            sbSection& section = Sections[index - 1];
            // The left edge counts in the sections' comparison, so keeping it lets a section added
            // again unchanged match what the bar shows, and spare a full drawing.
            const int left = section.left;
            section = added;
            section.left = left;
        }
        // Fitted only when the index is the section's own place: an appended section keeps its width.
        checkSize(label, index);
        updateCanvas();
    });
}

void StatusBarClass::resetSections(bool newChangeColor)
{
    Sections.clear();
    changeColor = newChangeColor;
    updateCanvas();
}

void StatusBarClass::reset()
{
    withTrail("StatusBar.reset", [&] {
        drawPendingLabels(); // under the blank, as they were set before it
        Graphics& g = controlGraphics();
        g.ForeColor = palette().color(QPalette::Window);
        g.FillRect(0, 0, width(), height());
        // The blank has overwritten the fill, so the next progress drawing must start from the
        // empty bar instead of adding columns to the old fill.
        mShownProgress.reset();
        showOnScreen(false);
        ProgressActive = true;
        increment = 1;
        incrementValue = 0;
        showPercent = false;
        setValue(0);
        updateCanvas();
    });
}

void StatusBarClass::checkSize(const QString& text, int index)
{
    withTrail("StatusBar.checkSize", [&] {
        Graphics& g = controlGraphics();
        // Set even when the index names no section: the surface keeps this font, and the main
        // label's baseline is measured from it.
        g.TextSize = 12;
        g.TextFont = QStringLiteral("System");
        if (index < 1 || index > static_cast<int>(Sections.size()))
            return;
        sbSection& section = Sections[index - 1];
        const double w = ControlText::StringWidth(g, text);
        if (w > section.width - 25 && section.resize) {
            const int others = sectionsWidth() - section.width;
            if (section.resizeToFit && width() - others >= w) {
                // The 30 extra pixels exceed the 25 that truncateLabel holds back, so the text
                // then shows whole: a text of 120 gives a width of 150 and a room of 125.
                section.width = static_cast<int>(w + 30);
                return;
            }
            // One step per call: the next label of the same text may grow it again.
            const int step = w > section.width - 10 ? 25 : 15;
            if (section.width + step < width() - others)
                section.width += step;
        } else if (w < section.startWidth - 25 && section.resize) {
            section.width = section.startWidth;
        }
    });
}

// Besides its result, leaves the hit section in clickedLabel and sectionIndex, which setMessage
// and mouseReleaseEvent read straight after. Only x is tested, not the height.
bool StatusBarClass::inBounds(int x)
{
    return withTrail("StatusBar.inBounds", [&] {
        drawPendingLabels(); // the drawing lays the sections' left edges
        for (size_t i = 0; i < Sections.size(); ++i) {
            const sbSection& section = Sections[i];
            // Both ends count: at a seam the right-hand section, earlier in the list, wins.
            if (section.clickable && section.left <= x && x <= section.left + section.width) {
                clickedLabel = section.label;
                sectionIndex = static_cast<int>(i);
                return true;
            }
        }
        clickedLabel.clear();
        sectionIndex = -1;
        return false;
    });
}

void StatusBarClass::setMessage()
{
    withTrail("StatusBar.setMessage", [&] {
        const bool inside = inBounds(currentX);
        // Acts only on a change, so moving within one section does not set the same help again,
        // and leaving restores the bar once.
        if (inside && (!messageOn || lastSectionIndex != sectionIndex)) {
            // Copied so that lastSectionIndex records the section whose help was shown, even if
            // sectionIndex changes during the call.
            const int shown = sectionIndex;
            Methods::setStatusBar(Sections[shown].helpTag);
            messageOn = true;
            lastSectionIndex = shown;
        } else if (!inside && messageOn) {
            messageOn = false;
            Methods::ShowStatusBar(true);
        }
    });
}

bool StatusBarClass::guardedEvent(QEvent* event)
{
    if (event->type() != QEvent::ToolTip)
        return picCanvas::guardedEvent(event);
    const auto* help = static_cast<QHelpEvent*>(event);
    drawPendingLabels(); // the drawing finds whether the main label is cut
    if (mMainLabelCut && !ProgressActive && help->pos().x() < width() - sectionsWidth())
        QToolTip::showText(help->globalPos(), mLabel, this);
    else
        QToolTip::hideText();
    return true;
}

void StatusBarClass::mouseMoveEvent(QMouseEvent* event)
{
    currentX = event->position().toPoint().x();
    setMessage();
}

void StatusBarClass::enterEvent(QEnterEvent*)
{
    // The entry point itself is not recorded: the last move's x is tested.
    setMessage();
}

void StatusBarClass::leaveEvent(QEvent*)
{
    // The mouse may leave without any help having been shown, and then there is nothing to
    // restore.
    if (!messageOn)
        return;
    messageOn = false;
    Methods::ShowStatusBar(true);
}

void StatusBarClass::mouseReleaseEvent(QMouseEvent* event)
{
    picCanvas::mouseReleaseEvent(event);
    if (inBounds(event->position().toPoint().x()) &&
        isSignalConnected(QMetaMethod::fromSignal(&StatusBarClass::MouseClick)))
        Q_EMIT MouseClick(clickedLabel);
}

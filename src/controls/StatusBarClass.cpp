#include "controls/StatusBarClass.h"

#include "app/MethodsDisplay.h"
#include "app/MethodsOutlineState.h"
#include "app/MethodsStatus.h"
#include "platform/Picture.h"

#include <QFontMetrics>
#include <QLinearGradient>
#include <QMouseEvent>
#include <QPainter>

namespace {

constexpr int barHeight = 20;
constexpr int fitMargin = 30;

int labelWidth(const QString& text)
{
    QFont font;
    font.setPixelSize(12);
    return QFontMetrics(font).horizontalAdvance(text);
}

} // namespace

StatusBarClass::StatusBarClass(QWidget* parent) : FailureGuarded(parent)
{
    setFixedHeight(barHeight);
    setMouseTracking(true);
}

void StatusBarClass::reset()
{
    mLabel.clear();
    mSections.clear();
    mHovered = -1;
    ProgressActive = true;
    mRedrawStep = 1;
    mRedrawCounter = 0;
    mValue = 0;
    updateCanvas();
}

void StatusBarClass::setValue(int value)
{
    if (value > mValue)
        mRedrawCounter += value - mValue;
    mValue = std::min(value, mMaximum);
    // A long operation reports every unit; drawing only every 200th part of the way keeps its cost flat.
    if (mRedrawCounter >= mRedrawStep || mValue == mMaximum) {
        mRedrawCounter = 0;
        updateCanvas();
    }
}

void StatusBarClass::setMaximum(int maximum)
{
    mMaximum = maximum;
    mRedrawStep = maximum <= 200 ? 1 : maximum / 200;
    updateCanvas();
}

void StatusBarClass::setLabel(const QString& text, int index)
{
    ProgressActive = false;
    if (index == 0)
        mLabel = text;
    else if (index >= 1 && index <= static_cast<int>(mSections.size())) {
        mSections[index - 1].label = text;
        fitSection(mSections[index - 1]);
    }
    updateCanvas();
}

void StatusBarClass::updateCanvas()
{
    if (!Methods::HelpOpen)
        repaint();
}

void StatusBarClass::addSection(const QString& label, int position, int width, bool resize, bool resizeToFit,
                                bool clickable, const QString& helpTag, bool hoverHighlight,
                                const QString& hoverColor, const QString& bgColor)
{
    sbSection values{label,   width,     resize,  resizeToFit, width,         0,
                     helpTag, clickable, bgColor, hoverColor,  hoverHighlight};
    const int index = position - 1;
    if (index < 0 || index >= static_cast<int>(mSections.size())) {
        mSections.push_back(values);
    } else {
        mSections[index] = values;
    }
    if (index >= 0 && index < static_cast<int>(mSections.size()))
        fitSection(mSections[index]);
    update();
}

void StatusBarClass::fitSection(sbSection& section)
{
    const int needed = labelWidth(section.label);
    const int room = width() - sectionsWidth();
    if (needed > section.width - 25 && section.resize) {
        if (section.resizeToFit && room > needed + fitMargin - section.width)
            section.width = needed + fitMargin;
        else if (room > 25)
            section.width += needed > section.width - 10 ? 25 : 15;
    } else if (needed < section.startWidth - 25) {
        section.width = section.startWidth;
    }
}

void StatusBarClass::resetSections(bool changeColor)
{
    mSections.clear();
    mHovered = -1;
    mChangeColor = changeColor;
    update();
}

void StatusBarClass::setProgressActive(bool active)
{
    ProgressActive = active;
    update();
}

int StatusBarClass::sectionsWidth() const
{
    int total = 0;
    for (const sbSection& section : mSections)
        total += section.width;
    return total;
}

int StatusBarClass::sectionAt(int x) const
{
    int right = width();
    for (size_t i = 0; i < mSections.size(); ++i) {
        if (x >= right - mSections[i].width && x < right)
            return static_cast<int>(i);
        right -= mSections[i].width;
    }
    return -1;
}

int StatusBarClass::clickableSectionAt(int x) const
{
    const int index = sectionAt(x);
    return index >= 0 && mSections[index].clickable ? index : -1;
}

void StatusBarClass::setPic(std::shared_ptr<Picture> pic)
{
    mPic = std::move(pic);
}

void StatusBarClass::drawPic()
{
    repaint();
}

void StatusBarClass::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    if (Methods::HelpOpen && mPic) {
        painter.drawImage(0, 0, mPic->image());
        return;
    }
    painter.fillRect(rect(), QColor(236, 236, 236));
    if (ProgressActive) {
        if (mMaximum > 0 && mValue > 0) {
            // In floating point: a maximum of millions of characters times the width overflows an int.
            const int filled = qRound(double(mValue) / mMaximum * (width() - 4));
            painter.fillRect(QRect(2, 4, filled, height() - 8), QColor(110, 82, 151));
        }
        return;
    }
    QFont font = painter.font();
    font.setPixelSize(12);
    painter.setFont(font);
    int right = width();
    const QColor divider = mChangeColor ? QColor(110, 82, 151) : QColor(192, 192, 192);
    for (sbSection& section : mSections) {
        const QRect box(right - section.width, 0, section.width, height());
        section.left = box.left();
        if (section.hoverHighlight) {
            QLinearGradient shade(box.topLeft(), box.bottomLeft());
            const bool grey = section.bgColor == QLatin1String("Grey");
            shade.setColorAt(0, grey ? QColor(170, 170, 170) : QColor(140, 110, 185));
            shade.setColorAt(1, grey ? QColor(120, 120, 120) : QColor(90, 62, 131));
            painter.fillRect(box, shade);
            font.setBold(true);
            painter.setPen(Qt::white);
        } else {
            font.setBold(false);
            painter.setPen(Qt::black);
        }
        painter.setFont(font);
        const QString shown =
            painter.fontMetrics().elidedText(section.label, Qt::ElideRight, box.width() - 10);
        painter.drawText(box.adjusted(5, 0, -5, 0), Qt::AlignVCenter | Qt::AlignLeft, shown);
        painter.setPen(divider);
        painter.drawLine(box.left(), 2, box.left(), height() - 3);
        right = box.left();
    }
    font.setBold(false);
    painter.setFont(font);
    painter.setPen(Qt::black);
    const QRect labelBox(6, 0, std::max(0, right - 12), height());
    painter.drawText(labelBox, Qt::AlignVCenter | Qt::AlignLeft,
                     painter.fontMetrics().elidedText(mLabel, Qt::ElideRight, labelBox.width()));
}

void StatusBarClass::mouseMoveEvent(QMouseEvent* event)
{
    const int x = event->position().toPoint().x();
    if (clickableSectionAt(x) == mHovered)
        return;
    leaveHover();
    // Putting the texts back rebuilds the sections, so the one under the pointer is looked up again.
    mHovered = clickableSectionAt(x);
    if (mHovered >= 0)
        Methods::setStatusBar(mSections[mHovered].helpTag);
}

void StatusBarClass::leaveHover()
{
    if (mHovered < 0)
        return;
    mHovered = -1;
    Methods::ShowStatusBar(true);
}

void StatusBarClass::leaveEvent(QEvent*)
{
    leaveHover();
}

void StatusBarClass::mouseReleaseEvent(QMouseEvent* event)
{
    if (const int index = clickableSectionAt(event->position().toPoint().x()); index >= 0)
        Q_EMIT MouseClick(mSections[index].label);
}

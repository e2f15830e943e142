#include "dialogs/structure/PVWindow.h"

#include "app/App.h"
#include "app/PrefContainer.h"
#include "dialogs/structure/StructureColumns.h"
#include "dialogs/structure/StructureList.h"
#include "mainwindow/MethodsPowerView.h"
#include "platform/FailureTrail.h"

#include <QPainter>

using namespace StructureColumns;

namespace {

bool sectionsLocked()
{
    return App::instance().prefs().GetBoolean(QStringLiteral("lockPVSections"));
}

struct PointSpan
{
    int offset = 0;
    int length = 0;
};

QList<PointSpan> pointSpans(const QString& text)
{
    QList<PointSpan> spans;
    for (const QString& entry : text.split(Methods::pointEnd)) {
        if (entry.isEmpty())
            continue;
        const QStringList fields = entry.split(QLatin1Char('\t'));
        spans << PointSpan{number(fields.value(2)), number(fields.value(3))};
    }
    return spans;
}

} // namespace

const QImage& PVWindow::sectionsPicture()
{
    // A stack of three coloured bars: a section that holds points.
    static const QImage picture = [] {
        QImage image(36, 18, QImage::Format_ARGB32);
        image.fill(Qt::transparent);
        QPainter painter(&image);
        const QColor bars[] = {{80, 171, 233}, {244, 194, 122}, {244, 148, 46}};
        for (int i = 0; i < 3; ++i)
            painter.fillRect(8 + i * 3, 3 + i * 5, 20 - i * 3, 3, bars[i]);
        return image;
    }();
    return picture;
}

void PVWindow::updateValues()
{
    withTrail("PVWindow.updateValues", [&] {
        int next = 1;
        for (int row = 0; row < mStructureListbox->ListCount(); ++row) {
            mStructureListbox->setCell(row, start, QString::number(next));
            next = Methods::stepAfter(next, number(mStructureListbox->Cell(row, length)));
        }
        const int section = mStructureListbox->ListIndex();
        if (mSubListbox->ListCount() > 0 && section >= 0) {
            const int sectionStart = number(mStructureListbox->Cell(section, start));
            for (int row = 0; row < mSubListbox->ListCount(); ++row)
                mSubListbox->setCell(
                    row, pointStart,
                    QString::number(sectionStart + number(mSubListbox->Cell(row, pointOffset))));
        }
        QImage white(36, 18, QImage::Format_RGB32);
        white.fill(Qt::white);
        for (int row = 0; row < mStructureListbox->ListCount(); ++row)
            mStructureListbox->setRowPicture(
                row, mStructureListbox->Cell(row, points).isEmpty() ? white : sectionsPicture());
    });
}

bool PVWindow::increaseLength(const QString& which)
{
    return withTrail("PVWindow.increaseLength", [&] {
        const int selected = mStructureListbox->ListIndex();
        const int row = which == QLatin1String("previous") ? selected - 1 : selected;
        if (row < 0 || row >= mStructureListbox->ListCount())
            return false;
        mStructureListbox->setCell(row, length,
                                   QString::number(number(mStructureListbox->Cell(row, length)) + 1));
        return true;
    });
}

bool PVWindow::decreaseLength(const QString& which)
{
    return withTrail("PVWindow.decreaseLength", [&] {
        const int selected = mStructureListbox->ListIndex();
        const int row = which == QLatin1String("previous") ? selected - 1 : selected;
        if (row < 0 || row >= mStructureListbox->ListCount())
            return false;
        const int shorter = number(mStructureListbox->Cell(row, length)) - 1;
        const QList<PointSpan> spans = pointSpans(mStructureListbox->Cell(row, points));
        bool allowed = shorter >= 1;
        if (!mStructureListbox->Cell(row, points).isEmpty()) {
            int sum = 0;
            for (const PointSpan& span : spans)
                sum += span.length;
            const int lastEnd = spans.isEmpty() ? 0 : spans.last().offset + spans.last().length;
            allowed = shorter >= sum && shorter >= lastEnd;
        }
        if (allowed)
            mStructureListbox->setCell(row, length, QString::number(shorter));
        return allowed;
    });
}

void PVWindow::startArrows_Up()
{
    if (isSectionTarget()) {
        if (decreaseLength(QStringLiteral("previous")))
            increaseLength(QStringLiteral("current"));
    } else {
        pointArrow(true, true);
    }
    updateValues();
    updateCanvases();
}

void PVWindow::startArrows_Down()
{
    if (isSectionTarget()) {
        if (increaseLength(QStringLiteral("previous")))
            decreaseLength(QStringLiteral("current"));
    } else {
        pointArrow(true, false);
    }
    updateValues();
    updateCanvases();
}

void PVWindow::endArrows_Up()
{
    if (isSectionTarget())
        decreaseLength(QStringLiteral("current"));
    else
        pointArrow(false, true);
    updateValues();
    updateCanvases();
}

void PVWindow::endArrows_Down()
{
    if (isSectionTarget())
        increaseLength(QStringLiteral("current"));
    else
        pointArrow(false, false);
    updateValues();
    updateCanvases();
}

// The arrows on the selected point: the start arrows move it whole, the end arrows change its length;
// it never moves onto a neighbouring point, and it pushes its section's end only while sections are not
// locked.
void PVWindow::pointArrow(bool startArrow, bool up)
{
    const int section = mStructureListbox->ListIndex();
    const int point = mSubListbox->ListIndex();
    if (section < 0 || point < 0)
        return;
    const auto cell = [this](int row, int column) { return number(mSubListbox->Cell(row, column)); };
    const int S = cell(point, pointStart);
    const int O = cell(point, pointOffset);
    const int L = cell(point, pointLength);
    const int T = number(mStructureListbox->Cell(section, start));
    const int N = number(mStructureListbox->Cell(section, length));
    const bool hasNext = point < mSubListbox->ListCount() - 1;
    const int nextStart = hasNext ? cell(point + 1, pointStart) : 0;
    const auto write = [this, point](int column, int value) {
        mSubListbox->setCell(point, column, QString::number(value));
        savePoints();
    };
    if (startArrow && up) {
        const bool free = point == 0 || cell(point - 1, pointStart) + cell(point - 1, pointLength) < S;
        if (O >= 1 && free)
            write(pointOffset, O - 1);
    } else if (startArrow) {
        const bool lastSection = section == mStructureListbox->ListCount() - 1;
        const bool mayGrow = !hasNext && !lastSection;
        const int limit = hasNext       ? nextStart
                          : lastSection ? T + N
                                        : number(mStructureListbox->Cell(section + 1, start));
        if (mayGrow && !sectionsLocked() && S + L >= limit) {
            increaseLength(QStringLiteral("current"));
            write(pointOffset, O + 1);
        } else if (S + L < limit) {
            write(pointOffset, O + 1);
        }
    } else if (up) {
        if (L - 1 >= 1)
            write(pointLength, L - 1);
    } else {
        const int E = S + L + 1;
        const bool locked = sectionsLocked();
        if ((!hasNext || E <= nextStart) && (!locked || E <= T + N)) {
            mSubListbox->setCell(point, pointLength, QString::number(L + 1));
            if (!locked && E > T + N)
                mStructureListbox->setCell(section, length, QString::number(N + 1));
            savePoints();
        }
    }
}

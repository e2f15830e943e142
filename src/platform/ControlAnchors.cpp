/*
 * Keeps controls at fixed distances from their parent's right and bottom edges. `anchor` appends a
 * record, `addLocks` and `place` measure it again, and `apply` turns the distances back into
 * rectangles for the parent's present size. Records are never removed, so the positions held in
 * the index stay good.
 */
#include "platform/ControlAnchors.h"

#include <QStackedWidget>

void ControlAnchors::anchor(QWidget* control, const QRect& rect, Locks locks, const QSize& parentSize)
{
    control->setGeometry(rect);
    // Taken before the push, the size is the new record's position. Anchoring a control again
    // points the index at the newer record.
    mIndex.insert(control, static_cast<int>(mAnchors.size()));
    // QRect::right() is left + width - 1, hence the extra 1: x 300 and width 80 in a parent 400
    // wide give 400 - 379 - 1 = 20.
    mAnchors.push_back(
        {control, locks, parentSize.width() - rect.right() - 1, parentSize.height() - rect.bottom() - 1});
}

ControlAnchors::Anchor* ControlAnchors::find(const QWidget* control)
{
    const auto at = mIndex.constFind(control);
    return at == mIndex.cend() ? nullptr : &mAnchors[*at];
}

const ControlAnchors::Anchor* ControlAnchors::find(const QWidget* control) const
{
    const auto at = mIndex.constFind(control);
    return at == mIndex.cend() ? nullptr : &mAnchors[*at];
}

QSize ControlAnchors::parentSize(const QWidget* control)
{
    return control->parentWidget() ? control->parentWidget()->size() : QSize();
}

void ControlAnchors::addLocks(QWidget* control, Locks locks)
{
    if (Anchor* anchor = find(control)) {
        anchor->locks |= locks;
        // Without measuring again, a newly locked edge would jump to its old distance at the next
        // `apply`.
        place(control, control->geometry());
    }
}

void ControlAnchors::place(QWidget* control, const QRect& rect)
{
    control->setGeometry(rect);
    if (Anchor* anchor = find(control)) {
        const QSize parent = parentSize(control);
        anchor->right = parent.width() - rect.right() - 1;
        anchor->bottom = parent.height() - rect.bottom() - 1;
    }
}

Locks ControlAnchors::locks(const QWidget* control) const
{
    const Anchor* anchor = find(control);
    return anchor ? anchor->locks : Locks();
}

void ControlAnchors::apply(QWidget* parent)
{
    const QSize size = parent->size();
    for (QWidget* child : parent->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        const Anchor* anchor = find(child);
        if (anchor) {
            QRect rect = child->geometry();
            // With distance 20 and a parent now 500 wide, the right edge lands on 479: a control
            // at x 300, width 80 grows to width 180 if locked left too, else moves to x 400.
            if (anchor->locks & Lock::Right) {
                const int right = size.width() - anchor->right;
                if (anchor->locks & Lock::Left)
                    rect.setRight(right - 1);
                else
                    rect.moveRight(right - 1);
            }
            if (anchor->locks & Lock::Bottom) {
                const int bottom = size.height() - anchor->bottom;
                if (anchor->locks & Lock::Top)
                    rect.setBottom(bottom - 1);
                else
                    rect.moveBottom(bottom - 1);
            }
            if (rect != child->geometry())
                child->setGeometry(rect);
        }
        // A page panel's pages fill it; Qt would size them only when the panel shows.
        if (auto* pages = qobject_cast<QStackedWidget*>(child)) {
            // Comes after the panel's own new rectangle is set, and also for a panel that has no
            // anchor.
            for (int i = 0; i < pages->count(); ++i) {
                QWidget* page = pages->widget(i);
                page->setGeometry(0, 0, child->width(), child->height());
                apply(page);
            }
        }
    }
}

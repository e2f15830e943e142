#pragma once

#include <QFlags>
#include <QHash>
#include <QPointer>
#include <QRect>
#include <QWidget>

#include <vector>

// The framework's control locks: a locked edge keeps its distance from the same edge of the parent, so a
// control locked left and right grows with its parent's width and one locked right only moves with it.
enum class Lock
{
    None = 0,
    Left = 1,
    Top = 2,
    Right = 4,
    Bottom = 8,
};
Q_DECLARE_FLAGS(Locks, Lock)
Q_DECLARE_OPERATORS_FOR_FLAGS(Locks)

// Places controls at exact rectangles and keeps their locked edges at their distances whenever
// `apply` lays a parent out anew. Distances are taken when a control is anchored, from the parent's size
// at that moment (the design size); `lockBottom` adds the bottom lock later, measured from where the
// control and its parent stand then. Children of page panels are laid out with their pages, which take
// the panel's whole size.
class ControlAnchors
{
public:
    // Places the control at the rectangle (in its parent's coordinates) and records its locks against a
    // parent of the given size.
    void anchor(QWidget* control, const QRect& rect, Locks locks, const QSize& parentSize);
    // Adds locks, keeping the control's present distances from its parent's edges.
    void addLocks(QWidget* control, Locks locks);
    void lockBottom(QWidget* control) { addLocks(control, Lock::Bottom); }
    // Changes a control's rectangle and measures its locked distances again.
    void place(QWidget* control, const QRect& rect);
    Locks locks(const QWidget* control) const;

    // Lays the children of the parent out for its present size, and theirs in turn.
    void apply(QWidget* parent);

private:
    struct Anchor
    {
        QPointer<QWidget> control;
        Locks locks;
        int right = 0;  // distance from the parent's right edge
        int bottom = 0; // distance from the parent's bottom edge
    };
    Anchor* find(const QWidget* control);
    const Anchor* find(const QWidget* control) const;
    static QSize parentSize(const QWidget* control);

    std::vector<Anchor> mAnchors;
    QHash<const QWidget*, int> mIndex;
};

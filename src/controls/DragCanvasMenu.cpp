/*
 * Builds the canvas's pop-up menu, marks it with the present state each time it opens and applies
 * what was chosen. buildMenu fills Menu and colorsChoice; until it has run, openMenu finds no Menu
 * and does nothing. The choice comes back later through the presenter's callback and ends in
 * applyMenuChoice, which changes showPVColor or cardsAcross and has the cards redrawn.
 */
#include "controls/DragCanvas.h"

#include "controls/KTBMenuPresenter.h"
#include "platform/FailureBoundary.h"
#include "platform/FailureTrail.h"
#include "platform/Mnemonics.h"

#include <QCursor>
#include <QMenu>

namespace {

const QString cardsAcrossItem = QStringLiteral("Cards Across");
const QString colorsItem = QStringLiteral("Use PowerView Colors");

// The number an item of the "Cards Across" submenu stands for, or 0. The item carries it: its text
// carries an access key's marker too.
int acrossOf(const QAction& item)
{
    // An item without data gives 0, which no number item uses since they start at 1; so 0 can mean
    // "not a number".
    return item.data().toInt();
}

} // namespace

void DragCanvas::buildMenu()
{
    withTrail("dragCanvas.buildMenu", [&] {
        auto root = std::make_unique<QMenu>();
        QMenu* across = root->addMenu(cardsAcrossItem);
        for (int number = 1; number <= 10; ++number) {
            QAction* item = across->addAction(QString::number(number));
            item->setCheckable(true);
            item->setData(number);
        }
        // Owned by the menu. The pointer is kept because the item is later recognised by its
        // address, not by its text.
        colorsChoice = root->addAction(colorsItem);
        colorsChoice->setCheckable(true);
        Mnemonics::give(root->actions());
        Mnemonics::give(across->actions());
        Menu = std::move(root);
    });
}

void DragCanvas::openMenu()
{
    withTrail("DragCanvas.openMenu", [&] {
        if (!Menu)
            return;
        for (QAction* item : Menu->actions()) {
            if (item == colorsChoice) {
                item->setChecked(showPVColor);
            } else if (item->menu()) {
                for (QAction* number : item->menu()->actions())
                    if (const int across = acrossOf(*number))
                        number->setChecked(across == cardsAcross);
            }
        }
        if (!menuPresenter)
            menuPresenter = std::make_unique<QtMenuPresenter>();
        // A chosen check item has flipped its own mark by the time it is reported: the mark set here is
        // the one that counts.
        const bool colorsMark = showPVColor;
        // popup may return before anything is chosen, so the canvas can be gone when the answer
        // comes; the guarded pointer is then null and the choice is dropped. colorsMark is copied
        // for the same reason.
        const QPointer<DragCanvas> self(this);
        menuPresenter->popup(*Menu, QCursor::pos(),
                             FailureBoundary::slot([self, colorsMark](QAction* chosen) {
                                 if (self && chosen)
                                     self->applyMenuChoice(*chosen, colorsMark);
                             }));
    });
}

void DragCanvas::applyMenuChoice(const QAction& chosen, bool colorsMark)
{
    withTrail("DragCanvas.openMenu", [&] {
        if (&chosen == colorsChoice) {
            // If showPVColor changed while the menu was open, the user chose against an outdated
            // mark and the choice is dropped. Opened with true and still true, it becomes false.
            if (colorsMark != showPVColor)
                return;
            showPVColor = !colorsMark;
            setColors();
            return;
        }
        const int across = acrossOf(chosen);
        if (across == 0)
            return;
        // Compared before cardsAcross is overwritten; choosing the number already in use causes no
        // refresh.
        const bool changed = across != cardsAcross;
        cardsAcross = across;
        if (changed)
            refreshCanvas();
    });
}

/*
 * Turns each change of the selected row into an undo record. Qt reports a change once the new row
 * is current, so the row before it comes from lastIndex, which is updated after the record has
 * gone out.
 */
#include "undo/UndoablePopupMenu.h"

#include "platform/FailureBoundary.h"
#include "platform/FailureTrail.h"
#include "undo/ChangeAction.h"

#include <QStackedWidget>

UndoablePopupMenu::UndoablePopupMenu(QWidget* parent) : FailureGuarded(parent)
{
    connect(this, &QComboBox::currentIndexChanged, this,
            FailureBoundary::slot(this, &UndoablePopupMenu::onChange));
}

// Going from row 1 to row 3 records 1 and then sets lastIndex to 3; undo selects 1 again, which
// records 3. With a panel, the record also keeps the page shown.
void UndoablePopupMenu::onChange()
{
    withStackTrail("UndoablePopupMenu.Change", [&] {
        const auto record =
            myPanel ? std::make_shared<ChangeAction>(this, lastIndex, myPanel, myPanel->currentIndex())
                    : std::make_shared<ChangeAction>(this, QVariant(lastIndex));
        FireModifiedEvent(record, QStringLiteral("Selection"));
        Q_EMIT Change();
    });
}

void UndoablePopupMenu::FireModifiedEvent(const UndoableActionPtr& action, const QString& menuText)
{
    withStackTrail("UndoablePopupMenu.FireModifiedEvent", [&] {
        action->menuText = menuText;
        Q_EMIT Modified(action);
        lastIndex = currentIndex();
    });
}

void UndoablePopupMenu::Undo(const UndoableActionPtr& action)
{
    withStackTrail("UndoablePopupMenu.Undo", [&] {
        // The cast is to a reference, so a record of another type throws std::bad_cast.
        const auto& record = dynamic_cast<const ChangeAction&>(*action);
        if (myPanel)
            myPanel->setCurrentIndex(record.index);
        // Selecting by code reports the change like a user's, which records the reverse.
        setCurrentIndex(record.oldContents.toInt());
    });
}

// Each selection is filed as a complete record at once, so no action stays open to be ended.
void UndoablePopupMenu::EndCurrentAction() {}

QString UndoablePopupMenu::ClassName() const
{
    return QStringLiteral("UndoablePopupMenu");
}

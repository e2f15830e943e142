/*
 * Gives the one check box below the pages its role for the page shown: ticking a whole selection
 * list, carrying the split choice, or hidden. setCheckbox picks the role and sets the box through
 * setCheckAllValue, which raises NoChange so that checkAllCheckbox_Action ignores the change. A
 * user's click passes that test and goes to the shown list's rows or to mSplitChoice.
 */
#include "dialogs/output/OutputWizard.h"

#include "app/App.h"
#include "app/PrefContainer.h"
#include "platform/FailureTrail.h"
#include "platform/Listbox.h"

#include <QCheckBox>
#include <QPushButton>

void OutputWizard::setCheckbox()
{
    withTrail(trailOf("setCheckBox").constData(), [&] {
        if (const Listbox* list = shownList()) {
            checkAllCheckbox->setText(QStringLiteral("Check All"));
            checkAllCheckbox->setEnabled(list->ListCount() > 0);
            // One unticked row clears the box. An empty list has none, so its box is ticked but
            // disabled.
            setCheckAllValue(!rowChecks(*list).contains(false));
            checkAllCheckbox->setVisible(true);
        } else if (splitRoleShown()) {
            checkAllCheckbox->setEnabled(true);
            checkAllCheckbox->setText(QStringLiteral("Split into multiple HTML pages"));
            mSplitChoice = App::instance().prefs().GetBoolean(QStringLiteral("splitHTML"));
            setCheckAllValue(mSplitChoice);
            checkAllCheckbox->setVisible(true);
        } else {
            checkAllCheckbox->setVisible(false);
        }
    });
}

void OutputWizard::checkAllCheckbox_Action()
{
    if (NoChange)
        return;
    const bool on = checkAllCheckbox->isChecked();
    Listbox* list = shownList();
    if (!list) {
        if (splitRoleShown())
            mSplitChoice = on;
        return;
    }
    for (int row = 0; row < list->ListCount(); ++row)
        list->setCellCheck(row, 0, on);
}

// Only the filter decides whether the task list follows; the kind's other choices leave Next as it is.
void OutputWizard::optionsCanvas_itemSelection(const QString& key, bool value)
{
    if (kind() != QLatin1String("Tasks"))
        return;
    static const QStringList finalFilters = {QStringLiteral("all"), QStringLiteral("unchecked"),
                                             QStringLiteral("checked")};
    // The value counts for "selected" alone: true gives "&Next", while false matches no branch and
    // leaves the caption as it is.
    if (key == QLatin1String("selected") && value)
        NextButton->setText(QStringLiteral("&Next"));
    else if (finalFilters.contains(key))
        NextButton->setText(finalCaption());
    else
        return;
    followCaption();
}

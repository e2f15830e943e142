/*
 * Selects list rows from code, using a depth count to notice a Change that is already running and
 * a silent flag to swallow the Change a nested selection raises.
 */
#include "dialogs/wizard/WizardListbox.h"

#include "platform/FlagGuard.h"

WizardListbox::WizardListbox(QWidget* parent, int columnCount) : Listbox(parent, columnCount) {}

void WizardListbox::selectRow(int row)
{
    if (inChange()) {
        const FlagGuard silent(mSilent, true);
        setListIndex(row);
        return;
    }
    if (row >= 0 && row == ListIndex()) {
        eventChange();
        return;
    }
    setListIndex(row);
}

void WizardListbox::eventChange()
{
    if (mSilent)
        return;
    const FlagGuard depth(mChangeDepth, mChangeDepth + 1);
    Listbox::eventChange();
}

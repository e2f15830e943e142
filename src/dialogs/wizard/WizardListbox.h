#pragma once

#include "platform/Listbox.h"

// The profile wizard's lists: code that selects a row raises Change before the call returns, also when
// the row is selected already (that is how a page shows its row's text again), except while the list's
// own Change runs, when the call only moves the selection.
class WizardListbox : public Listbox
{
    Q_OBJECT

public:
    explicit WizardListbox(QWidget* parent = nullptr, int columnCount = 1);

    void selectRow(int row);
    bool inChange() const { return mChangeDepth > 0; }

protected:
    void eventChange() override;

private:
    int mChangeDepth = 0;
    bool mSilent = false;
};

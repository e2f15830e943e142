/*
 * Converts and checks values that pass between the stored preferences and the dialog's controls.
 */
#include "prefs/PrefsDialogHelpers.h"

#include "app/App.h"
#include "app/CanvasFieldGlobals.h"
#include "platform/NumberText.h"
#include "platform/RuntimeException.h"

#include <QComboBox>

namespace PrefsDialogHelpers {

PrefContainer& store()
{
    return App::instance().prefs();
}

std::int32_t tagNumber(const QComboBox* menu, int row)
{
    if (row < 0 || row >= menu->count())
        return 0;
    return NumberText::toInt32(val(menu->itemData(row).toString()));
}

void selectRowIfPresent(QComboBox* menu, std::int32_t row)
{
    if (row >= 0 && row < menu->count())
        menu->setCurrentIndex(row);
}

// A nil folder becomes a null pointer, so that requireObject reports it under the given name.
const FolderItem& requireFolder(const FolderItem& folder, const char* name)
{
    return requireObject(folder.isNull() ? nullptr : &folder, name);
}

QString marginInches(float pixels)
{
    // If screenDPI is 72, 54 pixels give 54 / 72 and the text "0.75".
    return NumberText::Format(static_cast<double>(pixels) / CanvasFieldGlobals::screenDPI, u"0.00");
}

} // namespace PrefsDialogHelpers

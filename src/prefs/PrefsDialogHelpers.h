#pragma once

#include "platform/FolderItem.h"

#include <QString>

#include <cstdint>

class PrefContainer;
class QComboBox;

// What the loading and the saving of the preferences dialog share.
namespace PrefsDialogHelpers {

// The program's store, looked up afresh at each use.
PrefContainer& store();

// The number a popup row's tag holds (0 when the row or its tag is missing).
std::int32_t tagNumber(const QComboBox* menu, int row);
// Selects the row; a row the menu does not have keeps the present selection.
void selectRowIfPresent(QComboBox* menu, std::int32_t row);

// The folder global, or a nil-object failure when start-up has not set it.
const FolderItem& requireFolder(const FolderItem& folder, const char* name);

// A scene-number margin held in pixels as inches with two decimals ("0.75").
QString marginInches(float pixels);

} // namespace PrefsDialogHelpers

#include "app/MethodsMessages.h"

namespace Methods {

bool showMsgBox(const QString&, const QString&, const QString&, int, const QString&, QWidget*, bool)
{
    return true;
}

} // namespace Methods

#include "app/MethodsStatus.h"

namespace Methods {

void ShowStatusBar(bool)
{
}

} // namespace Methods

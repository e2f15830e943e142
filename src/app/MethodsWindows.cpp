#include "app/MethodsWindows.h"

namespace Methods {

void hideFloating()
{
}

void showFloating()
{
}

} // namespace Methods

#include "app/MethodsSounds.h"

namespace Methods {

void Play(const QString&) {}

} // namespace Methods

#include "editor/EditorLayer.h"

namespace EditorLayer {

void install()
{
    static const bool installed = [] {
        return true;
    }();
    Q_UNUSED(installed);
}

} // namespace EditorLayer

/*
 * Gives the hosts their editor implementations from a static local's initialiser, so calling
 * install() again creates and replaces nothing.
 */
#include "editor/EditorLayer.h"

#include "editor/AutoCompleteLink.h"
#include "editor/PowerViewStyleLink.h"

namespace EditorLayer {

void install()
{
    static const bool installed = [] {
        AutoCompleteHost::install(std::make_unique<AutoCompleteLink>());
        ScriptStyleHost::install(std::make_unique<PowerViewStyleLink>());
        return true;
    }();
    Q_UNUSED(installed);
}

} // namespace EditorLayer

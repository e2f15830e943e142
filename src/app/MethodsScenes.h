#pragma once

// Scene-list state of the Methods module that the editor reads.
namespace Methods {

// While set, a full redraw of a field does not ask for the scene list to be rebuilt.
inline bool noSceneChange = false;

} // namespace Methods

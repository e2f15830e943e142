#pragma once

// Module flags through which editing in the script field keeps the scene list from following edits that
// are still under way.
namespace Methods {

// While True the scene list neither follows the script field's caret nor rebuilds on its selection
// changes; the main window clears it at its next scene-list rebuild.
inline bool noSceneChange = false;
// While True the scene list ignores its own selection changes and step scripts are not copied out of
// the script field.
inline bool updatingScenes = false;

} // namespace Methods

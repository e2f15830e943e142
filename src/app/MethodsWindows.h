#pragma once

namespace Methods {

// Hides every open floating window that is visible.
void hideFloating();
// Shows every open floating window.
void showFloating();

} // namespace Methods

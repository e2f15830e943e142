#pragma once

class OutlineWindow;

// The factor panel as a new or freshly loaded project shows it: no isolated factor, step markers on,
// the slider at 0 on the first factor, the user's own view checked, and the graph drawn again.
namespace FactorPanel {

void reset(OutlineWindow& window);

} // namespace FactorPanel

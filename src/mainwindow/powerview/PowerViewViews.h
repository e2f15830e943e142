#pragma once

#include <QString>

#include <cstdint>

class ListCanvas;
class OutlineWindow;

// The PowerView page shows the user's outline ("User") or the open reference outline (any other name);
// each view keeps its expanded steps, scroll position and selection while the other is shown.
namespace Methods {

inline std::int32_t lastUserScrollValue = 0;
inline std::int32_t lastRefScrollValue = 0;
inline std::int32_t lastUserScrollParent = 0;
inline std::int32_t lastRefScrollParent = 0;
inline std::int32_t userPVListindex = 0;
inline std::int32_t refPVListindex = 0;
// The view index the "User" view was last left in; both views restore from it.
inline std::int32_t lastViewIndex = 0;

// Saves the canvas's state into the view's set and leaves search-results mode.
void storeExpanded(ListCanvas& canvas, const QString& view);
// Puts a view's state back on the freshly filled canvas, with its SmartSearch marks, and redraws once.
// A user page whose steps may have changed since (pageLoaded false) is not expanded again.
void restoreExpanded(ListCanvas& canvas, const QString& view, bool pageLoaded);
// Forgets a view's state.
void resetPV(const QString& view);

} // namespace Methods

namespace PowerViewViews {

// Switches the page to the other outline: store, swap the structure, refill, restore.
void switchView(OutlineWindow& window);

} // namespace PowerViewViews

// The PowerView canvas's handlers in the window and the view operations under their names.
void installPowerViewViews(OutlineWindow& window);

#pragma once

class CanvasField;
class OutlineWindow;

// The document settings of a new project: header and footer defaults and the resets of margins,
// element formats, mores and continueds and scene numbering, each gated by its reset preference.
// They write the preference store first and then give the window's script field the same values.
namespace Methods {

// Puts the default header and footer texts and style strings of the three outputs, the fields' font
// sizes and the header and footer margins into the store; keepScript leaves the script's texts and
// style strings as they are.
void setHFPrefs(OutlineWindow& window, bool keepScript);
// With "ResetHeaders": the default switches and sizes and the default script header; without it: the
// stored script header and footer again.
void resetHeaderFooter(OutlineWindow& window);
void resetMargins(OutlineWindow& window);
void resetElements(OutlineWindow& window);
void resetMoreContinued(OutlineWindow& window);
// Scene numbers from the preferences when "NewProjectSceneNumbering" asks and turnOff does not,
// otherwise off with both margins at three quarters of an inch.
void resetSceneNumbering(OutlineWindow& window, bool turnOff);

// The default header and footer switches of the three outputs and the script's first page and sizes,
// into the store; the script's part alone for a start-up that keeps the other outputs' own.
void putDefaultHeaderFooterSwitches();
void putDefaultScriptHeaderFooterSwitches();
// Those defaults onto a script field: the header on and right-aligned, the footer off and left-aligned,
// both 12 points and neither on the first page.
void applyDefaultHeaderFooterLayout(CanvasField& field);
// An inch text of the store ("0.75") in whole pixels at the screen's resolution.
int storedInchPixels(const char* key);
// The stored page margins onto a field, in pixels; with redraw the field lays its text out at once.
void applyStoredMargins(CanvasField& field, bool redraw);
// The stored mores and continueds (labels and switches) onto a field.
void applyMoreContinued(CanvasField& field);
} // namespace Methods

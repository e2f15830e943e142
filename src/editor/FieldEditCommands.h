#pragma once

class CanvasField;

namespace FieldEditCommands {

// Routes the Edit menu's Clear, Paste, Cut, Copy and Select All to the field while it has the focus.
void route(CanvasField& field);

} // namespace FieldEditCommands

#pragma once

class OutlineWindow;

// Empties the open project before an import builds a new one in its place: lists, fields, auto-complete,
// PowerView, step cards and the style state go back to their defaults; for every type but FDX the
// document settings and the title page are reset as well, while the FDX import sets them from its file.
namespace ImportReset {

// Reads the import state's file type and its outline and split switches.
void resetForImport(OutlineWindow& window);

} // namespace ImportReset

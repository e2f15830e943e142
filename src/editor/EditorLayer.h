#pragma once

// What the editor provides to the layers below it (the shell's windows, the controls), each through the
// interface that layer declares.
namespace EditorLayer {

// Installs those implementations once; the main window's layer does so as it is installed.
void install();

} // namespace EditorLayer

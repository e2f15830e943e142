#pragma once

// What the main window and the editor it holds provide to the layers below them (the shell's windows,
// the controls, the fields, the printing), each through the interface that layer declares.
namespace MainWindowLayer {

// Installs those implementations once; every main window does so as it opens, and the programs that
// put the layers together do so before they check that every interface is installed.
void install();

} // namespace MainWindowLayer

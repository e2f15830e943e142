#pragma once

// Puts Storyloom together above the main window: every program that runs it (the program itself, the
// sample builder, the end-to-end tests, the benchmarks and the fuzz harnesses) calls this one function, so
// they all run the same program. Safe to call more than once.
namespace ProgramLayers {

// Installs the layers above the main window and the toolbar's customize window, then fails, naming each
// interface, when a layer the main window calls up to is missing.
void install();

} // namespace ProgramLayers

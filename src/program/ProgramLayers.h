#pragma once

// Puts Storyloom together above the main window: every program that runs it (the program itself, the
// sample builder, the end-to-end tests, the benchmarks and the fuzz harnesses) calls this one function, so
// they all run the same program. Safe to call more than once.
namespace ProgramLayers {

// Installs the main window's layer and the layers above it, then fails, naming each interface, when a
// layer that a lower one calls up to is missing.
void install();

} // namespace ProgramLayers

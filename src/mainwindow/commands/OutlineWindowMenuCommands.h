#pragma once

#include <span>

class OutlineWindow;

// The main window's menu commands by item name, each with the gate it waits for.
namespace OutlineWindowMenuCommands {

enum class Gate
{
    Always,          // help, views and web pages: no test
    Controls,        // acts only while Methods::Controls is True
    ControlsAndField // and only while a text field has the focus
};

struct Command
{
    const char* item;
    Gate gate;
    void (*run)(OutlineWindow& window);
};

std::span<const Command> table();

} // namespace OutlineWindowMenuCommands

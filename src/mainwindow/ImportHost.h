#pragma once

// What the main window asks of the import layer above it.
class ImportHost
{
public:
    static constexpr const char* interfaceName = "ImportHost";
    virtual ~ImportHost() = default;

    // "ImportModule.Import": the file the import dialog chose, read into the window as a new project.
    virtual void import() = 0;
};

#pragma once

#include <QString>

// Every test program runs in a sandbox: the special folders and the XDG folders point into one temporary
// folder that is removed at exit, so no test can touch the real home folder. Yielding is off so that long
// loops run straight through.
namespace TestEnvironment {

// Call first in main, before the application object exists.
void prepareProcess();
// Call once the application object exists.
void prepareApplication();

// The temporary root of this test program; each test makes its own sub-folders here.
QString sandboxRoot();
// A new empty folder inside the sandbox.
QString makeFolder(const QString& name);
// A folder no new file can be made in: a folder of the sandbox without write permission, or, for the
// superuser whom permissions do not hold back, the kernel's process folder.
QString unwritableFolder();
// A copy of the file in a new folder of the sandbox, under its own name; empty where it could not be made.
// A test opens a project of its own: an open project is marked open beside its file for every other
// process, and a test program running at the same time would be asked whether to open it anyway.
QString copyOf(const QString& path);

} // namespace TestEnvironment

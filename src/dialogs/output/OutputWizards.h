#pragma once

#include "output/PrintModule.h"

// The page the main window's script is laid out on: printing lays its pages out on it too.
PrintModule::PageSetup scriptPageSetup();

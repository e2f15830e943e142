#pragma once

#include "mainwindow/SceneScan.h"

#include <ostream>

namespace SceneScan {

inline void PrintTo(const Row& row, std::ostream* out)
{
    *out << "{\"" << row.heading.toStdString() << "\", " << row.start << ", " << row.step << ", " << row.scene
         << "}";
}

} // namespace SceneScan

#pragma once

#include "app/fileClass.h"

// Orders backups by modification time, oldest first.
class fileClassComparer
{
public:
    int Compare(const fileClass& a, const fileClass& b) const
    {
        if (a.seconds < b.seconds)
            return -1;
        return a.seconds > b.seconds ? 1 : 0;
    }
};

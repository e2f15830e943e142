#pragma once

// One data point of a line; showNode draws a dot of radius 3 there whatever the graph's point radius.
struct LSPoint
{
    double x = 0;
    double y = 0;
    bool showNode = false;
};

#pragma once

#include <QColor>

class QPainter;

// A selected list row's band: one line per pixel row from the top colour to the bottom colour over the
// given height, across the whole cell, then the line colour along its top.
void paintRowBand(QPainter& g, int height, const QColor& top, const QColor& bottom, const QColor& line);

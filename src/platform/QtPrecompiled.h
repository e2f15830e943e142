#pragma once

// Precompiled once for every layer: the Qt headers nearly every file includes.
#include <QtCore>
#include <QtGui>
#include <QtWidgets>

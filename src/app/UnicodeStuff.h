#pragma once

#include "platform/StringKitMSR.h"

#include <QString>

// Upper- and lower-casing by the Unicode 4.1.0 case tables, beyond ASCII. The tables are built on first
// use and kept for the run. Failures pass through these functions without a trail text.
namespace UnicodeStuff {

QString Upper(const QString& data);
QString Lower(const QString& data);

// A replacement table holding one entry per "find TAB replacement" line of the list (CR, LF or CR LF).
StringKit::MSR Load(const QString& list);

// How many times a list has been parsed in this run; the tables are parsed once each.
int loadCount();

} // namespace UnicodeStuff

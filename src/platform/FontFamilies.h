#pragma once

#include <QFont>
#include <QString>
#include <QStringList>

// Which installed family stands for a family name the program and its files use ("Courier", "Arial",
// "Times", "System", ...). Left to fontconfig, such a name becomes whatever installed font its rules
// rank first, so a script's line height, and with it its page count, would change when an unrelated
// package brings more fonts. Here each name has a fixed order of metric-compatible families that
// scripts/setup.sh installs; a name that is really installed is used as it is.
namespace FontFamilies {

// The installed family to draw and measure `name` with. "System" is the desktop's general font when the
// desktop names a real family. Answers are kept for the life of the process.
QString installedFamily(const QString& name);

// The same choice over a given list of installed families and desktop font, so it can be checked
// without the fonts at hand.
QString standIn(const QString& name, const QStringList& installedFamilies, const QString& desktopFamily);

// The family names a font menu offers: each installed family once, without the foundry Qt appends to a
// family that two foundries make, and the names a stand-in draws ("Courier", "Arial", "Times", ...)
// wherever one of their stand-ins is installed, as files and preferences name them.
QStringList menuFamilies(const QStringList& installedFamilies);
// The same over the fonts of this machine.
QStringList menuFamilies();

// Whether `name` is one of the typewriter faces ("Courier", "Courier New") that scripts are set in at six
// lines an inch, or draws with a family that stands in for them: a field that names the family drawn
// lays out as one that names "Courier".
bool typewriterFace(const QString& name);

// The interface font ("System") at a size in pixels, as dialogs lay out their controls.
QFont systemFont(int pixels, bool bold = false);

} // namespace FontFamilies

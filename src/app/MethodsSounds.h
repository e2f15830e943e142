#pragma once

#include <QString>

namespace Methods {

// Plays one of the interface sounds ("click", "click2", "console", "popler", "rattle") while the
// "PlaySound" preference is on. A sound that cannot be played plays nothing and raises nothing.
void Play(const QString& soundName);

// The interface font every self-drawn control uses, chosen once at start-up.
inline QString DisplayTextFont = QStringLiteral("System");
inline int DisplayTextSize = 11;

} // namespace Methods

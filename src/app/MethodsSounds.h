#pragma once

#include <QString>

#include <cstdint>
#include <memory>

class Picture;
class SoundPlayer;

namespace Methods {

// The interface font of every self-drawn control and picture: "Arial" at 12 or "System" at 11, chosen
// once at start-up by setDisplayFont; the system font until then, so controls made earlier still draw.
inline QString DisplayTextFont = QStringLiteral("System");
inline std::int32_t DisplayTextSize = 11;

// Plays one of the interface sounds "click", "click2", "console", "popler" and "rattle" (any letter
// case) while the preference "PlaySound" is on; any other name does nothing. Each sound is loaded on its
// first request and kept; one that cannot be loaded is never tried again and plays nothing.
void Play(const QString& name);

// Chooses the interface font by drawing a bold "Arial" test word and looking for ink.
void setDisplayFont();

// Whether the test word left ink on row 5 between columns 1 and 29 of the 30 x 10 test picture.
bool displayFontTestPassed(Picture& testPicture);

// Replaces the sound player (tests use a recording one); sounds already loaded are forgotten.
void setSoundPlayer(std::unique_ptr<SoundPlayer> player);

} // namespace Methods

#include "app/MethodsSounds.h"

#include "app/App.h"
#include "app/PrefContainer.h"
#include "app/QtSoundPlayer.h"
#include "platform/EventYield.h"
#include "platform/FailureTrail.h"
#include "platform/Graphics.h"
#include "platform/Picture.h"

#include <QSet>

namespace Methods {
namespace {

struct SoundCache
{
    std::unique_ptr<SoundPlayer> player;
    QSet<QString> attempted;
    QSet<QString> loaded;
};

SoundCache& soundCache()
{
    static SoundCache cache;
    return cache;
}

SoundPlayer& soundPlayer()
{
    auto& cache = soundCache();
    if (!cache.player)
        cache.player = std::make_unique<QtSoundPlayer>();
    return *cache.player;
}

// The sound's own spelling for a name given in any letter case; empty when it names no sound.
QString interfaceSoundName(const QString& name)
{
    static const QString names[] = {
        QStringLiteral("click"),  QStringLiteral("click2"),  QStringLiteral("popler"),
        QStringLiteral("rattle"), QStringLiteral("console"),
    };
    for (const QString& sound : names)
        if (sound.compare(name, Qt::CaseInsensitive) == 0)
            return sound;
    return {};
}

bool soundLoaded(const QString& sound)
{
    auto& cache = soundCache();
    if (!cache.attempted.contains(sound)) {
        cache.attempted.insert(sound);
        if (soundPlayer().load(sound))
            cache.loaded.insert(sound);
    }
    return cache.loaded.contains(sound);
}

constexpr int testWidth = 30;
constexpr int testHeight = 10;
constexpr int testRow = 5;

} // namespace

void Play(const QString& name)
{
    withTrail("Methods.Play", [&] {
        if (!App::instance().prefs().GetBoolean(QStringLiteral("PlaySound")))
            return;
        const QString sound = interfaceSoundName(name);
        if (!sound.isEmpty() && soundLoaded(sound))
            soundPlayer().play(sound);
    });
}

void setSoundPlayer(std::unique_ptr<SoundPlayer> player)
{
    soundCache() = SoundCache{std::move(player), {}, {}};
}

bool displayFontTestPassed(Picture& testPicture)
{
    Graphics& g = testPicture.graphics();
    // From column 1: column 0 is never examined.
    for (int x = 1; x < testPicture.Width(); ++x) {
        yieldToEventLoop();
        if (g.Pixel(x, testRow) != QColor(255, 255, 255))
            return true;
    }
    return false;
}

void setDisplayFont()
{
    withTrail("Methods.setDisplayFont", [] {
        Picture test(testWidth, testHeight);
        bool passed = false;
        if (!test.image().isNull()) {
            Graphics& g = test.graphics();
            g.ForeColor = QColor(255, 255, 255);
            g.FillRect(0, 0, test.Width(), test.Height());
            g.ForeColor = QColor(0, 0, 0);
            g.TextFont = QStringLiteral("Arial");
            g.TextSize = 12;
            g.Bold = true;
            const int baseline = static_cast<int>(testHeight / 2.0 + g.TextAscent() / 2.0 - 2);
            g.DrawString(QStringLiteral("HyTBQ"), 0, baseline);
            passed = displayFontTestPassed(test);
        }
        DisplayTextFont = passed ? QStringLiteral("Arial") : QStringLiteral("System");
        DisplayTextSize = passed ? 12 : 11;
    });
}

} // namespace Methods

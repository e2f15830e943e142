/*
 * Checks Methods::Play with a player that records its calls, then the embedded clips and the real
 * QtSoundPlayer, and last the choice of the display font. Play reaches the player only when the
 * PlaySound preference is on and the name is known, and it asks for a load before the first
 * playing of a name. The InterfaceSounds fixture owns the log and lends it to the player by
 * reference, so TearDown removes the player while the log still exists.
 */
#include "app/MethodsSounds.h"
#include "app/App.h"
#include "app/PrefContainer.h"
#include "app/QtSoundPlayer.h"
#include "app/SoundPlayer.h"
#include "platform/Graphics.h"
#include "platform/Picture.h"
#include "resources/SoundResources.h"

#include <QFile>
#include <QSoundEffect>
#include <QStringList>
#include <QTest>
#include <QUrl>

#include <gtest/gtest.h>

namespace {

struct SoundLog
{
    QStringList loads;
    QStringList plays;
};

// Records what Methods::Play asks of it; names in `missing` fail to load.
class RecordingPlayer : public SoundPlayer
{
public:
    RecordingPlayer(SoundLog& log, QStringList missing) : mLog(log), mMissing(std::move(missing)) {}

    bool load(const QString& name) override
    {
        // The request is logged whether or not it succeeds, which is what lets a test see that a
        // failed load is not tried again.
        mLog.loads << name;
        return !mMissing.contains(name);
    }
    void play(const QString& name) override { mLog.plays << name; }

private:
    SoundLog& mLog;
    QStringList mMissing;
};

class InterfaceSounds : public ::testing::Test
{
protected:
    void SetUp() override
    {
        App::instance().setPrefs(std::make_unique<PrefContainer>(QStringLiteral("SoundPrefs")));
        usePlayer({});
    }
    void TearDown() override { Methods::setSoundPlayer(nullptr); }

    void usePlayer(const QStringList& missing)
    {
        // The log is emptied in place rather than replaced, and the new player refers to the same
        // object, so a test can keep reading `log` after changing players.
        log = {};
        Methods::setSoundPlayer(std::make_unique<RecordingPlayer>(log, missing));
    }
    static void setPlaySound(bool on) { App::instance().prefs().PutBoolean(QStringLiteral("PlaySound"), on); }

    SoundLog log;
};

TEST_F(InterfaceSounds, playsOnlyKnownNamesWhilePreferenceIsOn)
{
    struct Case
    {
        bool playSound;
        QStringList requests;
        QStringList loads;
        QStringList plays;
    };
    // With the preference off, even a known name loads nothing. The names in the second row are
    // unknown, since "click 2" and "clicks" only resemble a real one. Letter case does not matter,
    // and the player receives the name in lower case. In the last row "rattle" and "Rattle" share
    // one load, so three plays need only two loads.
    const Case cases[] = {
        {false, {"click", "rattle"}, {}, {}},
        {true, {"", "beep", "click 2", "clicks"}, {}, {}},
        {true,
         {"Click2", "CONSOLE", "popler"},
         {"click2", "console", "popler"},
         {"click2", "console", "popler"}},
        {true, {"rattle", "Rattle", "click"}, {"rattle", "click"}, {"rattle", "rattle", "click"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.requests.join(',').toStdString());
        usePlayer({});
        setPlaySound(c.playSound);
        for (const QString& name : c.requests)
            Methods::Play(name);
        EXPECT_EQ(log.loads, c.loads);
        EXPECT_EQ(log.plays, c.plays);
    }
}

TEST_F(InterfaceSounds, soundThatCannotLoadPlaysNothingAndIsNotRetried)
{
    usePlayer({"popler"});
    setPlaySound(true);
    EXPECT_NO_THROW(Methods::Play("popler"));
    EXPECT_NO_THROW(Methods::Play("popler"));
    // Another name is tried afterwards to show that one failed load does not silence the remaining
    // sounds.
    Methods::Play("click");
    EXPECT_EQ(log.loads, QStringList({"popler", "click"}));
    EXPECT_EQ(log.plays, QStringList({"click"}));
}

TEST_F(InterfaceSounds, preferenceOffLoadsNothingUntilItIsTurnedOn)
{
    setPlaySound(false);
    // A request made while the preference is off must not count as a load already tried, or
    // "console" would stay silent after the preference is turned on.
    Methods::Play("console");
    EXPECT_TRUE(log.loads.isEmpty());
    setPlaySound(true);
    Methods::Play("console");
    EXPECT_EQ(log.loads, QStringList({"console"}));
    EXPECT_EQ(log.plays, QStringList({"console"}));
}

TEST(InterfaceSoundResources, everySoundIsAnEmbeddedPcmWaveClip)
{
    QByteArray previous;
    for (const char* name : {"click", "click2", "console", "popler", "rattle"}) {
        SCOPED_TRACE(name);
        QFile file(SoundResources::path(name));
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        const QByteArray wav = file.readAll();
        // A plain PCM wave file has 44 bytes of header: the format chunk starts at 12 and, with
        // its 16 bytes of content, ends at 35, and the data chunk's name and length fill 36 to 43.
        // The fixed offsets below hold only for this layout, with no further chunk before the
        // data.
        ASSERT_GT(wav.size(), 44);
        EXPECT_EQ(wav.left(4), "RIFF");
        EXPECT_EQ(wav.mid(8, 8), "WAVEfmt ");
        EXPECT_EQ(wav.mid(36, 4), "data");
        const QByteArray samples = wav.mid(44);
        EXPECT_NE(samples.count('\0'), samples.size()) << "a clip of pure silence";
        // Each clip is compared with the one before it in the list; the first is compared with an
        // empty array.
        EXPECT_NE(wav, previous);
        previous = wav;
    }
}

TEST(InterfaceSoundResources, qtMultimediaDecodesEverySound)
{
    for (const char* name : {"click", "click2", "console", "popler", "rattle"}) {
        SCOPED_TRACE(name);
        QSoundEffect effect;
        // The resource path begins with a colon, as QFile expects, so putting "qrc" in front turns
        // it into the URL form that QSoundEffect takes.
        effect.setSource(QUrl(QStringLiteral("qrc") + SoundResources::path(name)));
        // Decoding runs on the backend's own schedule, with or without an audio device.
        QTRY_VERIFY_WITH_TIMEOUT(effect.status() != QSoundEffect::Loading, 5000);
        EXPECT_EQ(effect.status(), QSoundEffect::Ready);
    }
}

TEST(InterfaceSoundResources, realPlayerNeverRaisesWithOrWithoutAudio)
{
    QtSoundPlayer player;
    EXPECT_FALSE(player.load("missing"));
    EXPECT_NO_THROW(player.play("missing"));
    // Whether "click" loads depends on the machine's audio outputs; playing it must never fail.
    player.load("click");
    EXPECT_NO_THROW(player.play("click"));
}

TEST(DisplayFont, testWordLooksOnlyAtRowFiveFromColumnOne)
{
    struct Case
    {
        int inkX;
        int inkY;
        bool passes;
    };
    // Ink counts on row 5 from column 1 up to 29, the last column of a picture 30 wide. Column 0
    // and the neighbouring rows 4 and 6 must be ignored.
    const Case cases[] = {{1, 5, true}, {29, 5, true}, {0, 5, false}, {15, 4, false}, {15, 6, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.inkX << "," << c.inkY);
        Picture picture(30, 10);
        // This colour is a single step of red away from white, so even the faintest mark has to
        // count as ink.
        picture.graphics().setPixel(c.inkX, c.inkY, QColor(254, 255, 255));
        EXPECT_EQ(Methods::displayFontTestPassed(picture), c.passes);
    }
    Picture blank(30, 10);
    EXPECT_FALSE(Methods::displayFontTestPassed(blank));
}

TEST(DisplayFont, arialRendersHereSoItIsChosenAtTwelve)
{
    // The outcome depends on the machine: Arial has to draw the test word there for it to be
    // chosen.
    Methods::setDisplayFont();
    EXPECT_EQ(Methods::DisplayTextFont, "Arial");
    EXPECT_EQ(Methods::DisplayTextSize, 12);
}

} // namespace

// The music and the sound effects, on a sound card that plays in silence.
#include <gmock/gmock.h>

#include <thread>

#include "game/core/AudioButton.h"
#include "game/core/AudioManager.h"
#include "platform/audio/AudioDevice.h"
#include "platform/scene/Scene.h"
#include "platform/storage/Preferences.h"
#include "platform/template/ComponentRegistry.h"
#include "tests/support/UiTest.h"

namespace {

// Chosen before the device opens.
struct SilentCard {
    // SDL reads this variable when it opens its audio driver, so setting it later would have no
    // effect.
    SilentCard() { setenv("SDL_AUDIODRIVER", "dummy", 1); }
    ~SilentCard() { unsetenv("SDL_AUDIODRIVER"); }
};

class Audio : public UiTest {
protected:
    ~Audio() override {
        // The switch is stored in the preferences, so a test that turned it off would silence the
        // next one.
        audio.SetSoundSwitch(true);
        // The manager's sources end before the card does.
        Scene::inst().Clear();
    }

    template <class Condition>
    bool WaitFor(Condition done) {
        // Gives up after 10000 tries of at least 2 ms, some 20 seconds. The device moves on only
        // through Update, so waiting without it would get nowhere.
        for (int tries = 0; tries < 10000 && !done(); ++tries) {
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
            device.Update();
        }
        return done();
    }
    std::vector<bool> Playing() const {
        std::vector<bool> playing;
        for (const AudioSource& source : audio.soundSourceList) playing.push_back(source.isPlaying());
        return playing;
    }

    // The order of these members matters: the card is chosen, the device is made, then the manager
    // starts. The manager belongs to a scene node and is only referenced here, so the fixture must
    // clear the scene itself.
    SilentCard card;
    AudioDevice device;
    AudioManager& audio = Node::Create("Managers").Add<AudioManager>();
};

TEST_F(Audio, EffectsShareTheIdleSourcesAndANewOneIsMadeOnlyWhenAllArePlaying) {
    ASSERT_TRUE(WaitFor([&] { return device.isOpen(); }));
    EXPECT_EQ(audio.last_bgm, "1007");
    EXPECT_TRUE(audio.bgmSource.isPlaying());

    // No update runs between the three calls, so each finds the earlier sources still playing and
    // needs one of its own.
    for (int effect = 0; effect < 3; ++effect) audio.Play("click");
    EXPECT_THAT(Playing(), testing::ElementsAre(true, true, true));
    ASSERT_TRUE(WaitFor([&] { return Playing() == std::vector{false, false, false}; }));

    // With all three idle the first is taken again and given the new clip, so the list does not
    // grow.
    audio.Play("gold");
    EXPECT_THAT(Playing(), testing::ElementsAre(true, false, false));
    EXPECT_EQ(audio.soundSourceList.front().clip->path(), "Sound/gold.mp3");

    ASSERT_TRUE(WaitFor([&] { return Playing() == std::vector{false, false, false}; }));
    audio.SetSoundSwitch(false);
    // While the switch is off, playing starts no source, and the choice is stored as 0.
    audio.Play("click");
    EXPECT_THAT(Playing(), testing::ElementsAre(false, false, false));
    EXPECT_EQ(Preferences::inst().GetInt("sound"), 0);

    // Music that cannot be found stops what played before.
    audio.PlayBGM("no such music");
    EXPECT_EQ(log.Take("load asset error Sound/no such music.mp3"), 1);
    EXPECT_FALSE(audio.bgmSource.isPlaying());
}

TEST_F(Audio, MusicSwitchedOffPlaysSilentlyAndIsHeardOnceSwitchedOnWithoutRestarting) {
    ASSERT_TRUE(WaitFor([&] { return device.isOpen(); }));
    audio.SetBgmSwitch(false);
    audio.PlayBGM("1007");
    // Switching music off sets the volume to 0 but lets the source run on.
    EXPECT_TRUE(audio.bgmSource.isPlaying());
    EXPECT_EQ(audio.bgmSource.volume(), 0);
    EXPECT_EQ(Preferences::inst().GetInt("bgm"), 0);

    // Comparing the clip's address before and after shows that switching on only raises the volume
    // and does not load or replace the music.
    const AudioClip* playing = audio.bgmSource.clip.get();
    audio.SetBgmSwitch(true);
    EXPECT_TRUE(audio.bgmSource.isPlaying());
    EXPECT_EQ(audio.bgmSource.clip.get(), playing);
    EXPECT_FLOAT_EQ(audio.bgmSource.volume(), AudioManager::MAX_BGM_VOLUME);
    EXPECT_EQ(Preferences::inst().GetInt("bgm"), 1);
}

TEST_F(Audio, AControlSoundsOnEveryClickEvenWhenItCannotBeUsed) {
    RegisterComponents<AudioButton>();
    Show(R"(<Node><Button name="locked" sound="gold" interactable="false"/></Node>)");
    // The button is not interactable, yet the click reaches its sound, which makes the first
    // effect source.
    Click("locked");
    ASSERT_EQ(audio.soundSourceList.size(), 1);
    EXPECT_EQ(audio.soundSourceList.front().clip->path(), "Sound/gold.mp3");
}

}  // namespace

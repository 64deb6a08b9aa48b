/*
 * Checks how sources and the device work together when there is no sound card, when a clip is
 * dropped during play and when a clip can't be decoded. The SDL driver is chosen through the
 * environment before a device is built, and the device then makes progress only as the tests call
 * Update.
 */
#include <gtest/gtest.h>

#include <thread>

#include "platform/audio/AudioDevice.h"
#include "platform/audio/AudioSource.h"
#include "tests/support/LogCapture.h"

namespace {

// Silent MP3 frames of 26 ms each.
AudioClipPtr Silence(const std::string& path, int frames) {
    std::string frame("\xff\xfb\x90\xc0", 4), bytes;
    // The rest of the frame is filled with zero bytes. Twenty such frames last 20 x 26 = 520 ms.
    frame.resize(417);
    while (frames-- > 0) bytes += frame;
    return std::make_shared<AudioClip>(path, bytes);
}

// Gives up after 10000 rounds of at least 2 ms, so after 20 seconds or more. The condition is
// asked once more at the end, so a success in the very last update still counts.
template <class Condition>
bool UpdateUntil(AudioDevice& device, Condition done) {
    for (int tries = 0; tries < 10000 && !done(); ++tries) {
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
        device.Update();
    }
    return done();
}

class AudioTest : public testing::Test {
protected:
    AudioTest() {
        music.clip = Silence("Sound/music.mp3", 20);
        music.loop = true;
        effect.clip = Silence("Sound/click.mp3", 20);
    }
    // The variable belongs to the whole process and would otherwise reach later tests.
    ~AudioTest() override { unsetenv("SDL_AUDIODRIVER"); }

    LogCapture log;
    AudioSource music, effect;
};

TEST_F(AudioTest, WithoutACardOneLineIsLoggedAndPlaysAreStillReported) {
    setenv("SDL_AUDIODRIVER", "none", 1);
    AudioDevice device;
    Object listener;
    std::vector<std::string> played;
    AudioSource::played().Subscribe(&listener, [&](const std::string& path) { played.push_back(path); });
    music.Play();
    ASSERT_TRUE(UpdateUntil(device, [&] { return log.Has("no sound card"); }));
    effect.Play();

    EXPECT_EQ(played, (std::vector<std::string>{"Sound/music.mp3", "Sound/click.mp3"}));
    // Without a card the looping music still counts as playing, while the effect, which doesn't
    // loop, is over at once.
    EXPECT_TRUE(music.isPlaying());
    EXPECT_FALSE(effect.isPlaying());
    EXPECT_EQ(log.Lines().size(), 1u);
}

TEST_F(AudioTest, ASoundPlaysToItsEndEvenWhenItsClipIsUnloaded) {
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    AudioDevice device;
    music.Play();
    // The clip is dropped before the device has opened, so the sound has to keep its own hold on
    // the data.
    music.clip = nullptr;
    ASSERT_TRUE(UpdateUntil(device, [&] { return device.isOpen(); }));

    effect.Play();
    effect.clip = nullptr;
    EXPECT_TRUE(effect.isPlaying());
    EXPECT_TRUE(UpdateUntil(device, [&] { return !effect.isPlaying(); }));
    EXPECT_TRUE(log.Lines().empty());

    effect.clip = std::make_shared<AudioClip>("Sound/broken.mp3", "not a sound");
    effect.Play();
    EXPECT_FALSE(effect.isPlaying());
    EXPECT_TRUE(log.Has("Sound/broken.mp3"));
}

}  // namespace

// Plays one clip at a time, and falls silent when it is destroyed. Without a device it only keeps its state.
#pragma once

#include <string>

#include "platform/audio/AudioClip.h"
#include "platform/base/Event.h"

class AudioSource {
public:
    AudioSource() = default;
    AudioSource(const AudioSource&) = delete;
    AudioSource& operator=(const AudioSource&) = delete;
    ~AudioSource() { Stop(); }

    // These two take effect at the next Play. A looping clip is streamed.
    AudioClipPtr clip;
    bool loop = false;

    // From 0 to 1; takes effect at once.
    float volume() const { return _volume; }
    void SetVolume(float volume);

    // Starts `clip` from its beginning; without a clip it only stops.
    void Play();
    void Stop();
    // Without a device a loop plays until it is stopped, and anything else is over at once.
    bool isPlaying() const;

    // Raised with the clip's asset path at every Play of any source, with or without a device.
    static Event<std::string>& played();

private:
    float _volume = 1;
    bool _looping = false;
};

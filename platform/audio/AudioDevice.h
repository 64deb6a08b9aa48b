// The sound card, which AudioSources use while this object lives. Without a card it logs one line and stays silent.
#pragma once

#include <memory>

#include "platform/audio/AudioClip.h"

class AudioSource;

class AudioDevice {
public:
    // Opens the card in the background. Make it after the Window; one exists at a time.
    AudioDevice();
    AudioDevice(const AudioDevice&) = delete;
    AudioDevice& operator=(const AudioDevice&) = delete;
    ~AudioDevice();

    // Once a frame: when the card has opened, starts the music that was asked for meanwhile.
    void Update();
    bool isOpen() const;

private:
    friend class AudioSource;
    struct Mixer;

    static AudioDevice* current();
    void Play(const AudioSource& source);
    void Stop(const AudioSource& source);
    void ApplyVolume(const AudioSource& source);
    bool IsPlaying(const AudioSource& source) const;
    void Stream(const AudioSource& source, const AudioClipPtr& clip);
    void Mix(const AudioSource& source, const AudioClipPtr& clip, bool loop);

    std::unique_ptr<Mixer> _mixer;
};

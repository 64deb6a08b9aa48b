/*
 * Keeps a source's volume and loop state and passes changes to the current device, if there is
 * one. Play first stops what was playing, then raises `played` if there is a clip.
 */
#include "platform/audio/AudioSource.h"

#include "platform/audio/AudioDevice.h"

Event<std::string>& AudioSource::played() {
    static Event<std::string> event;
    return event;
}

void AudioSource::SetVolume(float volume) {
    // 1.5 becomes 1; negatives and NaN fail the test and become 0.
    _volume = volume > 0 ? std::min(volume, 1.f) : 0;
    if (AudioDevice* device = AudioDevice::current()) device->ApplyVolume(*this);
}

void AudioSource::Play() {
    Stop();
    if (!clip) return;
    _looping = loop;
    if (AudioDevice* device = AudioDevice::current()) device->Play(*this);
    // Copied, since handlers get a reference and one of them may replace the clip.
    played().Raise(std::string(clip->path()));
}

void AudioSource::Stop() {
    _looping = false;
    if (AudioDevice* device = AudioDevice::current()) device->Stop(*this);
}

bool AudioSource::isPlaying() const {
    const AudioDevice* device = AudioDevice::current();
    return _looping || (device && device->IsPlaying(*this));
}

// Plays the music and the sound effects by name, under the player's two stored switches.
#pragma once

#include <deque>
#include <string>

#include "framework/core/SingletonBehaviour.h"
#include "platform/audio/AudioSource.h"

class AudioManager : public SingletonBehaviour<AudioManager> {
public:
    static constexpr float MAX_BGM_VOLUME = 0.2f;

    AudioSource bgmSource;
    std::deque<AudioSource> soundSourceList;  // as many as have ever played together
    std::string last_bgm;

    // Music that is switched off plays on in silence.
    bool bgmSwitch() const { return _bgmSwitch; }
    void SetBgmSwitch(bool on);
    bool soundSwitch() const { return _soundSwitch; }
    void SetSoundSwitch(bool on);

    void PlayBGM(const std::string& name);
    void Play(const std::string& name);

    static AudioClipPtr GetClip(const std::string& name);
    AudioSource& GetSource();

protected:
    void OnCreate() override;
    void OnDestroy() override;

private:
    void ApplyBgmVolume();

    bool _bgmSwitch = true;
    bool _soundSwitch = true;
};

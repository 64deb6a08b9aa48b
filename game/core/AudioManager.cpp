/*
 * Music runs through one looping source, effects through a pool that grows on demand. The music
 * switch only changes the volume, so the track keeps its place, while the sound switch keeps new
 * effects from starting and leaves running ones alone. Both are read from the preferences at
 * creation, where a missing entry counts as on, and stored at each change.
 */
#include "game/core/AudioManager.h"

#include "framework/resources/ResourceManager.h"
#include "platform/storage/Preferences.h"

namespace {

constexpr const char* AUDIO_PATH = "Sound/";
constexpr const char* AUDIO_SUFFIX = ".mp3";
constexpr const char* BGM_KEY = "bgm";
constexpr const char* SOUND_KEY = "sound";
constexpr const char* kLaunchMusic = "1007";

}  // namespace

void AudioManager::OnCreate() {
    bgmSource.loop = true;
    _bgmSwitch = Preferences::inst().GetInt(BGM_KEY, 1) == 1;
    _soundSwitch = Preferences::inst().GetInt(SOUND_KEY, 1) == 1;
    PlayBGM(kLaunchMusic);
}

void AudioManager::OnDestroy() {
    bgmSource.Stop();
    soundSourceList.clear();
}

void AudioManager::SetBgmSwitch(bool on) {
    _bgmSwitch = on;
    ApplyBgmVolume();
    Preferences::inst().SetInt(BGM_KEY, on);
}

void AudioManager::SetSoundSwitch(bool on) {
    _soundSwitch = on;
    Preferences::inst().SetInt(SOUND_KEY, on);
}

void AudioManager::PlayBGM(const std::string& name) {
    last_bgm = name;
    bgmSource.clip = GetClip(name);
    ApplyBgmVolume();
    bgmSource.Play();
}

void AudioManager::Play(const std::string& name) {
    if (!_soundSwitch) return;
    AudioSource& source = GetSource();
    source.clip = GetClip(name);
    source.Play();
}

AudioClipPtr AudioManager::GetClip(const std::string& name) {
    return ResourceManager::inst().LoadAsset<AudioClip>(AUDIO_PATH + name + AUDIO_SUFFIX);
}

AudioSource& AudioManager::GetSource() {
    // Takes the first source that is not playing; with three all busy, a fourth is added. Growing
    // a deque at its end leaves references to the older sources valid.
    const auto idle = std::ranges::find(soundSourceList, false, &AudioSource::isPlaying);
    return idle != soundSourceList.end() ? *idle : soundSourceList.emplace_back();
}

void AudioManager::ApplyBgmVolume() { bgmSource.SetVolume(_bgmSwitch ? MAX_BGM_VOLUME : 0); }

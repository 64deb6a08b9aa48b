/*
 * Plays AudioSources through SDL_mixer. A background task opens the card; meanwhile Play queues
 * loops and drops other sounds, until Update collects the outcome and starts the queued loops or
 * discards them. From then on a loop takes the one music stream if it is free, and other sounds
 * are decoded whole and put on a free channel. The Mixer records which source and clip hold the
 * stream and each channel, and Stop, ApplyVolume and IsPlaying look sources up there by address.
 */
#include "platform/audio/AudioDevice.h"

#include <SDL.h>
#include <SDL_mixer.h>
#include <dlfcn.h>

#include <array>
#include <future>
#include <stdexcept>

#include "platform/audio/AudioSource.h"
#include "platform/base/Log.h"

namespace {

constexpr int kSampleRate = 44100;
constexpr int kStereo = 2;
constexpr int kBufferSamples = 1024;
constexpr int kChannelCount = 32;
constexpr int kForever = -1;

AudioDevice* currentDevice = nullptr;

void IgnoreAlsaMessage(const char*, int, const char*, int, const char*, ...) {}

// On a machine without a card the ALSA library prints a dozen lines of its own to standard error.
void SilenceAlsa() {
    using SetHandler = int (*)(decltype(&IgnoreAlsaMessage));
    if (void* setHandler = dlsym(RTLD_DEFAULT, "snd_lib_error_set_handler"))
        reinterpret_cast<SetHandler>(setHandler)(IgnoreAlsaMessage);
}

// Returns why the card did not open, if it did not.
std::optional<std::string> OpenCard() {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return SDL_GetError();
    if (Mix_OpenAudio(kSampleRate, MIX_DEFAULT_FORMAT, kStereo, kBufferSamples) != 0) {
        // Copied before the subsystem is shut down, as that may overwrite SDL's error text.
        std::string reason = SDL_GetError();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return reason;
    }
    // As many channels as the `channels` array has places, so a mixer channel number is also an
    // index there.
    Mix_AllocateChannels(kChannelCount);
    return std::nullopt;
}

// Closed by us, since the mixer forgets to when it does not know the format.
using Reader = std::unique_ptr<SDL_RWops, decltype(&SDL_RWclose)>;

Reader ReaderOf(const std::string& bytes) {
    // The bytes are not copied: the string must outlive the reader.
    return {SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())), SDL_RWclose};
}

// SDL_mixer's full volume is 128, so 0.5 becomes 64.
int MixerVolume(const AudioSource& source) { return static_cast<int>(std::lround(source.volume() * MIX_MAX_VOLUME)); }

}  // namespace

struct AudioDevice::Mixer {
    // It holds the clip, whose memory the mixer's thread reads.
    struct Voice {
        // Must not dangle, as Update dereferences it for waiting loops; a source's destructor
        // calls Stop, which removes it.
        const AudioSource* source = nullptr;
        AudioClipPtr clip;
    };

    std::future<std::optional<std::string>> opening;
    bool open = false;
    std::vector<Voice> waitingLoops;
    std::array<Voice, kChannelCount> channels;
    Voice streamed;
    // Declared between `streamed` and `stream` so that destruction runs backwards along the reads:
    // first the music, then its reader, then the clip with the bytes.
    Reader streamReader{nullptr, SDL_RWclose};
    std::unique_ptr<Mix_Music, decltype(&Mix_FreeMusic)> stream{nullptr, Mix_FreeMusic};

    // A sound that has ended keeps its entry until Stop or a new sound on that channel, so a match
    // does not mean it is still heard.
    int ChannelOf(const AudioSource& source) const {
        const auto voice = std::ranges::find(channels, &source, &Voice::source);
        return voice == channels.end() ? -1 : static_cast<int>(voice - channels.begin());
    }
};

AudioDevice::AudioDevice() : _mixer(std::make_unique<Mixer>()) {
    if (currentDevice) throw std::logic_error("there is an audio device already");
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    SilenceAlsa();
    _mixer->opening = std::async(std::launch::async, [] {
        auto failure = OpenCard();
        SDL_TLSCleanup();  // SDL does this itself only for threads of its own
        return failure;
    });
    currentDevice = this;
}

AudioDevice::~AudioDevice() {
    currentDevice = nullptr;
    // An outcome that Update has not collected is waited for here, so the card is not closed while
    // it is still opening.
    const bool open = _mixer->opening.valid() ? !_mixer->opening.get() : _mixer->open;
    if (!open) return;
    Mix_HaltChannel(-1);
    // Frees the stream while the mixer is still open, and drops the clips only after the channels
    // have halted.
    _mixer.reset();
    Mix_CloseAudio();
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

AudioDevice* AudioDevice::current() { return currentDevice; }

bool AudioDevice::isOpen() const { return _mixer->open; }

void AudioDevice::Update() {
    auto& opening = _mixer->opening;
    // The `get` below invalidates the future, so once the outcome is collected later calls return
    // here.
    if (!opening.valid() || opening.wait_for(std::chrono::seconds(0)) != std::future_status::ready) return;
    const auto failure = opening.get();
    const auto loops = std::exchange(_mixer->waitingLoops, {});
    if (failure) return Log::Info("no sound card, so the game is silent ({0})", *failure);
    _mixer->open = true;
    // Uses the clip stored at Play, as the source's own may have been replaced since.
    for (const auto& loop : loops) Stream(*loop.source, loop.clip);
}

void AudioDevice::Play(const AudioSource& source) {
    if (_mixer->opening.valid() && source.loop) _mixer->waitingLoops.push_back({&source, source.clip});
    if (!_mixer->open) return;
    source.loop ? Stream(source, source.clip) : Mix(source, source.clip, /*loop=*/false);
}

void AudioDevice::Stream(const AudioSource& source, const AudioClipPtr& clip) {
    // The mixer has one stream; a second loop is decoded whole.
    if (_mixer->stream) return Mix(source, clip, /*loop=*/true);
    _mixer->streamReader = ReaderOf(clip->_bytes);
    _mixer->stream.reset(Mix_LoadMUS_RW(_mixer->streamReader.get(), /*freesrc=*/0));
    if (!_mixer->stream) return Log::Warning("can't play {0}: {1}", clip->path(), Mix_GetError());
    // Recorded before the volume is set, because ApplyVolume finds the stream by its source.
    _mixer->streamed = {&source, clip};
    ApplyVolume(source);
    Mix_PlayMusic(_mixer->stream.get(), kForever);
}

void AudioDevice::Mix(const AudioSource& source, const AudioClipPtr& clip, bool loop) {
    if (!clip->_samples) {
        Mix_Chunk* samples = Mix_LoadWAV_RW(ReaderOf(clip->_bytes).get(), /*freesrc=*/0);
        if (!samples) return Log::Warning("can't play {0}: {1}", clip->path(), Mix_GetError());
        // Kept in the clip, so later plays from any source skip the decoding.
        clip->_samples.reset(samples, Mix_FreeChunk);
    }
    // With every channel busy, one more sound would not be missed.
    const int channel = Mix_GroupAvailable(-1);
    if (channel < 0) return;
    _mixer->channels[channel] = {&source, clip};
    ApplyVolume(source);
    Mix_PlayChannel(channel, clip->_samples.get(), loop ? kForever : 0);
}

void AudioDevice::Stop(const AudioSource& source) {
    std::erase_if(_mixer->waitingLoops, [&](const Mixer::Voice& loop) { return loop.source == &source; });
    if (_mixer->streamed.source == &source) {
        _mixer->stream.reset();
        _mixer->streamed = {};
    }
    if (const int channel = _mixer->ChannelOf(source); channel >= 0) {
        Mix_HaltChannel(channel);
        _mixer->channels[channel] = {};
    }
}

void AudioDevice::ApplyVolume(const AudioSource& source) {
    if (_mixer->streamed.source == &source) Mix_VolumeMusic(MixerVolume(source));
    if (const int channel = _mixer->ChannelOf(source); channel >= 0) Mix_Volume(channel, MixerVolume(source));
}

bool AudioDevice::IsPlaying(const AudioSource& source) const {
    const int channel = _mixer->ChannelOf(source);
    return _mixer->streamed.source == &source || (channel >= 0 && Mix_Playing(channel));
}

// A sound or a piece of music, kept as its MP3 file until it is first played.
#pragma once

#include <memory>
#include <string>

struct AssetData;
struct Mix_Chunk;

class AudioClip {
public:
    AudioClip(std::string path, std::string bytes) : _path(std::move(path)), _bytes(std::move(bytes)) {}
    static std::shared_ptr<const AudioClip> Decode(const AssetData& data);

    const std::string& path() const { return _path; }

private:
    friend class AudioDevice;

    std::string _path;
    std::string _bytes;
    mutable std::shared_ptr<Mix_Chunk> _samples;
};

using AudioClipPtr = std::shared_ptr<const AudioClip>;

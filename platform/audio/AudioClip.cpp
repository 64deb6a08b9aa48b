/*
 * Makes a clip from stored bytes without decoding them; empty data gives null.
 */
#include "platform/audio/AudioClip.h"

#include "platform/assets/Assets.h"

AudioClipPtr AudioClip::Decode(const AssetData& data) {
    return data.bytes.empty() ? nullptr : std::make_shared<AudioClip>(data.path, data.bytes);
}

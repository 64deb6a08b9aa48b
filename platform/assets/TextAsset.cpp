/*
 * Turns a stored file into text, skipping a leading UTF-8 byte-order mark. The name is the path's
 * stem: "data/heroes.txt" gives "heroes".
 */
#include "platform/assets/TextAsset.h"

#include <filesystem>

#include "platform/assets/Assets.h"

std::shared_ptr<const TextAsset> TextAsset::Decode(const AssetData& data) {
    constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
    const size_t start = data.bytes.starts_with(kByteOrderMark) ? kByteOrderMark.size() : 0;
    return std::make_shared<TextAsset>(std::filesystem::path(data.path).stem().string(), data.bytes.substr(start));
}

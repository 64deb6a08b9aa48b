// A data file read as text.
#pragma once

#include <memory>
#include <string>

struct AssetData;

struct TextAsset {
    std::string name;  // the file's name without folder and suffix
    std::string text;  // without a byte-order mark

    static std::shared_ptr<const TextAsset> Decode(const AssetData& data);
};

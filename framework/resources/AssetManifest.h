// Tells which bundle holds each asset.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>

namespace Framework::Bundle {

// Stored as JSON with two lists of equal length: the paths in "_keyList", their bundles in "_valueList".
struct AssetManifest {
    std::unordered_map<std::string, std::string> assetManifestDict;

    // Empty when the text is not a manifest.
    static std::optional<AssetManifest> Parse(std::string_view json);
    std::string Serialize() const;
};

}  // namespace Framework::Bundle

using Framework::Bundle::AssetManifest;

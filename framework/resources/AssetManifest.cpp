/*
 * Converts between the lookup map and its stored text; parsing answers bad input with an empty
 * result rather than an exception.
 */
#include "framework/resources/AssetManifest.h"

#include <nlohmann/json.hpp>

namespace Framework::Bundle {

std::optional<AssetManifest> AssetManifest::Parse(std::string_view json) {
    try {
        const auto stored = nlohmann::json::parse(json);
        auto paths = stored.at("_keyList").get<std::vector<std::string>>();
        auto bundles = stored.at("_valueList").get<std::vector<std::string>>();
        // Entries pair up by index, so three paths with two bundles would leave the third without
        // one.
        if (paths.size() != bundles.size()) return std::nullopt;

        AssetManifest manifest;
        manifest.assetManifestDict.reserve(paths.size());
        // When a path is listed twice, emplace keeps its first bundle.
        for (size_t i = 0; i < paths.size(); ++i)
            manifest.assetManifestDict.emplace(std::move(paths[i]), std::move(bundles[i]));
        return manifest;
    } catch (const nlohmann::json::exception&) {
        return std::nullopt;
    }
}

std::string AssetManifest::Serialize() const {
    std::vector<std::string> paths, bundles;
    // One pass fills both lists, so index i means the same pair in each.
    for (const auto& [path, bundle] : assetManifestDict) {
        paths.push_back(path);
        bundles.push_back(bundle);
    }
    return nlohmann::json{{"_keyList", paths}, {"_valueList", bundles}}.dump();
}

}  // namespace Framework::Bundle

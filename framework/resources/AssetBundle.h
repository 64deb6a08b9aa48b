// An open bundle file (a zip archive) and the assets that have been loaded from it.
#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <typeindex>

#include "platform/assets/Assets.h"

struct zip;

namespace Framework::Bundle {

class AssetBundle {
public:
    // Null when it is missing; also a log line that names the file when it is damaged or lies outside the root.
    static std::shared_ptr<AssetBundle> Open(const std::filesystem::path& root, const std::string& name);

    // Empty when there is no such entry; a damaged one is also logged.
    std::optional<std::string> Read(const std::string& entry) const;
    // Decodes the asset on first use. Null when it is absent or not of that type.
    std::shared_ptr<const void> Load(const std::string& assetPath, AssetType type);
    // Forgets the decoded assets that only the bundle holds.
    void FreeUnused();

private:
    std::shared_ptr<const void> Decode(const std::string& assetPath, AssetType type) const;

    std::string _name;
    std::shared_ptr<zip> _archive;
    std::map<std::pair<std::string, std::type_index>, std::shared_ptr<const void>> _assets;
};

}  // namespace Framework::Bundle

using Framework::Bundle::AssetBundle;

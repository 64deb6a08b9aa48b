// Finds assets in the bundles under a root folder, opening bundles on demand and caching them.
#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "framework/resources/AssetBundle.h"
#include "framework/resources/AssetManifest.h"
#include "framework/resources/IResourceLoader.h"

namespace Framework {

class ResourceLoader : public IResourceLoader {
public:
    static constexpr const char* BUNDLE_VARIANT = ".assetbundle";

    // Reads both manifests at once.
    explicit ResourceLoader(const std::filesystem::path& assetRoot);

    // False when the manifests could not be read, so that nothing will load.
    bool ready() const { return _assetManifest.has_value(); }
    bool IsLoaded(const std::string& bundleName) const { return _bundleDict.contains(bundleName); }
    bool Contains(const std::string& assetPath) const {
        return ready() && _assetManifest->assetManifestDict.contains(assetPath);
    }

    std::shared_ptr<const void> Load(const std::string& assetPath, AssetType type) override;
    // Also loads what the bundle depends on. Null when it cannot be opened.
    std::shared_ptr<AssetBundle> LoadAssetBundle(const std::string& bundleName);

    // Assets are shared, so whatever the flag says, one that is in use lives until its last user lets go.
    void UnloadAsset(const std::string& name, bool unloadAllLoadedObjects);
    // Unloads all but the resident bundles.
    void UnloadAssets() override;
    void FreeUnusedBeside(const std::string& assetPath) override;

private:
    using Dependencies = std::unordered_map<std::string, std::vector<std::string>>;
    bool ReadBundleManifest();
    bool ReadAssetManifest();

    Dependencies _bundleManifest;
    std::optional<AssetManifest> _assetManifest;
    std::filesystem::path _assetRoot;
    std::unordered_map<std::string, std::shared_ptr<AssetBundle>> _bundleDict;
};

}  // namespace Framework

using Framework::ResourceLoader;

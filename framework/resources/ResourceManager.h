// The one entry point for loading an asset by its path.
#pragma once

#include <memory>
#include <string>

#include "framework/core/SingletonTemplate.h"
#include "framework/resources/IResourceLoader.h"
#include "platform/assets/TextAsset.h"

namespace Framework {

class ResourceManager : public SingletonTemplate<ResourceManager>, private AssetSource {
public:
    ~ResourceManager() override;

    // From here on the platform's Assets::Load also comes through this manager.
    void Init(std::shared_ptr<IResourceLoader> loader);

    // T is Sprite, TextAsset, AudioClip, Shader or any type with a Decode (see AssetData). Null, and a warning, when
    // the asset is missing or broken.
    template <class T>
    std::shared_ptr<const T> LoadAsset(const std::string& assetPath) {
        return std::static_pointer_cast<const T>(Load(assetPath, AssetType::Of<T>()));
    }

    // Unloads all but the resident bundles. An asset that is still in use lives until its last user lets go.
    void UnlockAssets();

private:
    std::shared_ptr<const void> Load(const std::string& assetPath, AssetType type) override;

    std::shared_ptr<IResourceLoader> _loader;
};

}  // namespace Framework

using Framework::ResourceManager;

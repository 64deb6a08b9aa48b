// Where the ResourceManager gets its assets from.
#pragma once

#include "platform/assets/Assets.h"

namespace Framework {

class IResourceLoader : public AssetSource {
public:
    template <class T>
    std::shared_ptr<const T> LoadAsset(const std::string& assetPath) {
        return std::static_pointer_cast<const T>(Load(assetPath, AssetType::Of<T>()));
    }

    virtual void UnloadAssets() = 0;
    virtual void FreeUnusedBeside(const std::string& /*assetPath*/) {}
};

}  // namespace Framework

using Framework::IResourceLoader;

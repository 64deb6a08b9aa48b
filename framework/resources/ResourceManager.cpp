#include "framework/resources/ResourceManager.h"

#include "platform/base/Log.h"

namespace Framework {

ResourceManager::~ResourceManager() {
    if (Assets::source() == this) Assets::SetSource(nullptr);
}

void ResourceManager::Init(std::shared_ptr<IResourceLoader> loader) {
    _loader = std::move(loader);
    Assets::SetSource(this);
}

void ResourceManager::UnlockAssets() {
    if (_loader) _loader->UnloadAssets();
}

std::shared_ptr<const void> ResourceManager::Load(const std::string& assetPath, AssetType type) {
    if (!_loader) {
        Log::Info("loader is null");
        return nullptr;
    }
    auto asset = _loader->Load(assetPath, type);
    if (!asset) Log::Warning("load asset error {0}", assetPath);
    return asset;
}

}  // namespace Framework

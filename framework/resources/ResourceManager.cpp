/*
 * Passes each asset request to the loader given to Init, which also makes this manager the
 * platform's asset source. LoadAsset, and through it InstantiateGameObject, ends in Load, which
 * logs a failure and gives null. Until Init has supplied a loader, loads give null and the
 * unloading calls do nothing.
 */
#include "framework/resources/ResourceManager.h"

#include "platform/base/Log.h"
#include "platform/template/Template.h"

namespace Framework {

ResourceManager::~ResourceManager() {
    // Clears the source only while it is still this manager, so that one set later stays in place.
    if (Assets::source() == this) Assets::SetSource(nullptr);
}

void ResourceManager::Init(std::shared_ptr<IResourceLoader> loader) {
    _loader = std::move(loader);
    Assets::SetSource(this);
}

Handle<Node> ResourceManager::InstantiateGameObject(const std::string& assetPath, Node* parent) {
    const auto original = LoadAsset<Template>(assetPath);
    Handle<Node> copy;
    // A template with a mistake in it is logged and gives no copy, rather than ending the game.
    if (original) Guarded(assetPath, [&] { copy = original->Instantiate(parent); });
    return copy;
}

void ResourceManager::Discard(Node& copy, const std::string& assetPath) {
    Log::Warning("找不到组件 {0}", assetPath);
    copy.Destroy();
}

void ResourceManager::UnlockAssets() {
    if (_loader) _loader->UnloadAssets();
}

void ResourceManager::FreeUnusedBeside(const std::string& assetPath) {
    if (_loader) _loader->FreeUnusedBeside(assetPath);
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

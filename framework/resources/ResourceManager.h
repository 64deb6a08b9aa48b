// The one entry point for loading an asset by its path.
#pragma once

#include <memory>
#include <string>

#include "framework/core/SingletonTemplate.h"
#include "framework/resources/IResourceLoader.h"
#include "platform/assets/TextAsset.h"
#include "platform/scene/Node.h"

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

    // A new copy of the template at that path, as the last child of `parent` or of the scene's root. Empty, and a
    // warning, when the template is missing.
    Handle<Node> InstantiateGameObject(const std::string& assetPath, Node* parent = nullptr);
    // The copy's component T. Without one, a warning is logged and the copy is destroyed, as nobody would hold it and
    // it would stay in the scene for good.
    template <class T>
    Handle<T> InstantiateGameObject(const std::string& assetPath, Node* parent = nullptr) {
        const Handle<Node> copy = InstantiateGameObject(assetPath, parent);
        T* component = copy ? copy->Get<T>() : nullptr;
        if (copy && !component) Discard(*copy, assetPath);
        return component;
    }

    // Unloads all but the resident bundles. An asset that is still in use lives until its last user lets go.
    void UnlockAssets();
    // For a screen that leafs through more pictures than memory should hold: frees whatever nothing uses in that
    // asset's bundle, which stays open.
    void FreeUnusedBeside(const std::string& assetPath);

private:
    static void Discard(Node& copy, const std::string& assetPath);
    std::shared_ptr<const void> Load(const std::string& assetPath, AssetType type) override;

    std::shared_ptr<IResourceLoader> _loader;
};

}  // namespace Framework

using Framework::ResourceManager;
